#!/usr/bin/env bash
# Installs every system package Saltmere needs, from Debian's archive.
# Safe to run again: apt-get skips what is already there.
#   scripts/install-deps.sh           build, run and test the game
#   scripts/install-deps.sh --assets  also the tools that remake gamedata/
set -euo pipefail

# Build tools and test frameworks.
build=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
       libgtest-dev libgmock-dev libbenchmark-dev)
# Libraries the game links.
libs=(zlib1g-dev libpng-dev libjpeg-dev libsdl2-dev libx11-dev libxext-dev libxrender-dev
      libfreetype-dev libfontconfig-dev libsndfile1-dev libopenmpt-dev)
# Faces the game asks fontconfig for ("SansSerif", "Arial", "Courier New").
fonts=(fontconfig fonts-dejavu-core fonts-liberation)
# Benchmark yardstick, the headless X server and screenshot tools the window tests use, and the
# browser that opens the score page in its test.
extra=(libpixman-1-dev xvfb xauth xdotool imagemagick nodejs chromium)
# Checking the desktop entry and AppStream metadata, and building the .deb (dpkg-shlibdeps).
packaging=(desktop-file-utils appstream dpkg-dev file)
# Only for remaking the art, sound and music.
assets=(python3 python3-cairo python3-numpy librsvg2-bin sox libsox-fmt-all espeak-ng
        vorbis-tools fonts-ebgaramond fonts-dejavu-extra fonts-cantarell pocketsphinx pocketsphinx-en-us)

pkgs=("${build[@]}" "${libs[@]}" "${fonts[@]}" "${extra[@]}" "${packaging[@]}")
if [ "${1:-}" = "--assets" ]; then pkgs+=("${assets[@]}"); fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
