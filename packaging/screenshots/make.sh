#!/bin/sh
# Remakes the metainfo's screenshots: each NAME.journal here is replayed headless by the built
# game and writes NAME.png here.   packaging/screenshots/make.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$(cd "${1:-$here/../../build}" && pwd)/bin/saltmere
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$here"
for journal in *.journal; do
  SALTMERE_USER_DIR="$scratch/user" SALTMERE_CONFIG_DIR="$scratch/config" \
    "$game" --replay "$journal" --headless
done
