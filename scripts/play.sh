#!/usr/bin/env bash
# Builds Saltmere and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
if [ -x build/bin/saltmere ]; then
  exec build/bin/saltmere "$@"
elif [ -x build/bin/saltmere-sampler ]; then
  echo "The game itself is not built yet: starting the framework sampler instead." >&2
  exec build/bin/saltmere-sampler "$@"
else
  echo "The game is not built yet: running the simulator's demonstration script instead." >&2
  exec build/bin/saltmere-sim tools/sim/demo.sim
fi
