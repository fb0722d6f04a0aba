#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing. As root it
# installs them; otherwise it prints the exact command to run and fails.
set -euo pipefail

PACKAGES=(
  # toolchain and build
  g++ make cmake pkg-config git clang-format
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing: clang with its libFuzzer runtime
  clang libclang-rt-14-dev
  # peers the calculator benchmark measures against
  libfparser-dev libmuparser-dev
  # drawing: Cairo with fontconfig and FreeType, and the fonts it maps to
  libcairo2-dev libfontconfig-dev libfreetype-dev fonts-dejavu-core
  # data access: the embedded database under TSQLiteDataSet, the client
  # library under TPgDataSet and the server its tests start for themselves
  libsqlite3-dev libpq-dev postgresql
  # the X11 host, and a virtual display with real input for its tests
  libx11-dev libxfixes-dev xvfb xdotool xclip imagemagick
  # a window manager for the end-to-end tests, and xprop to read what it sees
  openbox x11-utils
  # the JSON library the designer's state dump is written with
  nlohmann-json3-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
