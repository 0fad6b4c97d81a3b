#!/bin/sh
# Remakes every file under gamedata/ that the generator owns: the art (images, font sheets and
# descriptors, anims.txt) and the sound (effects, phrases, the music module).
# Needs the tools of scripts/install-deps.sh --assets.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/art/generate.sh" "$@"
"$here/audio/generate.sh"
