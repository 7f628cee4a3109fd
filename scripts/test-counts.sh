#!/usr/bin/env bash
# Prints, for each test program, how many tests it has and how many of them
# ran in one ctest run, from the records the programs wrote into
# RECORD_FOLDER (ZEP_TEST_RECORD, see tests/support/RunRecord.h); fails when
# a test did not run (skipped, or never started) that the list below does
# not allow for PRESET. A skipped test is not a passed one.
# Usage: scripts/test-counts.sh PRESET RECORD_FOLDER
set -euo pipefail
if [ "$#" -ne 2 ]; then
  echo "usage: $0 PRESET RECORD_FOLDER" >&2
  exit 2
fi
preset="$1"
folder="$2"

# The only tests that may not run, each "preset program test" (the test may
# be a pattern) under its reason. Keep it short, best empty: a test that
# cannot run in a build is better not built there (the pilots are not built
# under the sanitizers, see cmake/Tests.cmake).
may_not_run=(
)

# Named <program>.<process>; a writer's leftover temporary is no record.
shopt -s nullglob extglob
records=("$folder"/*.+([0-9]))
if [ "${#records[@]}" -eq 0 ]; then
  echo "test-counts: no test program recorded a run in $folder" >&2
  exit 1
fi
# A test ran when any of its program's processes ran it.
summary="$(for record in "${records[@]}"; do
  program=${record##*/}
  sed "s/^/${program%.*} /" "$record"
done | awk '
  { key = $1 " " $3; if (!(key in listed)) { listed[key] = 1; count[$1]++ }
    if ($2 == "ran" && !(key in ran)) { ran[key] = 1; done[$1]++ } }
  END {
    for (program in count) printf "count %s %d %d\n", program, count[program], done[program]
    for (key in listed) if (!(key in ran)) print "notrun " key
  }' | sort)"

echo "== tests listed and ran ($preset)"
failed=0
total=0
total_ran=0
not_run=()
while read -r kind program rest; do
  if [ "$kind" = count ]; then
    read -r listed ran <<<"$rest"
    printf '  %-16s %5d listed %5d ran\n' "$program" "$listed" "$ran"
    total=$((total + listed))
    total_ran=$((total_ran + ran))
    continue
  fi
  why="NOT RUN"
  for entry in "${may_not_run[@]}"; do
    read -r entry_preset entry_program pattern <<<"$entry"
    # shellcheck disable=SC2053 # the test is a pattern
    if [ "$entry_preset" = "$preset" ] && [ "$entry_program" = "$program" ] && [[ $rest == $pattern ]]; then
      why="not run, as allowed"
    fi
  done
  [ "$why" = "NOT RUN" ] && failed=$((failed + 1))
  not_run+=("  $why: $program $rest")
done <<<"$summary"
printf '  %-16s %5d listed %5d ran\n' "all" "$total" "$total_ran"
if [ "${#not_run[@]}" -gt 0 ]; then
  printf '%s\n' "${not_run[@]}"
fi
if [ "$failed" -gt 0 ]; then
  echo "test-counts: $failed test(s) did not run ($preset); scripts/test-counts.sh lists the few that may not" >&2
  exit 1
fi
