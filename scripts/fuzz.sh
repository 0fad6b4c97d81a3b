#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS] [NAME...]   (default 30 seconds for each target, or the named ones)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-30}
shift || true
# Debug keeps the assertions; -O1 (libFuzzer's advice) runs the readers several times faster
# than -O0, where every vector access and pixel loop is a call.
cmake -S . -B build-fuzz -G Ninja -DSALTMERE_FUZZ=ON -DSALTMERE_SANITIZE=ON -DSALTMERE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers

# The longest input each target is given: room for every construct its reader knows, short
# enough that a run stays quick (an input twice as long is a descriptor with twice the commands).
# The game's animation file is 238 bytes, its font descriptors under 4 KiB.
max_len() {
  case "$1" in
    fuzz_anims) echo 1024 ;;
    fuzz_fontdesc | fuzz_gif | fuzz_imagefile) echo 2048 ;;
    *) echo 4096 ;;
  esac
}

shopt -s nullglob
targets=("$@")
[ ${#targets[@]} -eq 0 ] && for f in build-fuzz/bin/fuzz_*; do targets+=("$(basename "$f")"); done
for name in "${targets[@]}"; do
  corpus=$(mktemp -d)
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "== $name (${secs}s)"
  "build-fuzz/bin/$name" -max_total_time="$secs" -max_len="$(max_len "$name")" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
