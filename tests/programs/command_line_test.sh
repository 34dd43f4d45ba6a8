#!/usr/bin/env bash
# What scripts rely on in the two programs. Usage: command_line_test.sh BIN_FOLDER
source "$(dirname "$0")/checks.sh"
cd /

mkdir -p "$work/bad/Config"
echo '[{"id": 1.5}]' >"$work/bad/Config/MstHeroConfig.json"
echo '{"GameUrlKey1": "short"}' >"$work/key.json"
for program in "$bin/sable-wren" "$bin/sable-wren-driver"; do
    [[ $("$program" --version) =~ ^[^0-9]*1$ ]] || fail "$program gives no version"
    "$program" --help | grep -- --data-dir >/dev/null || fail "$program gives no help"
    refuses '--colour' "$program" --colour
    refuses '--data-dir' "$program" --data-dir
    refuses 'none.json' "$program" --data-dir "$work/data" --settings "$work/none.json"
    refuses 'GameUrlKey1' "$program" --data-dir "$work/data" --settings "$work/key.json"
    refuses 'MstHeroConfig' "$program" --data-dir "$work/data" --assets "$work/bad"
done
ASAN_OPTIONS=detect_leaks=0 refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$bin/sable-wren" --data-dir "$work/data"

drive() { "$bin/sable-wren-driver" --data-dir "$(mktemp -d -p "$work")" --now 1800000000 "$@" 2>/dev/null; }
script='wait 1\nclick UIStart/ContentRoot/StartGameBtn\nwait 20\ntap 540 1100\nwait 20 30\nviews\nplayer\nstats\n'
first=$(printf "$script" | drive --seed 7) || fail 'a good script failed' "$first"
[[ $(grep -c '^{"ok":true' <<<"$first") == 8 ]] || fail 'not one reply a command' "$first"
[[ $first == "$(printf "$script" | drive --seed 7)" ]] || fail 'the same script gave other replies'

replies=$(printf 'dance\nwait soon\nclick UIHero/Nothing\ntype x\nquit\nviews\n' | drive) && fail 'bad commands gave status 0'
[[ $(grep -c '^{"ok":false,"error":' <<<"$replies") == 4 && $(wc -l <<<"$replies") == 5 ]] || fail 'wrong refusals' "$replies"

printf 'wait 1\nclick UIStart/Gallery/ContentRoot/Account\ntype 玄羽\ntree UIStart/Gallery/ContentRoot/Account/Text\nshot %s\n' \
    "$work/gallery.png" | drive --assets "$here/gallery" | grep '"text":"玄羽"' >/dev/null || fail 'typing did not arrive'
[[ -s $work/gallery.png ]] || fail 'no screenshot'
