#!/usr/bin/env bash
# The main program: zelmar-designer in a window when a display is set;
# otherwise the designer's pictures (its window, the start form in design
# and running) and the showcase's drawn headless into <build>/demo/, and
# the paths of the pictures printed.
set -euo pipefail
build=${1:-build-demo}
designer="$build/apps/designer/zelmar-designer"
if [[ -n "${DISPLAY:-}" ]]; then
  echo "zelmar-designer on $DISPLAY (close the window or choose File > Exit to end)"
  exec "$designer"
fi
out="$build/demo"
echo "No display (DISPLAY is not set): the forms are drawn into $out/"
"$designer" --render "$out"
"$designer" --showcase --render "$out"
