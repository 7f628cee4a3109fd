#!/usr/bin/env bash
# Runs one test program on an X server of its own: a fresh Xvfb at the size the
# game asks for, declared to the tests in ZEP_TEST_DISPLAY, gone when the
# program ends. Display tests then run side by side without touching each
# other's screen mode, mouse or windows, and never touch a desktop's.
# Usage: scripts/test-display.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ "$#" -eq 0 ]; then
  echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
number_file="$(mktemp)"
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$number_file"
}
trap cleanup EXIT
# -displayfd lets the server pick a free display number itself, so servers
# started side by side never race for one.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$number_file" >/dev/null 2>&1 &
server=$!
for _ in $(seq 1 200); do
  if [ -s "$number_file" ] && [ "$(tail -c 1 "$number_file" | od -An -c | tr -d ' ')" = '\n' ]; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "test-display: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.05
done
number="$(tr -d '[:space:]' <"$number_file")"
if [ -z "$number" ]; then
  echo "test-display: Xvfb named no display" >&2
  exit 1
fi
export DISPLAY=":$number"
export ZEP_TEST_DISPLAY="$DISPLAY"
unset WAYLAND_DISPLAY
"$@"
