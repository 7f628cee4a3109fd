#!/usr/bin/env bash
# Builds the game file editor, generates the default data folder and starts a
# copy of the editor placed in that folder: the editor looks for the enemy
# pictures ("Entities\", "Art\") beside its own program file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default --target ZepFiles content
install -m 755 "$root/build/fileedit/ZepFiles" "$root/build/data/ZepFiles"
cd "$root/build/data"
exec "$root/build/data/ZepFiles"
