#!/usr/bin/env bash
# Fails, naming the lines, when a benchmark prints a ratio (a "%.2f" in a
# format text) without saying which way it is better ("lower is better",
# "higher is better"). Texts beginning with "#" are notes, not results.
# With a folder argument, checks that folder instead of bench/ (for the
# script's own test).
set -uo pipefail
cd "$(dirname "$0")/.."
Dir="${1:-bench}"
Status=0
for File in "$Dir"/*.cpp "$Dir"/*.h; do
  [ -e "$File" ] || continue
  while IFS= read -r Line; do
    Number="${Line%%:*}"
    Format=$(grep -oE '"[^"]*%\.2f[^"]*"' <<<"${Line#*:}" | head -n 1)
    case "$Format" in
    '"#'*) continue ;;
    esac
    if ! grep -qE '(lower|higher) is better' <<<"$Format"; then
      echo "$File:$Number: a ratio without which way is better: $Format"
      Status=1
    fi
  done < <(grep -nE '"[^"]*%\.2f[^"]*"' "$File")
done
exit $Status
