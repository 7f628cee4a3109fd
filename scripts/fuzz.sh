#!/usr/bin/env bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET SECONDS
# (TARGET is the name of a file in fuzz/, without ".cpp"). The target is built
# with the asan preset (clang, libFuzzer, AddressSanitizer, UBSan); its corpus
# starts from the files of the generated data folder (build/data) that the target's
# "Seeds:" line names (file patterns, or "paths" for the folder's file names),
# from every input kept in fuzz/regressions/TARGET, and from what the target
# itself writes into the corpus when it starts (pilots, which the data folder lacks).
# Those kept inputs are replayed first. An input that makes the target fail is
# written to fuzz/regressions/TARGET: fix the fault, then commit the input so
# that every later run replays it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [ "$#" -ne 2 ]; then
  echo "usage: $0 TARGET SECONDS   (targets: $(cd fuzz && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||' | tr '\n' ' '))" >&2
  exit 2
fi
target="$1"
seconds="$2"
source="fuzz/$target.cpp"
if [ ! -f "$source" ]; then
  echo "fuzz.sh: no fuzz target $target ($source)" >&2
  exit 2
fi

# The seeds come from the default build's generated data folder.
if [ ! -d build/data ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target content >/dev/null
fi
# scripts/test.sh builds every target first and then runs several at once,
# which must not reconfigure one build tree side by side.
if [ -z "${ZEP_FUZZ_BUILT:-}" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan --target "$target" >/dev/null
fi

binary="$root/build-asan/fuzz/$target"
read -r -a seeds <<<"$(sed -n 's|^// Seeds: *||p' "$source" | head -n 1)"
read -r -a options <<<"$(sed -n 's|^// Options: *||p' "$source" | head -n 1)"
# Absolute: a target may change its working folder.
corpus="$root/build-asan/corpus/$target"
kept="$root/fuzz/regressions/$target"
mkdir -p "$corpus" "$kept"
for pattern in "${seeds[@]}"; do
  if [ "$pattern" = "paths" ]; then
    # The data folder's file names, written the way the game writes them.
    while IFS= read -r name; do
      printf '%s' "$name" | tr '/' '\\' >"$corpus/seed-$(printf '%s' "$name" | sha1sum | cut -c1-16)"
    done < <(cd build/data && find . -mindepth 1 | sed 's|^\./||')
    continue
  fi
  while IFS= read -r -d '' file; do
    cp "$file" "$corpus/seed-$(sha1sum <"$file" | cut -c1-16)"
  done < <(find build/data -type f -iname "$pattern" -print0)
done

export SDL_AUDIODRIVER=dummy
# The sanitizers' options, from their one list.
while IFS= read -r line; do
  export "${line//@SOURCE_DIR@/$root}"
done < <(grep -E '^[A-Z]+_OPTIONS=' "$root/tests/sanitizer.options")

mapfile -t regressions < <(find "$kept" -type f ! -name '.*' | sort)
log="$root/build-asan/$target.log"
if [ "${#regressions[@]}" -gt 0 ]; then
  echo "== $target: replaying ${#regressions[@]} kept input(s)"
  "$binary" "${options[@]}" "${regressions[@]}" >"$log" 2>&1 || {
    tail -n 60 "$log" >&2
    echo "fuzz.sh: $target fails on a kept input" >&2
    exit 1
  }
fi
echo "== $target: fuzzing for $seconds s"
"$binary" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$kept/" "$corpus" "$kept" >"$log" 2>&1 || {
  tail -n 60 "$log" >&2
  echo "fuzz.sh: $target found a fault; its input is in $kept/" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units' "$log" | sed "s|^|$target: |" || true
