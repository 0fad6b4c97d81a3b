#!/bin/sh
# The installation as a packager sees it:
#   install_test.sh BUILD_DIR
# installs the build into a scratch prefix and checks the layout, validates the desktop entry
# and the AppStream metadata, starts the installed game from another directory (when the build
# has it) with the data found from the program's own place, then builds the .deb and lists its
# contents and dependencies. Exits 77 (skipped) when a checking tool is missing, after doing
# the checks it can.
set -eu
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
skipped=""
fail() { echo "FAIL: $*" >&2; exit 1; }
have() { command -v "$1" >/dev/null 2>&1 || { skipped="$skipped $1"; return 1; }; }

prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=com.quillfox.Saltmere
for f in saltmere/images saltmere/data/anims.txt saltmere/licences/FONTS.txt \
         applications/$id.desktop metainfo/$id.metainfo.xml man/man6/saltmere.6 \
         icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$share/$f" ] || fail "share/$f was not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  if have identify; then
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size} px"
  fi
done
[ ! -e "$prefix/bin/saltmere-sampler" ] || fail "the sampler is installed with the game"
echo "installed: $(find "$prefix" -type f | wc -l) files"

if have desktop-file-validate; then
  desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
  echo "desktop entry valid"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "metainfo"
fi

# The installed game, started elsewhere: its data comes from ../share/saltmere beside it. The
# crash test makes it end right after start-up (loading included) with a report.
if [ -x "$prefix/bin/saltmere" ]; then
  mkdir -p "$scratch/elsewhere" "$scratch/user" "$scratch/config"
  code=0
  (cd "$scratch/elsewhere" && env -u SALTMERE_DATA_DIR SALTMERE_HEADLESS=1 \
     SALTMERE_USER_DIR="$scratch/user" SALTMERE_CONFIG_DIR="$scratch/config" \
     "$prefix/bin/saltmere" --crash-test segv >/dev/null 2>&1) || code=$?
  [ "$code" = 3 ] || fail "the installed game ended with $code, not the crash test's 3"
  grep -q "^Exception: Access Violation" "$scratch/user/crash.txt" || fail "no crash report"
  echo "installed game started from another directory"
else
  echo "no saltmere program in this build: the start from the install is not tried"
fi

if have cpack && have dpkg-deb && have dpkg-shlibdeps; then
  (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
     >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
  deb=$(ls "$scratch"/package/*.deb)
  echo "package: $(basename "$deb")"
  dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort >"$scratch/contents"
  cat "$scratch/contents"
  echo "Depends: $(dpkg-deb -f "$deb" Depends)"
  grep -qx "./usr/share/applications/$id.desktop" "$scratch/contents" || fail "package lacks the menu entry"
  if grep -qx "./usr/bin/saltmere" "$scratch/contents"; then
    dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the dependencies do not name SDL2"
  fi
fi

if [ -n "$skipped" ]; then
  echo "skipped, not installed:$skipped"
  exit 77
fi
