#!/bin/sh
# Replays a script and compares the output with its committed .jsonl.
# Usage: run_golden.sh REPLAY-TOOL SCRIPT
set -eu
tool=$1
script=$2
expected=${script%.script}.jsonl
. "$(dirname "$0")/golden-font.sh"
args=$(sed -n 's/^# args: //p' "$script")
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
# shellcheck disable=SC2086
"$tool" $args "$script" >"$actual"
if ! diff -u "$expected" "$actual" | head -40; then
    :
fi
cmp -s "$expected" "$actual" || {
    echo "replay of $(basename "$script") differs from $(basename "$expected")." >&2
    echo "If the change is intended, run tests/game/replays/regenerate.sh and review the diff." >&2
    exit 1
}
