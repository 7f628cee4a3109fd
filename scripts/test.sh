#!/usr/bin/env bash
# Builds everything and runs every test, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (a clang build that holds the fuzz targets too);
# checks the layering of the includes; then runs every fuzz target for a
# while (ZEP_FUZZ_SECONDS, 20 by default) after replaying the inputs kept in
# fuzz/regressions.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cd "$root"
jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy
started=$SECONDS

echo "== layering"
bash scripts/check-layers.sh

run_suite() {
  local preset="$1"
  echo "== build ($preset)"
  # The preset names the build folder; its list of test programs is there.
  local build
  build="$(cmake --preset "$preset" -DZEP_TESTS=ON | sed -n 's/^-- Build files have been written to: //p')"
  cmake --build --preset "$preset" -j "$jobs"
  echo "== test ($preset)"
  # The display tests start an X server each (scripts/test-display.sh) and
  # mostly wait on it, so twice as many run side by side as there are cores.
  # Each program records what it ran; a test that did not run fails the run
  # (ctest counts a skip as "not run", not as a failure).
  local record status=0
  record="$(mktemp -d)"
  ZEP_TEST_RECORD="$record" ctest --preset "$preset" -j "$((jobs * 2))" --timeout 300 || status=$?
  bash scripts/test-counts.sh "$preset" "$record" "$build" || status=1
  rm -rf "$record"
  return "$status"
}

run_suite default
run_suite asan

echo "== fuzz"
# The sanitizer build above built every fuzz target (fuzz/*.cpp) too.
targets=()
for source in fuzz/*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
# One target per core at a time; each prints its own failure.
export ZEP_FUZZ_BUILT=1
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash scripts/fuzz.sh {} "${ZEP_FUZZ_SECONDS:-20}"

echo "== all passed in $((SECONDS - started)) s"
