#!/usr/bin/env bash
# Fails on any #include that crosses the layering. One include root lets every
# file name every header, so the build, which refuses a call that runs up
# (each folder's library links only those below it), cannot stop an include
# that is only read (a constant, an inline function, a type) or SDL in game
# code; this check can. Layers look down only:
#   platform <- engine <- world <- frontend <- app
# and so do the engine's and the world's own folders (floor below).
# The file-format library (formats/) includes only itself and the system's
# headers; every other folder may include it. The generator includes its own
# folder and, of the platform layer, only the font-face lookup; the editors
# only their own folder. A library's headers belong to the folders that use
# it: SDL, OpenGL, Xlib and FluidSynth to platform/, FreeType to platform/ and
# the generator's text art, fontconfig to the face lookup alone, wxWidgets to
# the editors; any other header that is not the system's (OpenAL, the test
# frameworks) is refused, and so is a path with a "." or ".." in it. Every
# file of a folder is read, whatever its name ends with (a .hpp header too).
# tests/, bench/ and fuzz/ are not checked: they reach every layer, and their
# build links what they use. tests/scripts/check-layers.sh plants an include
# of each kind refused here and sees each refused.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# The engine's and the world's folders by floor, bottom to top: a file there
# includes from its own folder and those on lower floors, never from one above
# or beside it (draw and sound share a floor).
declare -A floor=(
  [engine/base]=1 [engine/draw]=2 [engine/sound]=2 [engine/input]=3 [engine/widgets]=4 [engine/shell]=5
  [world/space]=1 [world/parts]=2 [world/weapons]=3 [world/ships]=4 [world/hud]=5 [world/campaign]=6 [world/modes]=7
)

# The folders each folder may include from, besides formats/.
declare -A allowed=(
  [formats]=""
  [platform]="platform"
  [engine]="platform engine"
  [world]="platform engine world"
  [frontend]="platform engine world frontend"
  [app]="platform engine world frontend app"
  [content]="platform content"
  [leveledit]="leveledit"
  [fileedit]="fileedit"
)

# The system's headers: the C++ library's, and the C and POSIX ones in use.
system='^<([a-z_]+|sys/[a-z_]+\.h|(dirent|dlfcn|fcntl|link|malloc|strings|time|unistd)\.h)>$'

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
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      # A "." or ".." would name a folder other than the one the rules read.
      if [[ /$target/ == */./* || /$target/ == */../* ]]; then
        fail "$where" "\"$target\": name a header from the root, without . or .."
        continue
      fi
      if [[ $target != */* ]]; then
        [ -e "${file%/*}/$target" ] || fail "$where" "\"$target\" is not beside the file"
        continue
      fi
      top=${target%%/*}
      if [[ " formats ${allowed[$folder]} " != *" $top "* ]]; then
        fail "$where" "$folder/ may not include \"$target\""
      elif [ "$top" = engine ] || [ "$top" = world ]; then
        sub=${target#*/} own=${file#*/}
        sub=$top/${sub%%/*} own=$folder/${own%%/*}
        if [ -z "${floor[$sub]:-}" ]; then
          fail "$where" "\"$target\" is in none of the $top's folders"
        elif [ "$folder" = "$top" ] && [ "$sub" != "$own" ] && [ "${floor[$sub]}" -ge "${floor[$own]:-0}" ]; then
          [ "${floor[$sub]}" -gt "${floor[$own]:-0}" ] && side="above" || side="beside"
          fail "$where" "$own/ may not include \"$target\" from $side it"
        fi
      elif [ "$folder" = content ] && [ "$top" = platform ] && [ "$target" != platform/FaceLookup.h ]; then
        fail "$where" "content/ may include only the face lookup of platform/"
      elif [ "$target" = "platform/GL.h" ] && [[ $folder != platform && $folder != engine && $folder != world && $folder != frontend ]]; then
        fail "$where" "only the layers that draw include \"$target\""
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*(\<[^\>]+\>|[A-Z_0-9]+_H) ]]; then
      target=${BASH_REMATCH[1]}
      case "$target" in
        \<SDL*|\<GL/*|\<X11/*|\<fluidsynth.h\>) users="platform" ;;
        \<ft2build.h\>|FT_*_H|\<freetype/*) users="platform content" ;;
        \<fontconfig/*) users="platform/FaceLookup.cpp platform/FaceLookup.h" ;;
        \<wx/*) users="leveledit fileedit" ;;
        *)
          [[ $target =~ $system ]] || fail "$where" "$target is no system header nor of a library $folder/ uses"
          continue ;;
      esac
      [[ " $users " == *" $folder "* || " $users " == *" $file "* ]] || fail "$where" "$target belongs to $users only"
    fi
  done < <(grep -rHnI '^[[:space:]]*#[[:space:]]*include' "$folder" || true)
done

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures include(s) cross the layering" >&2
  exit 1
fi
echo "check-layers: every include keeps to its layer"
