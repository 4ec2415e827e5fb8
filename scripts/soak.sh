#!/bin/sh
# Plays many whole matches headless under AddressSanitizer and
# UndefinedBehaviorSanitizer, each from its own seed with random keys that
# lean towards the ball, and checks the game's invariants in every frame.
# Usage: scripts/soak.sh [MATCHES] [FIRST-SEED]   (default: 1000 from 1)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
matches=${1:-1000}
seed=${2:-1}
build="$root/build-soak"
cmake -S "$root" -B "$build" -DFIVEASIDE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target fiveaside-soak
exec "$build/tools/replay/fiveaside-soak" --matches "$matches" --seed "$seed"
