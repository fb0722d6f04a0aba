#!/usr/bin/env bash
# Fails, naming the places, when a tracked C++ file differs from what the
# project's .clang-format makes of it. `make format` rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.h' '*.cpp' | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror
