#!/usr/bin/env bash
# Plays a new player's first minutes through the driver, tells what happens, and leaves screenshots in a folder.
# Usage: tour.sh FOLDER [options]. It plays on a data folder of its own, so no save is touched.
set -euo pipefail
pictures=$1
shift
bin=${BIN_FOLDER:-$(cd "$(dirname "$0")/.." && pwd)/build/release/bin}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$pictures"

coproc driver { exec "$bin/sable-wren-driver" "$@" --data-dir "$data" 2>"$pictures/log.txt"; }
driver_id=$driver_PID
exec {commands}>&"${driver[1]}" {replies}<&"${driver[0]}"
trap '' PIPE

# Sends each argument as a command, and leaves the last answer in $reply.
play() {
    for command in "$@"; do
        reply=
        echo "$command" 2>/dev/null >&"$commands" && read -r reply <&"$replies" || true
        [[ $reply == '{"ok":true'* ]] && continue
        echo "The tour stopped at \"$command\": ${reply:-$(tail -n 1 "$pictures/log.txt")}" >&2
        exit 1
    done
}

member() { grep -oP "\"$1\":\"?\K[0-9]+" <<<"$reply" | head -n 1; }

# stop NAME TEXT: takes a screenshot, and says where the player stands.
stop() {
    play "shot $pictures/$1.png" player
    printf '%-58s level %3s, %6s coins, %4s diamonds\n' "$2" "$(member choose_map_level)" "$(member coin)" "$(member diamond)"
}

lobby=UILobby/ContentRoot
first_hero=UIHero/ContentRoot/HeroList/HeroListView/HeroListContent/#1

play 'wait 1'
stop 1-title 'A new player sees the title.'
# When the clock passes a whole second while the game starts, even a new player has been away for that second, and
# its reward waits over the lobby.
play 'click UIStart/ContentRoot/StartGameBtn' 'wait 2' 'close UIOffline' 'wait 58'
for _ in 1 2 3 4 5 6 7 8; do play 'tap 540 1100' 'wait 0.1'; done
stop 2-battle 'The first hero fights for a minute, and taps send help.'
play "click $lobby/BottomPanel/OpenHeroBtn" "click $first_hero/UnlockPanel/UpgradeLevelBtn2" 'wait 1.5'
stop 3-heroes 'The coins buy hero levels.'
play 'close UIHero' "click $lobby/TopPanel/OpenSignBtn" 'wait 1'
stop 4-sign-in 'The sign-in calendar offers a gift a day.'
play 'close UISign' 'wait 240'
stop 5-later 'Four minutes pass with nobody at the keys.'
play quit
wait "$driver_id"
echo "The screenshots are in $pictures."
