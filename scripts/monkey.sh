#!/usr/bin/env bash
# Plays the whole game with seeded random input under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, checking it after every update (tools/monkey).
#   scripts/monkey.sh [SECONDS] [FIRST_SEED]   (default 120 s from seed 1)
# A failing session's journal stays in build-asan/monkey/ and replays with saltmere --replay.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-120}
seed=${2:-1}
cmake -S . -B build-asan -G Ninja -DSALTMERE_SANITIZE=ON -DSALTMERE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-asan --parallel "$(nproc)" --target saltmere-monkey saltmere
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SALTMERE_USER_DIR="$scratch/user" SALTMERE_CONFIG_DIR="$scratch/config"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Short sessions: more closing and reopening, and the time limit is checked between sessions.
build-asan/bin/saltmere-monkey --seconds "$secs" --seed "$seed" --session-updates 3000 --out build-asan/monkey
