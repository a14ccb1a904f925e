#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build.sh" build tarsivo
exec "$root/build/tarsivo" "$@"
