#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are handed to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh" play
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target sable-wren sable-wren-driver) >&2

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} && " $* " != *" --help "* && " $* " != *" --version "* ]]; then
    echo "There is no display to open a window on, so here is a short tour of the game instead."
    exec "$root/tools/tour.sh" "$root/build/tour" "$@"
fi
exec "$root/build/release/bin/sable-wren" "$@"
