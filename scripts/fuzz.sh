#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS]   (default 30 per target)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-30}
# Debug keeps the assertions; -O1 (libFuzzer's advice) runs the readers several times faster
# than -O0, where every vector access and pixel loop is a call.
cmake -S . -B build-fuzz -G Ninja -DSALTMERE_FUZZ=ON -DSALTMERE_SANITIZE=ON -DSALTMERE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers
shopt -s nullglob
for f in build-fuzz/bin/fuzz_*; do
  name=$(basename "$f")
  corpus=$(mktemp -d)
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "== $name (${secs}s)"
  "$f" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
