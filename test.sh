#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test: optimised, and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
tools/format.sh --check
for preset in release debug; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
