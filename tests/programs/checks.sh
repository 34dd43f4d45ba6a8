# What the scripts beside this one share. Their first argument is the folder of the built programs.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command exits with 1, and its last line is an error that holds the text.
refuses() {
    local text=$1 status=0 output
    shift
    output=$("$@" 2>&1 </dev/null) || status=$?
    [[ $status == 1 && $(tail -n 1 <<<"$output") == error:*"$text"* ]] || fail "$* gave status $status" "$output"
}
