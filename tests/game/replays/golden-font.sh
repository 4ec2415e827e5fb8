# Sourced by run_golden.sh and regenerate.sh: the goldens hash drawn text,
# so they name the fonts they draw with instead of taking whatever
# fontconfig picks on this machine. These are the game's own choices on a
# Debian machine with fonts-vlgothic and fonts-mplus installed.
golden_font=/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf
golden_large_font=/usr/share/fonts/opentype/mplus/Mplus1Code-Bold.otf
for file in "$golden_font" "$golden_large_font"; do
    if [ ! -f "$file" ]; then
        echo "golden replays draw with $file, which is missing: run scripts/install-deps.sh test" >&2
        exit 1
    fi
done
FIVEASIDE_FONT=$golden_font
FIVEASIDE_LARGE_FONT=$golden_large_font
export FIVEASIDE_FONT FIVEASIDE_LARGE_FONT
