#!/usr/bin/env bash
# Plays the real program in a real window. Usage: xvfb-run -s "-fbdir SCREEN_FOLDER" window_test.sh BIN_FOLDER SCREEN_FOLDER
source "$(dirname "$0")/checks.sh"
screen=$2/Xvfb_screen0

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

# look X Y W H: a fingerprint of what the window shows in that rectangle. The screen file is in XWD form.
look() {
    local header_size line_bytes colours
    read -r header_size <<<"$(od -An -tu4 --endian=big -N4 "$screen")"
    read -r line_bytes <<<"$(od -An -tu4 --endian=big -j48 -N4 "$screen")"
    read -r colours <<<"$(od -An -tu4 --endian=big -j76 -N4 "$screen")"
    local x=$((X + $1 * WIDTH / 1080)) y=$((Y + $2 * HEIGHT / 1920)) w=$(($3 * WIDTH / 1080)) h=$(($4 * HEIGHT / 1920))
    cp "$screen" "$work/frame"
    for ((row = y; row < y + h; row += 2)); do
        dd if="$work/frame" iflag=skip_bytes,count_bytes status=none count=$((w * 4)) \
            skip=$((header_size + colours * 12 + row * line_bytes + x * 4))
    done | md5sum
}

stop_game() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 ended the game with status $?" "$(cat "$work/log")"
    game=
    # A new player has no save to load. Nothing else, not even the lack of a sound device, is an error.
    local errors
    errors=$(grep '^error:' "$work/log" | grep -v 'load json error json is null' || true)
    [[ -z $errors ]] || fail 'the game logged errors' "$errors"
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

# Every widget on one screen, played with the real pointer and keyboard. Rectangles are those of the gallery's layout.
start_game --assets "$here/gallery"
sleep 1
window_part() { look 40 180 1000 420; }
slider() { look 84 824 912 32; }
account() { look 84 876 912 96; }
password() { look 84 992 912 96; }
list() { look 84 1108 912 588; }
before=("$(window_part)" "$(slider)" "$(account)" "$(password)" "$(list)")

# Each row opens the hero screen, which would cover the window: a drag that starts on one scrolls and clicks nothing.
point_at 540 1544
xdotool mousedown 1
for step in $(seq 8); do
    point_at 540 $((1544 - step * 50))
    sleep 0.03
done
xdotool mouseup 1
sleep 1.5
[[ $(list) != "${before[4]}" ]] || fail 'a drag did not scroll the list'
[[ $(window_part) == "${before[0]}" ]] || fail 'a drag clicked the row that it started on'
dragged=$(list)
xdotool click --repeat 3 --delay 50 4
sleep 1
[[ $(list) != "$dragged" ]] || fail 'the wheel did not scroll the list'

point_at 200 840
xdotool mousedown 1
point_at 500 840
sleep 0.05
point_at 800 840
xdotool mouseup 1
sleep 0.3
[[ $(slider) != "${before[1]}" ]] || fail 'the slider did not follow the pointer'

point_at 540 924
xdotool click 1
xdotool type --delay 30 'wren 玄羽'
point_at 540 1040
xdotool click 1
xdotool type --delay 30 'pw'
# A press on nothing takes the focus away, and then typing goes nowhere.
point_at 540 100
xdotool click 1
sleep 0.3
typed=("$(account)" "$(password)")
[[ ${typed[0]} != "${before[2]}" && ${typed[1]} != "${before[3]}" ]] || fail 'typing did not reach the input fields'
xdotool type --delay 30 'lost'
sleep 0.3
[[ $(account) == "${typed[0]}" && $(password) == "${typed[1]}" ]] || fail 'an input field kept the focus'
point_at 540 924
xdotool click 1
xdotool key End
xdotool type --delay 30 'xy'
xdotool key --delay 30 Left BackSpace Delete
point_at 540 100
xdotool click 1
sleep 0.3
[[ $(account) == "${typed[0]}" ]] || fail 'the editing keys did not edit at the caret'

point_at 860 540
xdotool click 1
sleep 0.5
[[ $(window_part) != "${before[0]}" ]] || fail 'a click on the hero button opened nothing'
stop_game TERM
