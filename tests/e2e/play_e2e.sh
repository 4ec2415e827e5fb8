#!/bin/sh
# End to end, as a player would: the built game under Xvfb, driven with
# xdotool, watched with screenshots. Each screenshot is compared with the
# picture the replay tool draws for the same input.
#
# Usage: play_e2e.sh GAME REPLAY-TOOL
set -u
game=$1
replay=$2

for tool in Xvfb xdotool import convert compare; do
    command -v $tool >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$work/Log.txt" ] && { echo "--- Log.txt"; cat "$work/Log.txt"; }
    [ -f "$work/stderr.txt" ] && { echo "--- stderr"; cat "$work/stderr.txt"; }
    exit 1
}

# A 640 x 480 screen: the game's picture at exactly twice its size.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# No window manager: the game's window is the size of this screen, and a
# window manager that starts while the window is being mapped upsets SDL's
# focus request on X.

# The game runs in an empty directory: it finds its data beside the
# program and writes its log here. The disk audio driver writes what would
# be heard.
cd "$work" || exit 1
# A lock of this run's own: another copy of the game under the same user
# must not make the test fail, nor the test stop that copy.
FIVEASIDE_LOCK_FILE="$work/lock"
export FIVEASIDE_LOCK_FILE

# With no display, and no driver asked for, the game says so and ends
# with -1 (SDL would otherwise play it on its offscreen driver, unseen).
mkdir "$work/nodisplay"
(cd "$work/nodisplay" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    SDL_AUDIODRIVER=dummy "$game" 2>"$work/nodisplay.txt")
code=$?
[ $code -eq 255 ] || fail "with no display the game exited $code"
grep -q "^FIVE-A-SIDE: Cannot open a display" "$work/nodisplay.txt" ||
    fail "with no display: $(cat "$work/nodisplay.txt")"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$game" 2>"$work/stderr.txt" &
game_pid=$!
xdotool search --sync --onlyvisible --name "FIVE-A-SIDE" >/dev/null 2>&1 &
search_pid=$!
for _ in $(seq 100); do
    kill -0 $search_pid 2>/dev/null || break
    sleep 0.1
done
kill $search_pid 2>/dev/null && fail "no FIVE-A-SIDE window"
sleep 1

press() {
    xdotool keydown "$1" sleep 0.1 keyup "$1"
}

# Compares the screen with the replay's picture of frame $2 of script $1.
expect_screen() {
    name=$1
    printf '%b' "$2" >"$work/$name.script"
    "$replay" --keys none --picture "$3" "$work/$name.expected.ppm" "$work/$name.script" >/dev/null ||
        fail "replay of $name"
    import -window root "$work/$name.png" || fail "screenshot $name"
    convert "$work/$name.png" -sample 320x240 "$work/$name.ppm"
    differing=$(compare -metric AE -fuzz 4% "$work/$name.expected.ppm" "$work/$name.ppm" null: 2>&1)
    echo "$name: $differing pixels differ"
    [ "$differing" = 0 ] || {
        cp "$work/$name.png" "/tmp/fiveaside-e2e-$name.png" 2>/dev/null
        fail "$name: the screen is not the expected picture (saved /tmp/fiveaside-e2e-$name.png)"
    }
}

# The title screen at EASY.
expect_screen title "5 0\n" 5

# A second copy does not start while this one runs.
"$game" >/dev/null 2>"$work/second.txt"
[ $? -eq 255 ] || fail "a second copy started"

# Right: NORMAL.
press Right
sleep 0.5
expect_screen normal "5 4\n30 0\n" 35

# Z: the kick-off voice, the black hand-over, then the kick-off frame with
# the music.
press z
sleep 4
expect_screen kickoff "5 4\n30 0\n5 10\n100 0\n" 140

# The last half second of sound is not silent: the music plays.
size=$(wc -c <"$work/audio.raw")
[ "$size" -gt 200000 ] || fail "no sound was mixed"
heard=$(tail -c 88200 "$work/audio.raw" | tr -d '\000' | wc -c)
echo "music: $heard non-zero bytes in the last half second"
[ "$heard" -gt 1000 ] || fail "the music is silent"

# Return pauses; the game goes on running.
press Return
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Return"
expect_screen paused "5 4\n30 0\n5 10\n100 0\n" 140

# Escape quits with 0 and the log is written.
press Escape
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "exit code $code"
[ -s "$work/Log.txt" ] || fail "no Log.txt"
# How evenly the frames came, as measured by the game itself.
grep "^Frame pacing: " "$work/Log.txt" || fail "no frame pacing in the log"

# A cut music file in the working folder: the match starts silently, the
# synthesiser says nothing on the terminal, and Escape still ends the game
# with 0 (it once hung there for ever).
mkdir "$work/cut"
cd "$work/cut" || exit 1
music=$(dirname "$game")/s_music.mid
head -c $(($(wc -c <"$music") / 2)) "$music" >s_music.mid
SDL_AUDIODRIVER=dummy "$game" 2>"$work/cut.txt" &
game_pid=$!
xdotool search --sync --onlyvisible --name "FIVE-A-SIDE" >/dev/null 2>&1 &
search_pid=$!
for _ in $(seq 100); do
    kill -0 $search_pid 2>/dev/null || break
    sleep 0.1
done
kill $search_pid 2>/dev/null && fail "no FIVE-A-SIDE window with the cut music"
sleep 1
press z
sleep 4
press Escape
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game with the cut music did not end on Escape"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "with the cut music: exit code $code"
[ -s "$work/cut.txt" ] && fail "with the cut music the terminal got: $(head -c 500 "$work/cut.txt")"
grep -q "Music 's_music.mid' is not played" Log.txt || fail "no log line for the cut music: $(cat Log.txt)"
echo "ok"
