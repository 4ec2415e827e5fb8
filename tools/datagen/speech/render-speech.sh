#!/bin/sh
# Speaks the four calls with espeak-ng and tidies them with sox into the
# WAVs beside this script, which are committed: the data generator mixes
# them with its own crowd, fanfares and whistle. Run this only to change a
# voice; regenerate.sh then rebuilds data/ from the result.
# Needs: espeak-ng sox (Debian packages).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# say NAME SPEED PROSODY TEXT [SOX EFFECT...]
say() {
    name=$1 speed=$2 prosody=$3 text=$4
    shift 4
    espeak-ng -v en-us+m3 -s "$speed" -m -a 200 -w "$tmp/$name.raw.wav" \
        "<speak><prosody $prosody>$text</prosody></speak>"
    # Repeatable (-R), no dither (-D): 22050 Hz mono 16-bit, trimmed, -1 dBFS.
    sox -R -D "$tmp/$name.raw.wav" -r 22050 -c 1 -b 16 "$here/$name.wav" \
        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse "$@" gain -n -1
}

# The goal call is drawn out, as a commentator would, keeping its pitch.
say goal 80 "pitch='+35%' range='x-high'" "Goal!" tempo -s 0.55
say you_win 140 "pitch='+20%' range='x-high'" "You win!"
say you_lose 120 "pitch='-10%' range='low'" "You lose."
say kick_off 160 "pitch='+10%' range='high'" "Kick off!"
