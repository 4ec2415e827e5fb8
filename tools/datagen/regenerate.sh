#!/bin/sh
# Builds the data generator and rewrites data/ (pictures, sounds, music) in
# place, then draws the contact sheets into out/ for a look by eye.
# The voices come from tools/datagen/speech/*.wav, which are committed; to
# change what is said, run tools/datagen/speech/render-speech.sh first
# (needs espeak-ng and sox).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-datagen"
cmake -S "$root" -B "$build" -DFIVEASIDE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fiveaside-datagen -j "$(nproc)"
gen="$build/tools/datagen/fiveaside-datagen"
"$gen" "$root/data"
"$gen" --sheet "$root/data" "$root/out"
echo "data/ rewritten; contact sheets in out/"
