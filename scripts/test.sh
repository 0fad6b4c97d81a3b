#!/usr/bin/env bash
# Builds Saltmere and runs the whole test suite.
#   scripts/test.sh                 normal build in build/
#   scripts/test.sh --sanitize      AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/ (clang)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

dir=build
args=(-DSALTMERE_WERROR="${CI:+ON}")
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  args+=(-DSALTMERE_SANITIZE=ON -DSALTMERE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
         -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
# Tests never touch the player's own folders.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SALTMERE_USER_DIR="$scratch/user" SALTMERE_CONFIG_DIR="$scratch/config"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 600
