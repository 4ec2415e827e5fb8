#!/bin/sh
# End to end, as a player would: the built game under Xvfb, driven with
# xdotool, watched with screenshots. Each screenshot is compared with the
# picture the replay tool draws for the same input.
#
# The run: the title at EASY, Right to NORMAL, Z, the kick-off, a pause and
# back, one moving frame found among the replay's pictures, then a whole
# match played with Right held and Z now and then, its result, the title
# again, and Escape. Then a second start with a cut music file.
#
# Usage: play_e2e.sh GAME REPLAY-TOOL
set -u
game=$1
replay=$2

for tool in Xvfb xdotool import convert compare; do
    command -v $tool >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

# In a sanitizer build, the GL driver (Mesa) stays loaded to the end:
# SDL unloads it before exit, and LeakSanitizer, no longer able to see what
# it holds, would take its few lasting allocations for the game's leaks.
# (Only for the game: the other programs here are not built so.)
program=$game
asan=$(ldd "$program" 2>/dev/null | sed -n 's/^[[:space:]]*libasan[^ ]* => \([^ ]*\).*/\1/p')

work=$(mktemp -d)
if [ -n "$asan" ]; then
    preload="$asan libGL.so.1 libGLX_mesa.so.0 $(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)"
    printf '#!/bin/sh\nLD_PRELOAD="%s" exec "%s" "$@"\n' "$preload" "$program" >"$work/game"
    chmod +x "$work/game"
    game=$work/game
fi
xvfb_pid=""
game_pid=""
keys_pid=""
cleanup() {
    [ -n "$keys_pid" ] && kill "$keys_pid" 2>/dev/null
    if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then
        # A game that does not end on the signal is not left behind.
        sleep 1
        kill -9 "$game_pid" 2>/dev/null
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Stopped from outside (a time limit, ^C): the game, its keys and Xvfb go too.
trap 'exit 143' TERM
trap 'exit 130' INT

# Screenshots and pictures of a failed step are kept here.
kept=/tmp/fiveaside-e2e
fail() {
    echo "FAIL: $*"
    [ -f "$work/Log.txt" ] && { echo "--- Log.txt"; cat "$work/Log.txt"; }
    [ -f "$work/stderr.txt" ] && { echo "--- stderr"; cat "$work/stderr.txt"; }
    exit 1
}
# Keeps the files of step $1 (its screenshot, the picture taken from it,
# the expected picture) and says where they are.
keep() {
    mkdir -p "$kept"
    for file in "$work/$1".*; do
        [ -f "$file" ] && cp "$file" "$kept/"
    done
    echo "$kept/$1.png"
}

now() {
    date +%s
}
start=$(now)

# An 800 x 600 screen: the game's picture at twice its size in the middle,
# with black bands of 80 pixels at the sides and 60 above and below.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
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

wait_for_window() {
    xdotool search --sync --onlyvisible --name "FIVE-A-SIDE" >/dev/null 2>&1 &
    search_pid=$!
    for _ in $(seq 100); do
        kill -0 $search_pid 2>/dev/null || break
        sleep 0.1
    done
    kill $search_pid 2>/dev/null && fail "no FIVE-A-SIDE window $1"
    sleep 1
}

# The game seeds its chance from the second of the local time just after
# its window opens: the seconds before and after are the candidates.
first_second=$(date +%S)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$game" 2>"$work/stderr.txt" &
game_pid=$!
wait_for_window ""
last_second=$(date +%S)
seeds=""
second=${first_second#0}
while :; do
    seeds="$seeds $second"
    [ "$second" -eq "${last_second#0}" ] && break
    second=$(((second + 1) % 60))
done

# Where the picture stands on the screen, from the log: a whole-number
# scale, centred. The bands around it must be black (checked on every
# screenshot), so a wrong reading of the log shows at once.
# The window can map a moment before the line is written (slower still in
# a sanitizer build): give it a few seconds.
video=""
tries=0
while [ -z "$video" ] && [ $tries -lt 50 ]; do
    video=$(sed -n 's/^Video: .*, \(full screen\|window\) \([0-9]*\) x \([0-9]*\), scale \([0-9]*\)$/\2 \3 \4/p' Log.txt)
    [ -n "$video" ] || sleep 0.2
    tries=$((tries + 1))
done
[ -n "$video" ] || fail "no video line in the log"
# shellcheck disable=SC2086 # three numbers, split on purpose
set -- $video
screen_w=$1
screen_h=$2
scale=$3
view_w=$((320 * scale))
view_h=$((240 * scale))
view_x=$(((screen_w - view_w) / 2))
view_y=$(((screen_h - view_h) / 2))
echo "screen $screen_w x $screen_h: the picture at scale $scale, at $view_x,$view_y"

press() {
    xdotool keydown "$1" sleep 0.1 keyup "$1"
}

# Takes a screenshot into $1.png and the game's picture from it into $1.ppm
# (320 x 240): the picture's rectangle, each block of scale x scale screen
# pixels back to one pixel. Fails when the bands are not black or a block
# is not one colour (the picture was not scaled by whole pixels).
screen_picture() {
    import -window root "$work/$1.png" || fail "$1: no screenshot"
    convert "$work/$1.png" -crop "${view_w}x${view_h}+${view_x}+${view_y}" +repage \
        "$work/$1.view.png" || fail "$1: cannot crop the screenshot"
    convert "$work/$1.view.png" -sample 320x240 "$work/$1.ppm"
    bands=$(convert "$work/$1.png" -fill black \
        -draw "rectangle $view_x,$view_y $((view_x + view_w - 1)),$((view_y + view_h - 1))" \
        -format '%[max]' info:)
    [ "$bands" = 0 ] || fail "$1: the bands around the picture are not black ($(keep "$1"))"
    convert "$work/$1.ppm" -sample "${view_w}x${view_h}" "$work/$1.blocks.png"
    blocky=$(compare -metric AE "$work/$1.view.png" "$work/$1.blocks.png" null: 2>&1)
    [ "$blocky" = 0 ] ||
        fail "$1: $blocky screen pixels break the ${scale}x${scale} blocks ($(keep "$1"))"
}

# The game's pictures are RGB565. The replay widens each channel by
# repeating its top bits, the display's texture path rounds some values
# one lower (139 for 140), so both are compared in RGB565 steps: the top
# 5, 6 and 5 bits of each channel (16-bit quantum values here).
rgb565() {
    convert "$1" -channel RB -evaluate And 63488 -channel G -evaluate And 64512 +channel -depth 16 "$2"
}
# How many of the pixels of pictures $1 and $2 differ in RGB565.
differing_pixels() {
    rgb565 "$1" "$work/a.miff"
    rgb565 "$2" "$work/b.miff"
    compare -metric AE "$work/a.miff" "$work/b.miff" null: 2>&1
}

# Writes the replay's picture of frame $3 of script $2 (printf text) to
# $1, with chance from $4 (default seed 0).
replay_picture() {
    printf '%b' "$2" >"$work/replay.script"
    "$replay" --keys none --rng "${4:-seed:0}" --picture "$3" "$1" "$work/replay.script" \
        >/dev/null || fail "replay of frame $3 for $1"
}

# Compares the screen with the replay's picture of frame $3 of script $2.
# Each of these screens stands still; a slow start (a sanitizer build) may
# show it a few seconds late, so it is looked at again for up to 10 s.
expect_screen() {
    name=$1
    replay_picture "$work/$name.expected.ppm" "$2" "$3"
    looks=0
    while :; do
        screen_picture "$name"
        differing=$(differing_pixels "$work/$name.expected.ppm" "$work/$name.ppm")
        looks=$((looks + 1))
        [ "$differing" = 0 ] || [ $looks -ge 25 ] && break
        sleep 0.4
    done
    echo "$name: $differing pixels differ"
    [ "$differing" = 0 ] ||
        fail "$name: the screen is not the expected picture ($(keep "$name"))"
}

# The title screen at EASY.
expect_screen title "5 0\n" 5

# A second copy does not start while this one runs.
"$game" >/dev/null 2>"$work/second.txt"
[ $? -eq 255 ] || fail "a second copy started"

# Right: NORMAL. Frames 1-35 of the replays that follow.
title_normal="5 4\n30 0\n"
press Right
sleep 0.5
expect_screen normal "$title_normal" 35
cp "$work/normal.expected.ppm" "$work/title-normal.ppm"

# Z: the kick-off voice, the black hand-over, then the kick-off frame with
# the music. Z is taken in frame 36, the match starts in frame 86.
press z
sleep 4
to_kickoff="${title_normal}5 10\n45 0\n"
expect_screen kickoff "${to_kickoff}55 0\n" 140

# The last half second of sound is not silent: the music plays.
size=$(wc -c <"$work/audio.raw")
[ "$size" -gt 200000 ] || fail "no sound was mixed"
heard=$(tail -c 88200 "$work/audio.raw" | tr -d '\000' | wc -c)
echo "music: $heard non-zero bytes in the last half second"
[ "$heard" -gt 1000 ] || fail "the music is silent"

# Return pauses; the game goes on running. The kick-off stands whether
# paused or not: the clock waits for the first touch.
press Return
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Return"
expect_screen paused "${to_kickoff}55 0\n" 140
# Return again (20 frames after the last) plays on.
press Return
sleep 0.5

# One moving frame: Right held for a fifth of a second, then Return while
# Right is still down. The paused frame stays on the screen. The replay
# does the same: the kick-off with its pause and resume, Right for N
# frames, Right with Return, then ten paused frames. The kick-off stands
# still, so only N depends on the timing; the first draw of chance comes
# some 25 frames after the first Right, so each candidate seed is tried
# for N beyond that.
xdotool keydown Right sleep 0.2 keydown Return sleep 0.1 keyup Return
sleep 0.4
screen_picture moving
# Paused, the frame stands still although Right is still held: running, the
# player would have moved on by now.
sleep 0.5
screen_picture still
[ "$(differing_pixels "$work/moving.ppm" "$work/still.ppm")" = 0 ] ||
    fail "paused: the picture changed while the game was paused ($(keep still))"
echo "paused: the moving frame stands still with Right held"
xdotool keyup Right
to_moving="${to_kickoff}6 0 RET\n40 0\n6 0 RET\n40 0\n"
moving_frames=$((85 + 92))
frame_ms=18
guess=$((200 / frame_ms))
found=""
best=""
best_differing=""
for step in $(seq 0 120); do
    if [ $((step % 2)) -eq 0 ]; then n=$((guess + step / 2)); else n=$((guess - (step + 1) / 2)); fi
    if [ "$n" -lt 1 ] || [ "$n" -gt 60 ]; then continue; fi
    for seed in $seeds; do
        replay_picture "$work/moving.expected.ppm" "${to_moving}$n 4\n1 4 RET\n10 0\n" \
            $((moving_frames + n + 11)) "seed:$seed"
        differing=$(differing_pixels "$work/moving.expected.ppm" "$work/moving.ppm")
        if [ -z "$best_differing" ] || [ "$differing" -lt "$best_differing" ]; then
            best_differing=$differing
            best="N $n, seed $seed"
            cp "$work/moving.expected.ppm" "$work/moving.closest.ppm"
        fi
        [ "$differing" = 0 ] && { found="$n"; break 2; }
        [ "$n" -le 20 ] && break  # no chance drawn yet: one seed does for all
    done
done
if [ -z "$found" ]; then
    [ "$(differing_pixels "$work/kickoff.expected.ppm" "$work/moving.ppm")" = 0 ] &&
        fail "moving: the screen still shows the kick-off: Right was not seen ($(keep moving))"
    fail "moving: no replay picture for Right held 1-60 frames; closest: $best with $best_differing pixels differing ($(keep moving))"
fi
echo "moving: Right for $found frames, then Return: 0 pixels differ"

# A whole match. Return plays on; Right stays down and Z is pressed now
# and then, so the person's player reaches the ball after every kick-off
# (the clock stands until a player touches it). The screen is watched
# until it shows the result: the red 0 where the clock stood and
# " YOU LOSE " or " YOU WIN!! " over the play, as the replay draws them
# (the pixels of the words, wherever the play stands behind them).
#
# Writes to $work/$1.ppm the last frame of a whole match by script $2
# that ends in the result $1 (lose or win), the first of seeds $3...: the
# 200th frame of the result, which hands back to the title.
result_picture() {
    want=$1
    script=$2
    shift 2
    printf '%b' "$script" >"$work/whole.script"
    for seed in "$@"; do
        summary=$("$replay" --keys none --rng "seed:$seed" --max-frames 20000 "$work/whole.script" |
            tail -n 1)
        frames=$(echo "$summary" | sed -n 's/.*"frames":\([0-9]*\).*/\1/p')
        score=$(echo "$summary" | sed -n 's/.*"score":"\([0-9]*-[0-9]*\)".*/\1/p')
        if [ -z "$frames" ] || [ -z "$score" ]; then fail "replay of a whole match: $summary"; fi
        [ "$frames" -lt 20000 ] || continue  # not over
        human=${score%-*}
        cpu=${score#*-}
        if { [ "$want" = lose ] && [ "$human" -lt "$cpu" ]; } ||
            { [ "$want" = win ] && [ "$human" -gt "$cpu" ]; }; then
            "$replay" --keys none --rng "seed:$seed" --picture "$frames" "$work/$want.ppm" \
                "$work/whole.script" >/dev/null || fail "replay of the $want picture"
            return
        fi
    done
    fail "no replayed match ends with a $want for the seeds $*"
}
# NORMAL, as played here.
result_picture lose '5 4\n30 0\n5 10\n45 0\nloop *\n34 4\n6 14\nend\n' 0 1 2 3 4 5 6 7
# TRAINING01 (three times Left), where the person can win.
result_picture win '19 0\n1 2\n25 0\n1 2\n25 0\n1 2\n25 0\n1 10\n49 0\nloop *\n60 4\n1 14\n15 4\n1 24\n10 0\nend\n' \
    26 $(seq 0 25)
clock_box=20x20+238+8
words_box=260x56+30+78
for result in lose win; do
    rgb565 "$work/$result.ppm" "$work/$result.miff"
    convert "$work/$result.miff" -crop $clock_box +repage "$work/$result.clock.miff"
done
# The words' pixels: those of the words' colour in one result and not in
# the other (a few white pixels of the stands are in both).
words() {
    convert "$1" -crop $words_box +repage -fill black +opaque "$2" -fill white -opaque "$2" \
        -colorspace gray "$3"
}
white_565='#F800FC00F800'
red_565='#B00000000000'
words "$work/lose.miff" "$red_565" "$work/lose.words.png"
words "$work/win.miff" "$red_565" "$work/lose.not.png"
words "$work/win.miff" "$white_565" "$work/win.words.png"
words "$work/lose.miff" "$white_565" "$work/win.not.png"
for result in lose win; do
    convert "$work/$result.words.png" "$work/$result.not.png" -compose Minus_Src -composite \
        "$work/$result.words.png"
    count=$(convert "$work/$result.words.png" -format '%[fx:round(mean*w*h)]' info:)
    [ "$count" -gt 1000 ] || fail "the replay's $result picture has only $count pixels of its words"
done
# The words of result $2 are all on the screen picture $1 (in RGB565).
shows_words() {
    case $2 in lose) colour=$red_565 ;; *) colour=$white_565 ;; esac
    words "$1" "$colour" "$work/seen.png"
    convert "$work/$2.words.png" "$work/seen.png" -compose Darken -composite "$work/both.png"
    [ "$(compare -metric AE "$work/$2.words.png" "$work/both.png" null: 2>&1)" = 0 ]
}

press Return
match_start=$(now)
xdotool keydown Right
(
    while :; do
        xdotool keydown z sleep 0.1 keyup z
        sleep 0.6
    done
) &
keys_pid=$!
# Whole matches from the replay take 9,300-9,600 frames (goals and a
# level score add to the 9,000 of the clock), 2.6-3 minutes at the game's
# 17-19 ms frames. The result must come soon enough for the whole test to
# end within its five minutes.
deadline=$((start + 265))
result=""
polls=0
while [ -z "$result" ]; do
    # A look a second: the result stands for 200 frames (3.4 s at the
    # least), and a screenshot and its checks take some of the machine
    # that the game's frames need.
    sleep 1
    [ "$(now)" -lt "$deadline" ] || fail "match: no result after $(($(now) - match_start)) s ($(keep match))"
    kill -0 "$game_pid" 2>/dev/null || fail "match: the game ended during the match ($(keep match))"
    screen_picture match
    polls=$((polls + 1))
    rgb565 "$work/match.ppm" "$work/match.miff"
    convert "$work/match.miff" -crop $clock_box +repage "$work/match.clock.miff"
    [ "$(compare -metric AE "$work/lose.clock.miff" "$work/match.clock.miff" null: 2>&1)" = 0 ] ||
        continue
    for shown in lose win; do
        shows_words "$work/match.miff" $shown && result=$shown
    done
    [ -n "$result" ] || fail "match: the clock stands at a red 0 but neither result is shown ($(keep match))"
done
# Let go of the keys before the result's 200 frames are over: the title
# would take them.
kill "$keys_pid" 2>/dev/null
wait "$keys_pid" 2>/dev/null
keys_pid=""
xdotool keyup z keyup Right
cp "$work/match.png" "$work/result.png"
case $result in lose) words=" YOU LOSE " ;; *) words=" YOU WIN!! " ;; esac
echo "match: \"$words\" after $(($(now) - match_start)) s ($polls screenshots)"

# The title again, at NORMAL, the level last played, with its start text.
title_seen=""
for _ in $(seq 20); do
    sleep 0.5
    screen_picture back
    if [ "$(differing_pixels "$work/title-normal.ppm" "$work/back.ppm")" = 0 ]; then
        title_seen=1
        break
    fi
done
cp "$work/title-normal.ppm" "$work/back.expected.ppm"
[ -n "$title_seen" ] || fail "back: the title at NORMAL did not come back after the result ($(keep back))"
echo "back: the title at NORMAL"
# The title's first frame stops the music: the last half second is silent.
sleep 0.5
heard=$(tail -c 88200 "$work/audio.raw" | tr -d '\000' | wc -c)
echo "title: $heard non-zero bytes of sound in the last half second"
[ "$heard" -eq 0 ] || fail "the music goes on at the title"

# Escape quits with 0 and the log is written.
press Escape
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end on Escape at the title"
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
music=$(dirname "$program")/s_music.mid
head -c $(($(wc -c <"$music") / 2)) "$music" >s_music.mid
SDL_AUDIODRIVER=dummy "$game" 2>"$work/cut.txt" &
game_pid=$!
wait_for_window "with the cut music"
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
echo "ok in $(($(now) - start)) s"
