#!/bin/sh
# Installs the Debian packages that building, playing and testing need.
# Runs apt-get only when something is missing; uses sudo when not root.
# Usage: scripts/install-deps.sh [play|test]
set -eu
what=${1:-test}

play_pkgs="build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev \
libfontconfig-dev fonts-vlgothic fonts-mplus timgm6mb-soundfont"
test_pkgs="libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick"

pkgs=$play_pkgs
if [ "$what" = test ]; then
    pkgs="$play_pkgs $test_pkgs"
fi

missing=""
for p in $pkgs; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
