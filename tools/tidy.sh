#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the game and its tools. It needs the package clang-tidy and a configured build.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build/release --quiet
