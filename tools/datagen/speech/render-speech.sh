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
    espeak-ng -v en-us+f2 -s "$speed" -m -a 200 -w "$tmp/$name.raw.wav" \
        "<speak><prosody $prosody>$text</prosody></speak>"
    # Repeatable (-R), no dither (-D): 22050 Hz mono 16-bit, trimmed, -1 dBFS.
    sox -R -D "$tmp/$name.raw.wav" -r 22050 -c 1 -b 16 "$here/$name.wav" \
        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse "$@" gain -n -1
}

# One announcer for all four calls. The voice and its settings were chosen
# with a speech recogniser (pocketsphinx with a small grammar of the calls
# and the words they are mistaken for): each is heard as the word it says.
# A call stretched after speaking (sox tempo) or pitched very high is heard
# as "oh" instead of "goal"; the goal call is drawn out by speaking it slowly.
say goal 90 "pitch='+20%' range='high'" "Goal!"
say you_win 140 "pitch='+20%' range='high'" "You win!"
say you_lose 120 "pitch='-10%' range='low'" "You lose."
say kick_off 160 "pitch='+10%' range='high'" "Kick off!"
