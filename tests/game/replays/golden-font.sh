# Sourced by run_golden.sh and regenerate.sh: the goldens hash drawn text,
# so they name the font they draw with instead of taking whatever
# fontconfig picks on this machine. The game's own choice on a Debian
# machine with fonts-vlgothic installed is this file.
golden_font=/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf
if [ ! -f "$golden_font" ]; then
    echo "golden replays draw with $golden_font, which is missing: install fonts-vlgothic" >&2
    exit 1
fi
FIVEASIDE_FONT=$golden_font
export FIVEASIDE_FONT
