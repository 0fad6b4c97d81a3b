#!/usr/bin/env bash
# Builds Saltmere and starts it; options are passed on (see saltmere --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# An optimised build of the programs only, apart from the test build in build/.
dir=build-play
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSALTMERE_TESTS=OFF -DSALTMERE_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
exec "$dir/bin/saltmere" "$@"
