#!/usr/bin/env bash
# Fails on any #include that crosses the layering. One include root lets every
# file name every header, so the build alone cannot stop an upward include or
# SDL in game code; this check can. Layers look down only:
#   platform <- engine <- world <- frontend <- app
# The file-format library (cmake/Formats.cmake) includes only itself; the
# generator and the editors include only it and their own folder. SDL,
# FreeType, fontconfig and the system's OpenGL headers belong to platform/
# (FreeType also to the generator's text art, fontconfig to the face lookup),
# wxWidgets to the editors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# The library's files, and the headers that go with them.
mapfile -t format_sources < <(sed -n 's/^[[:space:]]*\([a-z]*\/[A-Za-z0-9_]*\.cpp\)[[:space:]]*$/\1/p' cmake/Formats.cmake)
declare -A is_format=()
for f in "${format_sources[@]}"; do
  is_format["$f"]=1
  is_format["${f%.cpp}.h"]=1
done

# The folders each folder may include from.
declare -A allowed=(
  [platform]="platform"
  [engine]="platform engine"
  [world]="platform engine world"
  [frontend]="platform engine world frontend"
  [app]="platform engine world frontend app"
  [content]="content"
  [leveledit]="leveledit"
  [fileedit]="fileedit"
)

failures=0
fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  # One grep per folder: a process per file made this check slower than the
  # build's own checks.
  while IFS= read -r line; do
    file=${line%%:*}
    line=${line#*:}
    number=${line%%:*}
    text=${line#*:}
    where="$file:$number"
    format_file=${is_format[$file]:-}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      if [[ $target != */* ]]; then
        [ -e "${file%/*}/$target" ] || fail "$where" "\"$target\" is not beside the file"
        continue
      fi
      if [ -n "$format_file" ]; then
        [ -n "${is_format[$target]:-}" ] || fail "$where" "the file-format library includes \"$target\", which is outside it"
        continue
      fi
      top=${target%%/*}
      if [ -n "${is_format[$target]:-}" ]; then
        continue
      fi
      if [[ " ${allowed[$folder]} " != *" $top "* ]]; then
        fail "$where" "$folder/ may not include \"$target\""
      elif [ "$target" = "platform/GL.h" ] && [[ $folder != platform && $folder != engine && $folder != world && $folder != frontend ]]; then
        fail "$where" "only the layers that draw include \"$target\""
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*(\<[^\>]+\>|[A-Z_0-9]+_H) ]]; then
      target=${BASH_REMATCH[1]}
      case "$target" in
        \<SDL*|\<GL/*|\<GL\>)
          [ "$folder" = platform ] && [ -z "$format_file" ] || fail "$where" "$target outside the platform layer" ;;
        \<ft2build.h\>|FT_*_H|\<freetype/*)
          { [ "$folder" = platform ] && [ -z "$format_file" ]; } || [ "$folder" = content ] || fail "$where" "FreeType outside the platform layer" ;;
        \<fontconfig/*)
          [ "$file" = platform/FaceLookup.cpp ] || [ "$file" = platform/FaceLookup.h ] || fail "$where" "fontconfig outside the one face lookup" ;;
        \<wx/*)
          [ "$folder" = leveledit ] || [ "$folder" = fileedit ] || fail "$where" "wxWidgets outside the editors" ;;
      esac
    fi
  done < <(grep -rHn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$folder" || true)
done

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures include(s) cross the layering" >&2
  exit 1
fi
echo "check-layers: every include keeps to its layer"
