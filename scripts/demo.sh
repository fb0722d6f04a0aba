#!/usr/bin/env bash
# The main program: zelmar-designer in a window when a display is set;
# otherwise its forms drawn headless into <build>/demo/, and the paths of
# the pictures printed.
set -euo pipefail
build=${1:-build-demo}
designer="$build/apps/designer/zelmar-designer"
if [[ -n "${DISPLAY:-}" ]]; then
  echo "zelmar-designer on $DISPLAY (close the window or press Ctrl+Q to end)"
  exec "$designer"
fi
out="$build/demo"
echo "No display (DISPLAY is not set): the forms are drawn into $out/"
"$designer" --render "$out"
