#!/bin/sh
# Fuzzes the picture loader and the music check with clang's libFuzzer, each
# for a bounded time, seeded from the game's own files in data/. Not part of
# CI. Needs clang (apt-get install clang).
#
# Usage: scripts/fuzz.sh [SECONDS-EACH]   (default 120)
#
# Each target's corpus grows in build-fuzz/corpus/<target>; an input that
# breaks a target is kept in build-fuzz/findings/<target>. The closing lines
# give each target's executions and findings.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-120}
command -v clang++ >/dev/null 2>&1 || { echo "fuzz.sh: clang++ is not installed"; exit 1; }

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DFIVEASIDE_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target picture_fuzz music_fuzz >"$build/build.log" 2>&1 ||
    { cat "$build/build.log"; exit 1; }

for target in picture music; do
    mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/seeds/$target"
done
cp "$root"/data/CG/*.bmp "$build/seeds/picture/"
cp "$root"/data/s_music.mid "$build/seeds/music/"

# Headless: the picture target loads no fonts and opens no window, but SDL
# is told so all the same.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The game's largest picture file is 230 KB; its small ones and cut copies
# of the large fit in 64 KB, and so do songs many times the game's.
status=0
for target in picture music; do
    log="$build/$target.log"
    (cd "$build/findings/$target" &&
        "$build/tests/platform/${target}_fuzz" -max_total_time="$seconds" -max_len=65536 \
            -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
            "$build/corpus/$target" "$build/seeds/$target") >"$log" 2>&1 || status=1
done

echo
for target in picture music; do
    log="$build/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
    found=$(find "$build/findings/$target" -type f | wc -l)
    echo "$target: ${runs:-?} executions (${speed:-?} a second), $coverage, corpus $(ls "$build/corpus/$target" | wc -l) files, $found findings"
    if [ "$found" -gt 0 ]; then
        status=1
        find "$build/findings/$target" -type f
        grep -m 1 -A 12 "ERROR:" "$log" || true
    fi
done
exit $status
