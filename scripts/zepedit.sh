#!/usr/bin/env bash
# Builds the level editor, generates the default data folder and starts ZepEdit there.
# ZEPEDIT_BUILD names a build folder whose editor and data folder are made
# already: the editor built there starts in that data folder, and nothing is
# set up, built or generated (the tests start it so while others read the data).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -n "${ZEPEDIT_BUILD:-}" ]; then
  build="$(cd "$ZEPEDIT_BUILD" && pwd)"
else
  bash "$root/scripts/setup.sh"
  cd "$root"
  cmake --preset default >/dev/null
  cmake --build --preset default --target ZepEdit content
  build="$root/build"
fi
cd "$build/data"
exec "$build/leveledit/ZepEdit"
