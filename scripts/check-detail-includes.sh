#!/usr/bin/env bash
# Fails, naming the lines, when a file under platform/window/detail/ includes
# a header of platform/window itself other than the type and constant
# headers: the stores in detail/ sit below the public faces, and behaviour
# that calls up into them lives beside them instead.
# With a folder argument, checks that folder instead (for the script's test).
set -uo pipefail
cd "$(dirname "$0")/.."
Dir="${1:-platform/window/detail}"
Allowed='^(WinTypes|Messages|Styles)\.h$'
Status=0
for File in "$Dir"/*.h "$Dir"/*.cpp; do
  [ -e "$File" ] || continue
  while IFS= read -r Line; do
    Number="${Line%%:*}"
    Text="${Line#*:}"
    # The included path, quoted or bracketed.
    Path="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$Text")"
    case "$Path" in
      platform/window/detail/*) continue ;;
      platform/window/*/*) ;; # another folder of the window layer: native/ sits above too
      platform/window/*) [[ "$(basename "$Path")" =~ $Allowed ]] && continue ;;
      ../*) ;;
      *) continue ;;
    esac
    echo "$File:$Number: includes $Path"
    Status=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$File")
done
exit $Status
