#!/usr/bin/env bash
# The layer check refuses an include of each kind it is there to stop. In a
# copy of the source folders, one file is planted for each kind, with one
# include; the check must name every planted line and nothing else, so a
# rule made a no-op (or a file it does not read) fails here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT

# The folders the check reads: every source folder but those it leaves out.
mkdir "$copy/scripts"
cp "$root/scripts/check-layers.sh" "$copy/scripts/"
for dir in "$root"/*/; do
  name=${dir%/}
  name=${name##*/}
  case "$name" in
    build* | scripts | tests | bench | fuzz | docs | cmake) ;;
    *) cp -r "$dir" "$copy/$name" ;;
  esac
done

# Each: the planted file, the include it holds (on its first line), and why
# it is refused.
planted=(
  "engine/base/PlantedLayer.cpp|#include \"world/space/Level.h\"|a layer including one above it"
  "world/space/PlantedFloor.cpp|#include \"world/modes/MissionMode.h\"|a world folder including one above it"
  "engine/base/PlantedLibrary.cpp|#include <SDL.h>|a library's header outside its folders"
  "world/space/PlantedHeader.hpp|#include \"world/modes/MissionMode.h\"|an upward include in a .hpp header"
  "world/space/PlantedDots.cpp|#include \"world/space/../modes/MissionMode.h\"|a world folder reaching up through .."
  "engine/draw/PlantedDots.cpp|#include \"engine/../world/space/Level.h\"|a layer reaching up through .."
)
for entry in "${planted[@]}"; do
  IFS='|' read -r file line _ <<<"$entry"
  printf '%s\n' "$line" >"$copy/$file"
done

status=0
output="$(bash "$copy/scripts/check-layers.sh" 2>&1)" || status=$?
failures=0
if [ "$status" -eq 0 ]; then
  echo "FAIL: the check passed a tree with ${#planted[@]} planted includes" >&2
  failures=$((failures + 1))
fi
for entry in "${planted[@]}"; do
  IFS='|' read -r file line why <<<"$entry"
  if ! grep -qF "$file:1: " <<<"$output"; then
    echo "FAIL: not refused: $why ($file: $line)" >&2
    failures=$((failures + 1))
  fi
done
# Only the planted lines: the copy itself keeps to its layers.
refused=$(grep -c '^[^ ]*:[0-9]*: ' <<<"$output" || true)
if [ "$refused" -ne "${#planted[@]}" ]; then
  echo "FAIL: ${#planted[@]} includes planted, $refused refused" >&2
  failures=$((failures + 1))
fi
if [ "$failures" -gt 0 ]; then
  printf 'the check said:\n%s\n' "$output" >&2
  exit 1
fi
echo "every planted include refused (${#planted[@]})"
