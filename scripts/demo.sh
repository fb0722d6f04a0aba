#!/usr/bin/env bash
# The main job: until the designer exists, the calculator on a few samples.
set -euo pipefail
build=${1:-build}
zcalc="$build/apps/zcalc/zcalc"
samples=("1+2" "pi" "2+3*4" "x = 2*pi; sin(x/4)" "0x1F | 0b101" "50 %% 20" "-7 % 3")
for e in "${samples[@]}"; do
  printf '%-22s = ' "$e"
  "$zcalc" -- "$e"
done
printf '%-22s = ' "--dms 3*pi/4"
"$zcalc" --dms "3*pi/4"
