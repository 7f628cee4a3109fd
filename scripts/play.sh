#!/usr/bin/env bash
# Builds the game, generates its default data folder and starts it there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default --target Zephrane content
cd "$root/build/data"
exec "$root/build/Zephrane"
