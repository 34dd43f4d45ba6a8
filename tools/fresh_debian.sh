#!/usr/bin/env bash
# Proves the two commands on a machine that has never built the game: makes a minimal Debian 12 root, puts a clean
# clone of this checkout's HEAD in it, and runs ./run.sh (which, with no display, plays its tour), then ./test.sh.
# Needs root, and installs debootstrap if it is missing. Usage: tools/fresh_debian.sh [FOLDER]   (default: a new temporary folder)
set -euo pipefail
root_of_repo=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-$(mktemp -d /tmp/sable-wren-debian.XXXXXX)}

((EUID == 0)) || { echo "This must run as root, to make and enter the Debian root." >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
    command -v apt-get >/dev/null || { echo "This needs debootstrap, which Debian's package of that name brings." >&2; exit 1; }
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >&2
fi

if [[ ! -x $target/usr/bin/apt-get ]]; then
    echo "Making a minimal Debian 12 in $target" >&2
    debootstrap --variant=minbase bookworm "$target" >"$target.debootstrap.log" 2>&1 ||
        { tail -n 20 "$target.debootstrap.log" >&2; exit 1; }
fi
cp /etc/resolv.conf "$target/etc/resolv.conf"

mounted=()
cleanup() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done; }
trap cleanup EXIT
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$target/$fs" && mounted+=("$target/$fs")
done

rm -rf "$target/game"
git clone -q "$root_of_repo" "$target/game"

# Neither git nor a compiler is in a minimal root: the scripts must bring all they need.
run_inside() { chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
# Playing comes first, so that it proves that the smaller list of packages is enough for it.
start=$SECONDS
run_inside bash -c 'cd /game && ./run.sh' >"$target/run.log" 2>&1 || { tail -n 40 "$target/run.log" >&2; exit 1; }
echo "./run.sh built the game and played its tour in $((SECONDS - start)) s; its last lines:"
tail -n 5 "$target/run.log"

start=$SECONDS
run_inside bash -c 'cd /game && ./test.sh' >"$target/test.log" 2>&1 || { tail -n 40 "$target/test.log" >&2; exit 1; }
echo "./test.sh passed in $((SECONDS - start)) s: $(grep -E 'tests passed' "$target/test.log" | tr '\n' ' ')"
