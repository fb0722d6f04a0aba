#!/usr/bin/env bash
# Fails, naming the lines, when
#   - a file under platform/window/detail/ includes a header of
#     platform/window itself other than the type and constant headers: the
#     stores in detail/ sit below the public faces, and behaviour that
#     calls up into them lives beside them instead;
#   - a file outside platform/window (tests aside) includes a header of
#     platform/window/detail/: the stores are the window layer's own, and a
#     host reads them through WindowHost.h.
# With a folder argument, checks that folder as detail/ instead; with
# --outside and a folder, checks that folder as the tree outside (both for
# the script's tests).
set -uo pipefail
cd "$(dirname "$0")/.."
Status=0

# The included path of each include line of a file, as "line:path".
Includes() {
  grep -nE '^[[:space:]]*#[[:space:]]*include' "$1" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1:\2/'
}

CheckDetail() {
  local Dir="$1" Allowed='^(WinTypes|Messages|Styles)\.h$' File Line Number Path
  for File in "$Dir"/*.h "$Dir"/*.cpp; do
    [ -e "$File" ] || continue
    while IFS= read -r Line; do
      Number="${Line%%:*}"
      Path="${Line#*:}"
      case "$Path" in
        platform/window/detail/*) continue ;;
        platform/window/*/*) ;; # another folder of the window layer: native/ sits above too
        platform/window/*) [[ "$(basename "$Path")" =~ $Allowed ]] && continue ;;
        ../*) ;;
        *) continue ;;
      esac
      echo "$File:$Number: includes $Path"
      Status=1
    done < <(Includes "$File")
  done
}

CheckOutside() {
  local Root="$1" File Line Number Path
  while IFS= read -r File; do
    while IFS= read -r Line; do
      Number="${Line%%:*}"
      Path="${Line#*:}"
      case "$Path" in
        platform/window/detail/* | */window/detail/*) ;;
        *) continue ;;
      esac
      echo "$File:$Number: includes $Path from outside platform/window"
      Status=1
    done < <(Includes "$File")
  done < <(find "$Root" \( -path "$Root/platform/window" -o -path "$Root/tests" -o -path "$Root/build*" \
    -o -path "$Root/.git" \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
}

if [ "${1:-}" = "--outside" ]; then
  CheckOutside "${2:?a folder}"
elif [ -n "${1:-}" ]; then
  CheckDetail "$1"
else
  CheckDetail platform/window/detail
  CheckOutside .
fi
exit $Status
