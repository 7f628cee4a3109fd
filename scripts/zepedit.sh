#!/usr/bin/env bash
# Builds the level editor, generates the default data folder and starts ZepEdit there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default --target ZepEdit content
cd "$root/build/data"
exec "$root/build/leveledit/ZepEdit"
