#!/usr/bin/env bash
# The count of a test run fails on every way a program or a test can go
# missing while ctest stays green. A small tree of three test folders (one
# of them the pilots), the list a build writes and the records its
# programs write are made for each case, and the count's verdict and the
# line that names what is missing are checked.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/tests/support" "$tree/tests/scripts"
cp "$root/scripts/test-counts.sh" "$tree/scripts/"
for name in alpha beta pilots; do
  mkdir "$tree/tests/$name"
  touch "$tree/tests/$name/Test.cpp"
done
touch "$tree/tests/support/Helper.cpp" "$tree/tests/scripts/check.sh"

# A process's record: its program's two tests, each "ran" or "listed", and
# the end line when it reached the end of its tests.
record() { # program.process first second ended|open
  local file="$work/records/$1"
  printf '%s One.First\n%s One.Second\n' "$2" "$3" >"$file"
  [ "$4" = open ] || echo ended >>"$file"
}

failures=0
# check NAME PRESET STATUS TEXT PROGRAMS... -- RECORDS...: the count of a
# run whose build made PROGRAMS and whose processes left RECORDS (each
# "program.process:first:second:ended|open") exits with STATUS and says TEXT.
check() {
  local name="$1" preset="$2" want="$3" text="$4"
  shift 4
  rm -rf "$work/build" "$work/records"
  mkdir "$work/build" "$work/records"
  printf '# The test programs this build made.\n' >"$work/build/test-programs.txt"
  while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    echo "$1" >>"$work/build/test-programs.txt"
    shift
  done
  [ "$#" -gt 0 ] && shift
  for entry; do
    IFS=: read -r file first second end <<<"$entry"
    record "$file" "$first" "$second" "$end"
  done
  local status=0 output
  output="$(bash "$tree/scripts/test-counts.sh" "$preset" "$work/records" "$work/build" 2>&1)" || status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$output"; then
    printf 'FAIL: %s: wanted status %d and "%s", got %d:\n%s\n' "$name" "$want" "$text" "$status" "$output" >&2
    failures=$((failures + 1))
  fi
}

all=(test_alpha test_beta test_pilots)
whole=(test_alpha.11:ran:listed:ended test_alpha.12:listed:ran:ended test_beta.21:ran:ran:ended
  test_pilots.31:ran:ran:ended)
check "every program whole" default 0 "test_alpha           2 listed     2 ran" "${all[@]}" -- "${whole[@]}"
check "the pilots left out under the sanitizers" asan 0 "not built, as allowed: tests/pilots" \
  test_alpha test_beta -- "${whole[@]:0:3}"
check "the pilots left out of the default build" default 1 "NOT BUILT: tests/pilots" \
  test_alpha test_beta -- "${whole[@]:0:3}"
check "a program left out of the build" asan 1 "NOT BUILT: tests/beta" \
  test_alpha -- "${whole[@]:0:2}"
check "a program that exited inside a test" default 1 "NO COMPLETE RECORD: test_beta: 1 of its 1" \
  "${all[@]}" -- "${whole[@]:0:2}" test_beta.21:listed:listed:open test_pilots.31:ran:ran:ended
# As the pilots' seeds run the same tests, each in a process of its own.
check "one of the processes running the same tests exited" default 1 "NO COMPLETE RECORD: test_pilots: 1 of its 2" \
  "${all[@]}" -- "${whole[@]}" test_pilots.32:listed:listed:open
check "a program that never ran" default 1 "NO RECORD: test_beta" \
  "${all[@]}" -- "${whole[@]:0:2}" test_pilots.31:ran:ran:ended
check "a skipped test" default 1 "NOT RUN: test_beta One.Second" \
  "${all[@]}" -- "${whole[@]:0:2}" test_beta.21:ran:listed:ended test_pilots.31:ran:ran:ended
rm "$work/build/test-programs.txt"
if bash "$tree/scripts/test-counts.sh" default "$work/records" "$work/build" >/dev/null 2>&1; then
  echo "FAIL: a build that wrote no list of programs passed" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "every case counted as it should be"
