#!/usr/bin/env bash
# Measures what the release build costs to leave running, with all 26 heroes, in a 540 x 960 window under Xvfb.
# It prints the README's table, and takes some ten minutes. Run ./test.sh first, and nothing else beside it.
set -euo pipefail
[[ -n ${MEASURING:-} ]] || exec env MEASURING=1 xvfb-run -a -s '-screen 0 1280x1100x24 -noreset' "$0" "$@"

bin=$(cd "$(dirname "$0")/../build/release/bin" && pwd)
seconds=${SECONDS_EACH:-90}
hours=${SIMULATED_HOURS:-24}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"$1\", $2 }"; }
await_log() { until grep -q "$1" "$work/log"; do sleep 0.005; done; }
fresh_data() { rm -rf "$work/data" && cp -r "$work/rich" "$work/data" && : >"$work/log"; }
member() { grep -oP "\"$1\":\"?\K[0-9]+" | head -n 1; }
coins() { echo player | "$bin/sable-wren-driver" --data-dir "$work/data" 2>/dev/null | member coin; }

# The share of one core, in percent, that a process uses from now on.
cpu_of() {
    local before after
    before=$(awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$1"/task/*/schedstat)
    sleep "$seconds"
    after=$(awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$1"/task/*/schedstat)
    calc %.2f "($after - $before) / $seconds / 1e7"
}

# Plays in the lobby, does $1 to the window, and prints the CPU use and the coins earned a second.
play() {
    fresh_data
    local before start game window cpu played
    before=$(coins)
    # With the server out of reach no offline income is paid, so the coins are the battle's alone.
    "$bin/sable-wren" --data-dir "$work/data" --settings <(echo '{"CenterUrl": "http://127.0.0.1:1/"}') 2>"$work/log" &
    game=$!
    await_log StartGame
    window=$(xdotool search --sync --onlyvisible --pid $game)
    xdotool windowfocus "$window" mousemove --window "$window" 270 800 sleep 0.3 click 1
    await_log 'LobbyScene onComplete'
    start=$EPOCHREALTIME
    case $1 in
        unfocus) xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null)" mousemove 0 0 ;;
        hide) xdotool windowunmap "$window" ;;
    esac
    sleep 3
    cpu=$(cpu_of $game)
    kill $game
    wait $game
    played=$(calc %f "$EPOCHREALTIME - $start")
    echo "$cpu $(calc %e "($(coins) - $before) / $played")"
}

launch_time() {
    fresh_data
    local start=$EPOCHREALTIME
    "$bin/sable-wren" --data-dir "$work/data" 2>"$work/log" &
    # The title screen sends this request, and has been drawn by the time that the reply is read.
    await_log onGetGameInfoSuccess
    calc '%.2f\n' "$EPOCHREALTIME - $start"
    kill $! && wait $!
}

# Prints the real seconds of the first simulated hour, then the kilobytes and nodes after it and after the last.
soak() {
    fresh_data
    coproc driver { exec "$bin/sable-wren-driver" --data-dir "$work/data" 2>/dev/null; }
    ask() { echo "$1" >&"${driver[1]}" && read -r reply <&"${driver[0]}"; }
    state() { ask stats && echo "$(awk '/VmRSS/ { print $2 }' "/proc/$driver_PID/status") $(member nodes <<<"$reply")"; }
    for command in 'wait 1' 'click UIStart/ContentRoot/StartGameBtn' 'wait 2' 'close UIOffline'; do ask "$command"; done

    local start=$EPOCHREALTIME
    ask 'wait 3600'
    calc '%f\n' "$EPOCHREALTIME - $start"
    state
    ask "wait $((3600 * (hours - 1)))"
    state
    ask quit
}

peak=$("$bin/window_tour" --data-dir "$work/rich" 2>/dev/null)
"$bin/bare_loop" &
sleep 1
bare=$(cpu_of $!)
kill $! && wait $!
read -r focused shown_income < <(play focus)
read -r unfocused _ < <(play unfocus)
read -r hidden hidden_income < <(play hide)
launch=$(for _ in 1 2 3 4 5; do launch_time; done | sort -n | sed -n 3p)
soak >"$work/soak"
read -r hour first_kb first_nodes last_kb last_nodes < <(xargs <"$work/soak")

share() { echo "$1 % of a core, $(calc %.2f "$1 / $bare") times"; }
change() { calc '%+.1f %%' "($2 / $1 - 1) * 100"; }
cat <<TABLE
| | Target | Measured |
|---|---|---|
| The bare SDL loop | | $bare % of a core |
| CPU with the focus | at most 2 times the bare loop | $(share "$focused") |
| CPU without the focus | at most 0.4 times | $(share "$unfocused") |
| CPU hidden or minimised | at most 0.07 times | $(share "$hidden") |
| Income when hidden, against shown | within 1 % | $(change "$shown_income" "$hidden_income") |
| Peak memory, after opening every screen | at most 100 MB | $peak MB |
| Launch to title screen | at most 0.5 s | $launch s |
| Simulation without drawing | at least 500 times real time | $(calc %.0f "3600 / $hour") times |
| Memory after $hours simulated hours, against the first | within 5 % | $(change "$first_kb" "$last_kb") |
| Scene nodes after $hours simulated hours | within 5 % | $(change "$first_nodes" "$last_nodes") ($first_nodes to $last_nodes) |
TABLE
