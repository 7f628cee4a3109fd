#!/usr/bin/env bash
# Prints, for each test program, how many tests it has and how many of them
# ran in one ctest run, from the records the programs wrote into
# RECORD_FOLDER (ZEP_TEST_RECORD, see tests/support/RunRecord.h), and fails
# when the run left anything out:
# - a folder of tests/ with tests of which the build made no program (the
#   build writes the list of programs it made, test-programs.txt in
#   BUILD_FOLDER), unless the list below allows it for PRESET;
# - a program of that list that left no complete record: none at all (it
#   never started), or one without its end (it exited inside a test, or
#   could not write its record);
# - a test that did not run (skipped, or never started), unless the list
#   below allows it for PRESET. A skipped test is not a passed one.
# Usage: scripts/test-counts.sh PRESET RECORD_FOLDER BUILD_FOLDER
set -euo pipefail
if [ "$#" -ne 3 ]; then
  echo "usage: $0 PRESET RECORD_FOLDER BUILD_FOLDER" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="$1"
folder="$2"
build="$3"

# The only folders of tests/ a build may make no program of, each "preset
# folder" under its reason.
may_not_build=(
  # The campaign pilots fly half an hour of game time, too long under the
  # sanitizers (cmake/Tests.cmake).
  "asan pilots"
)

# The only tests that may not run, each "preset program test" (the test may
# be a pattern) under its reason. Keep it short, best empty: a test that
# cannot run in a build is better not built there.
may_not_run=(
)

failed=0
problems=()

list="$build/test-programs.txt"
if [ ! -f "$list" ]; then
  echo "test-counts: the build wrote no list of its test programs ($list)" >&2
  exit 1
fi
declare -A built=()
while read -r program; do
  [[ -z $program || $program == \#* ]] || built[$program]=1
done <"$list"

# Every folder of tests/ with sources is a program (cmake/Tests.cmake).
shopt -s nullglob extglob
for dir in "$root"/tests/*/; do
  name=${dir%/}
  name=${name##*/}
  sources=("$dir"*.cpp)
  [ "$name" != support ] && [ "${#sources[@]}" -gt 0 ] || continue
  [ -z "${built[test_$name]:-}" ] || continue
  why="NOT BUILT"
  for entry in "${may_not_build[@]}"; do
    [ "$entry" = "$preset $name" ] && why="not built, as allowed"
  done
  [ "$why" = "NOT BUILT" ] && failed=$((failed + 1))
  problems+=("  $why: tests/$name (no test_$name in $list)")
done

# Named <program>.<process>; a writer's leftover temporary is no record.
records=("$folder"/*.+([0-9]))
# A test ran when any of its program's processes ran it; a record is
# complete when it ends with its end line.
summary="$(if [ "${#records[@]}" -gt 0 ]; then
  awk '
    FNR == 1 { program = FILENAME; sub(/.*\//, "", program); sub(/\.[0-9]+$/, "", program)
               of[FILENAME] = program; processes[program]++ }
    $1 == "ended" { ended[FILENAME] = 1; next }
    { key = program " " $2; if (!(key in listed)) { listed[key] = 1; count[program]++ }
      if ($1 == "ran" && !(key in ran)) { ran[key] = 1; done[program]++ } }
    END {
      for (file in of) if (!(file in ended)) unended[of[file]]++
      for (program in processes)
        printf "count %s %d %d %d %d\n", program, count[program], done[program], processes[program], unended[program]
      for (key in listed) if (!(key in ran)) print "notrun " key
    }' "${records[@]}" | sort
fi)"

echo "== tests listed and ran ($preset)"
total=0
total_ran=0
declare -A recorded=()
while read -r kind program rest; do
  [ -n "$kind" ] || continue
  if [ "$kind" = count ]; then
    read -r listed ran processes open <<<"$rest"
    recorded[$program]=1
    printf '  %-16s %5d listed %5d ran\n' "$program" "$listed" "$ran"
    total=$((total + listed))
    total_ran=$((total_ran + ran))
    if [ "$open" -gt 0 ]; then
      failed=$((failed + 1))
      problems+=("  NO COMPLETE RECORD: $program: $open of its $processes process(es) never reached the end of their tests (an exit inside a test, or a record it could not write: its output says which)")
    fi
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
  problems+=("  $why: $program $rest")
done <<<"$summary"
printf '  %-16s %5d listed %5d ran\n' "all" "$total" "$total_ran"
for program in $(printf '%s\n' "${!built[@]}" | sort); do
  if [ -z "${recorded[$program]:-}" ]; then
    failed=$((failed + 1))
    problems+=("  NO RECORD: $program: built, but it recorded no run in $folder")
  fi
done
if [ "${#problems[@]}" -gt 0 ]; then
  printf '%s\n' "${problems[@]}"
fi
if [ "$failed" -gt 0 ]; then
  echo "test-counts: $failed program(s) or test(s) left out of the run ($preset); scripts/test-counts.sh lists the few that may be" >&2
  exit 1
fi
