#!/usr/bin/env bash
# Builds everything and runs every test, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cd "$root"
jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy

run_suite() {
  local preset="$1"
  echo "== build ($preset)"
  cmake --preset "$preset" -DZEP_TESTS=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== test ($preset)"
  # One virtual display for the whole run; tests that change its mode take turns.
  # -noreset keeps the server up between test programs instead of restarting
  # it whenever its last client leaves.
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    ctest --preset "$preset" -j "$jobs" --timeout 300
}

run_suite default
run_suite asan
