#!/bin/sh
# Remakes every art file under gamedata/ (images, font sheets and descriptors, anims.txt).
# Needs a python3 with the Debian packages python3-cairo and python3-numpy, and the free fonts
# of scripts/install-deps.sh. $PYTHON chooses the interpreter; otherwise the first python3 on
# the PATH that has both modules, else the system's own one (where Debian installs them).
# Pass --contact FOLDER to also write contact sheet pages there (not committed).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
has_modules() { "$1" -c 'import cairo, numpy' 2>/dev/null; }
if [ -z "${PYTHON:-}" ]; then
  if has_modules python3; then PYTHON=python3; else PYTHON=/usr/bin/python3; fi
fi
has_modules "$PYTHON" || { echo "$PYTHON lacks cairo or numpy (apt-get install python3-cairo python3-numpy)" >&2; exit 1; }
exec "$PYTHON" "$here/generate.py" --out "$here/../../../gamedata" "$@"
