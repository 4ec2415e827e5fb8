#!/bin/sh
# Installs what is missing, builds the game and starts it full screen.
# Escape quits.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build" -DFIVEASIDE_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target fiveaside -j "$(nproc)"
cd "$root/data"
exec "$root/build/app/fiveaside"
