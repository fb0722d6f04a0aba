#!/usr/bin/env bash
# Runs every benchmark program of a build: bench.sh BUILD
# Each prints its own ratios against the peers it measures side by side.
set -euo pipefail
build=${1:?usage: bench.sh BUILD}
dir="$build/bench"
[[ -d "$dir" ]] || { echo "bench.sh: no $dir (configured with ZELMAR_BENCH=OFF?)" >&2; exit 1; }

mapfile -t programs < <(find "$dir" -maxdepth 1 -type f -executable | sort)
[[ ${#programs[@]} -gt 0 ]] || { echo "bench.sh: no benchmark programs in $dir" >&2; exit 1; }

status=0
for program in "${programs[@]}"; do
  echo "== $(basename "$program")"
  "$program" || { echo "bench.sh: $(basename "$program") failed" >&2; status=1; }
done
exit $status
