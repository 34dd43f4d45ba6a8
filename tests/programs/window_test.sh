#!/usr/bin/env bash
# Plays the real program in a real window. Usage: xvfb-run window_test.sh BIN_FOLDER
source "$(dirname "$0")/checks.sh"

start_game() {
    "$bin/sable-wren" --data-dir "$work/data" "$@" 2>"$work/log" &
    game=$!
    await_log 'StartGame'
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game")
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

await_log() {
    for _ in $(seq 600); do
        grep -q "$1" "$work/log" && return
        sleep 0.1
    done
    fail "the log never said: $1" "$(cat "$work/log")"
}

# Points are in pixels of the 1080 x 1920 picture.
point_at() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)); }

stop_game() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 ended the game with status $?" "$(cat "$work/log")"
    game=
}

trap '[[ -n ${game:-} ]] && kill -KILL $game; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=no-such-device
# The X libraries keep what they allocate until the process ends.
export ASAN_OPTIONS=detect_leaks=0
# With job control, a background process does not ignore SIGINT.
set -m

for signal in TERM INT; do
    rm -f "$work/data/n4xs608n"
    start_game
    refuses 'another game' "$bin/sable-wren" --data-dir "$work/data"
    point_at 540 1600
    xdotool click 1
    await_log 'LobbyScene onComplete'
    stop_game $signal
    [[ -s $work/data/n4xs608n ]] || fail "SIG$signal wrote no save"
done
