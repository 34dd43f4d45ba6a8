#!/usr/bin/env bash
# Installs whatever of packages.txt is missing. With "play" it leaves out what only the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

last_line='$'
[[ ${1:-} == play ]] && last_line='/^# \[test\]/'
mapfile -t wanted < <(sed -n "1,${last_line}p" packages.txt | grep -Ev '^(#|$)')

if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Make sure that you have its equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
