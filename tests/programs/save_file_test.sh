#!/usr/bin/env bash
# The save file is plain AES-256-CBC with zero padding, so the openssl tool opens ours and writes one that the game
# reads. Usage: save_file_test.sh BIN_FOLDER
source "$(dirname "$0")/checks.sh"
cd /

key=0123456789abcdef0123456789abcdef
iv=fedcba9876543210
echo "{\"GameUrlKey1\": \"$key\", \"SaveCipherIv\": \"$iv\"}" >"$work/settings.json"
hex() { printf %s "$1" | od -An -v -tx1 | tr -d ' \n'; }
aes=(openssl enc -aes-256-cbc -nopad -K "$(hex "$key")" -iv "$(hex "$iv")")
drive() { "$bin/sable-wren-driver" --data-dir "$1" --settings "$work/settings.json" --now 1800000000 2>/dev/null; }
save=n4xs608n

# Quitting from the lobby saves at once, so the file holds the record that `player` gave just before.
replies=$(printf 'wait 1\nclick UIStart/ContentRoot/StartGameBtn\nwait 3\nplayer\nquit\n' | drive "$work/ours") ||
    fail 'the game did not play' "$replies"
record=$(sed -n 4p <<<"$replies")
record=${record#'{"ok":true,"player":'}
record=${record%'}'}
[[ $(head -c 4 "$work/ours/$save" | od -An -tx1) == ' ef bb bf 22' && $(tail -c 1 "$work/ours/$save") == '"' ]] ||
    fail 'the save is not a marked JSON string'
opened=$(tail -c +5 "$work/ours/$save" | head -c -1 | openssl base64 -d -A | "${aes[@]}" -d | tr -d '\0')
[[ $opened == "$record" && $record == '{"record_id":1,'* ]] || fail 'the tool opened something else' "$opened" "$record"

# One that the tool wrote, filled with zeros to whole blocks.
mkdir "$work/theirs"
plain='{"coin":"123456789012345678901234567890","level":7,"hero_array":[{"id":60002,"level":3}]}'
{
    printf '\xEF\xBB\xBF"'
    { printf %s "$plain" && head -c $(((16 - ${#plain} % 16) % 16)) /dev/zero; } | "${aes[@]}" | openssl base64 -A
    printf '"'
} >"$work/theirs/$save"
loaded=$(echo player | drive "$work/theirs")
for member in '"coin":"123456789012345678901234567890"' '"level":7,' '"hero_array":[{"id":60002,"level":3,'; do
    [[ $loaded == *"$member"* ]] || fail "the game did not read $member" "$loaded"
done

# A save that cannot be read stops the start rather than be replaced.
mkdir -p "$work/unreadable/$save"
refuses "$save" "$bin/sable-wren-driver" --data-dir "$work/unreadable"
[[ -d $work/unreadable/$save ]] || fail 'the unreadable save was touched'
