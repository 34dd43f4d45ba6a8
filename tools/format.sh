#!/usr/bin/env bash
# Formats every C++ file in place. With --check it only reports the files that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P 4 -n 32 clang-format "${mode[@]}"
