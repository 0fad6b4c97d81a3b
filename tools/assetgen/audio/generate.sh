#!/usr/bin/env bash
# Makes the game's sounds (gamedata/sounds/) and music (gamedata/music/game.it) again.
#   tools/assetgen/audio/generate.sh [--check]
# --check also draws spectrograms into the work folder it names and runs the speech
# recogniser over the phrases. Needs the asset packages of scripts/install-deps.sh --assets.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
sounds="$root/gamedata/sounds"
music="$root/gamedata/music"
work="$(mktemp -d)"
py=/usr/bin/python3  # Debian's python, which has numpy

# Sounds that ship in another form than Ogg Vorbis, so that every reader of the game is used.
wave_sounds=(click)
sun_sounds=(bonusdig)

mkdir -p "$work/raw" "$work/level" "$sounds" "$music"
"$py" "$here/sfx.py" "$work/raw"
"$py" "$here/speech.py" "$work/raw"
"$py" "$here/level.py" "$work/raw" "$work/level"

# Fixed seeds (sox -R, the Ogg serial number) keep the files identical from run to run.
rm -f "$sounds"/*.ogg "$sounds"/*.wav "$sounds"/*.au
for f in "$work/level"/*.wav; do
  name="$(basename "$f" .wav)"
  if [[ " ${wave_sounds[*]} " == *" $name "* ]]; then
    cp "$f" "$sounds/$name.wav"
  elif [[ " ${sun_sounds[*]} " == *" $name "* ]]; then
    sox -R "$f" -e mu-law -b 8 "$sounds/$name.au"
  else
    oggenc -Q -q 4 --serial 1 --discard-comments -o "$sounds/$name.ogg" "$f"
  fi
done

# The module is written twice: the first pass measures its loudest moment with libopenmpt,
# the second sets the mix volume so that peak sits near full scale.
g++ -O2 -std=c++20 -o "$work/modcheck" "$here/modcheck.cpp" $(pkg-config --cflags --libs libopenmpt)
cues=(0 1 2 3 4 5 6 7 8 9 10 12 14 16 18 20 22 25 28 31 32 33 34)
(cd "$here" && "$py" music.py "$work/probe.it" 48)
peak="$("$work/modcheck" "$work/probe.it" 120 "${cues[@]}" | awk '/^order/ && match($0, /peak [0-9.]+/) {
  v = substr($0, RSTART + 5, RLENGTH - 5) + 0; if (v > p) p = v } END {print p}')"
mix="$(awk -v p="$peak" 'BEGIN {v = int(48 * 0.93 / p); print (v > 128 ? 128 : v)}')"
(cd "$here" && "$py" music.py "$music/game.it" "$mix")
"$work/modcheck" "$music/game.it" 120 "${cues[@]}"

if [ "${1:-}" = "--check" ]; then
  mkdir -p "$work/music"
  "$work/modcheck" --wav "$work/music" "$music/game.it" 30 "${cues[@]}" > /dev/null
  for f in "$work/level"/*.wav "$work/music"/*.wav; do
    sox "$f" -n remix - spectrogram -z 60 -x 400 -y 160 -t "$(basename "$f")" -o "${f%.wav}.png"
  done
  for f in "$sounds"/*; do
    printf '%-24s %6.2f s  peak %6.1f dB  RMS %6.1f dB\n' "$(basename "$f")" "$(soxi -D "$f")" \
      $(sox "$f" -n stats 2>&1 | awk '/Pk lev dB/ {p = $4} /RMS lev dB/ {r = $4} END {print p, r}')
  done
  "$py" "$here/recognise.py" "$sounds"
  echo "spectrograms in $work/level and $work/music"
else
  rm -rf "$work"
fi
