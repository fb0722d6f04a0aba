#!/usr/bin/env bash
# Test names are the same in every build: check-test-names.sh TREE [PROGRAM...]
# Fails when a CTest name of the build folder TREE, or a test in the listing
# of a GoogleTest PROGRAM (by default every one TREE runs), shows its
# parameter as a byte dump ("GetParam() = 48-byte object <...>"): the bytes
# hold pointers, so the same test reads differently from build to build, and
# a failure names nothing a person can read. The cure is a PrintTo for the
# parameter's type (and a name generator for the suite).
set -euo pipefail
tree=${1:?usage: check-test-names.sh TREE [PROGRAM...]}
shift
status=0

names=$(ctest --test-dir "$tree" -N)
dumps=$(grep -- '-byte object' <<<"$names" || true)
if [[ -n "$dumps" ]]; then
  echo "check-test-names.sh: CTest names in $tree with a byte dump:"
  echo "$dumps"
  status=1
fi

programs=("$@")
if [[ ${#programs[@]} -eq 0 ]]; then
  # A test found by gtest_discover_tests runs "PROGRAM --gtest_filter=...".
  mapfile -t programs < <(ctest --test-dir "$tree" --show-only=json-v1 |
    awk '/"command" :/ {at = NR} NR == at + 2 {program = $0}
         NR == at + 3 && /"--gtest_filter=/ {print program}' |
    sed -E 's/^ *"//; s/",?$//' | sort -u)
  [[ ${#programs[@]} -gt 0 ]] || { echo "check-test-names.sh: no GoogleTest program in $tree"; exit 1; }
fi

for program in "${programs[@]}"; do
  listing=$("$program" --gtest_list_tests) || { echo "check-test-names.sh: $program cannot list its tests"; status=1; continue; }
  dumps=$(awk '/^[^ ]/ {suite = $1} /-byte object/ {sub(/^ +/, ""); print suite $0}' <<<"$listing")
  if [[ -n "$dumps" ]]; then
    echo "check-test-names.sh: $(basename "$program") shows parameters as bytes (give the type a PrintTo):"
    echo "$dumps"
    status=1
  fi
done
exit $status
