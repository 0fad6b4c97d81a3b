#!/usr/bin/env bash
# Builds Saltmere and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# An optimised build of the programs only, apart from the test build in build/.
dir=build-play
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSALTMERE_TESTS=OFF -DSALTMERE_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
if [ -x "$dir/bin/saltmere" ]; then
  exec "$dir/bin/saltmere" "$@"
elif [ -x "$dir/bin/saltmere-sampler" ]; then
  echo "The game itself is not built yet: starting the framework sampler instead." >&2
  exec "$dir/bin/saltmere-sampler" "$@"
else
  echo "The game is not built yet: running the simulator's demonstration script instead." >&2
  exec "$dir/bin/saltmere-sim" tools/sim/demo.sim
fi
