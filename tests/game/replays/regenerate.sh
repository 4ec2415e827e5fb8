#!/bin/sh
# Rewrites every golden replay's expected output. Run it when a change of
# play or drawing is intended, then review the diff like code.
# Usage: regenerate.sh [BUILD-DIR]   (default: build-test)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build-test}
. "$here/golden-font.sh"
cmake --build "$build" --target fiveaside-replay >/dev/null
tool=$build/tools/replay/fiveaside-replay
for script in "$here"/*.script; do
    args=$(sed -n 's/^# args: //p' "$script")
    # shellcheck disable=SC2086
    "$tool" $args "$script" >"${script%.script}.jsonl"
    echo "wrote ${script%.script}.jsonl"
done
