#!/usr/bin/env bash
# Fails when a folder of src/ includes one that stands below it in src/CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
allowed=
for folder in $(sed -n 's/^wren_library(\([a-z_]*\).*/\1/p' CMakeLists.txt); do
    allowed+="${allowed:+|}$folder"
    reach=$allowed
    [[ $folder == local_server ]] && reach='platform|local_server'
    if grep -rn '^#include "' "$folder" | grep -Ev "#include \"($reach)/"; then status=1; fi
done
exit $status
