#!/usr/bin/env bash
# Measures how the real game paces its frames: builds it with its data and the
# pacing benchmark, then runs the benchmark on an X server of its own (Xvfb,
# where OpenGL draws in software and never waits for a refresh). The game sits
# a few seconds in the main menu and in the first mission, each with the
# machine as it is and with four more busy threads; the counters are the
# median frame rate, the frames 0.9 to 1.2 periods of 60 Hz after the one
# before (even_pct) and those less than half a period after it, and the
# frames after which the game's thread slept. Arguments go to the benchmark
# (e.g. --benchmark_filter=Mission --benchmark_repetitions=3).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default --target zephrane_pacing_bench
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec "$root/scripts/test-display.sh" "$root/build/zephrane_pacing_bench" "$@"
