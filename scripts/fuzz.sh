#!/usr/bin/env bash
# Runs every libFuzzer target of a build for SECONDS each: fuzz.sh BUILD SECONDS
# A target NAME_fuzz starts from a copy of fuzz/corpus/NAME, so the
# committed corpus only grows by hand (add a reproducer when a run finds
# one). Crash inputs are written to fuzz/artifacts/. Fails on any finding.
set -euo pipefail
build=${1:?usage: fuzz.sh BUILD SECONDS}
seconds=${2:?usage: fuzz.sh BUILD SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$root/fuzz/artifacts"
mkdir -p "$artifacts"

mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -executable -name '*_fuzz' | sort)
[[ ${#targets[@]} -gt 0 ]] || { echo "fuzz.sh: no fuzz targets in $build/fuzz" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  corpus="$work/$name"
  mkdir -p "$corpus"
  [[ -d "$root/fuzz/corpus/$name" ]] && cp -r "$root/fuzz/corpus/$name/." "$corpus/"
  options=(-max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=2048
           -artifact_prefix="$artifacts/$name-" -print_final_stats=1)
  [[ -f "$root/fuzz/$name.dict" ]] && options+=(-dict="$root/fuzz/$name.dict")
  echo "== $name for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$target" "${options[@]}" "$corpus"; then
    echo "fuzz.sh: $name found a problem; see $artifacts" >&2
    status=1
  fi
done
exit $status
