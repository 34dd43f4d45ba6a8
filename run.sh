#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are handed to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh" play
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target sable-wren) >&2
exec "$root/build/release/bin/sable-wren" "$@"
