#!/usr/bin/env bash
# The demo's and the tests' build trees stay apart: check-build-trees.sh [TARGETS]
# - `make demo` and `make test` name no build folder in common, and each of
#   their configure lines states every setting, so none comes from a cache
#   the other command left;
# - the demo's tree, configured by the Makefile's own line into a scratch
#   folder, builds nothing of tests/, bench/ or fuzz/ for the targets the
#   Makefile builds there (or for TARGETS, which shows the check can fail).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
settings=(CMAKE_BUILD_TYPE ZELMAR_WERROR ZELMAR_SANITIZE ZELMAR_FUZZ ZELMAR_BENCH)

fail() { echo "check-build-trees.sh: $*" >&2; exit 1; }
# The Makefile's own defaults, whatever make or shell runs this.
unset MAKEFLAGS MFLAGS MAKELEVEL DEMO BUILD ASAN FUZZ JOBS
dry() { make -n -s --no-print-directory -C "$root" "$@"; }
folders() { grep -oE '(-B|--build|--test-dir|scripts/demo\.sh) [^ ]+' | awk '{print $2}' | sort -u; }
configures() { grep -E '^cmake -S ' || fail "no configure line in: $1"; }

demo=$(dry demo)
tests=$(dry test)
demo_folders=$(folders <<<"$demo")
test_folders=$(folders <<<"$tests")
[[ -n "$demo_folders" && -n "$test_folders" ]] || fail "no build folder found in make -n demo / test"
common=$(comm -12 <(echo "$demo_folders") <(echo "$test_folders"))
[[ -z "$common" ]] || fail "make demo and make test both use: $common"

demo_configures=$(configures "make demo" <<<"$demo")
test_configures=$(configures "make test" <<<"$tests")
while read -r line; do
  for s in "${settings[@]}"; do
    [[ "$line" == *" -D$s="* ]] || fail "does not state $s: $line"
  done
done <<<"$demo_configures"$'\n'"$test_configures"
grep -q -- '-DZELMAR_WERROR=OFF' <<<"$demo_configures" || fail "make demo builds with -Werror"
! grep -q -- '-DZELMAR_WERROR=OFF' <<<"$test_configures" || fail "make test builds without -Werror"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree="$scratch/demo"
lines=$(dry demo-build DEMO="$tree" JOBS=1)
configure=$(configures "make demo-build" <<<"$lines")
build=$(grep -E '^cmake --build ' <<<"$lines") || fail "no build line in: $lines"
targets=${1:-$(sed -n 's/.*--target //p' <<<"$build")}
[[ -n "$targets" ]] || fail "the demo builds every target: $build"

mkdir -p "$tree/.cmake/api/v1/query"
touch "$tree/.cmake/api/v1/query/codemodel-v2"
(cd "$root" && eval "$configure") >"$scratch/configure.log" 2>&1 || {
  cat "$scratch/configure.log" >&2
  fail "the demo's configure failed: $configure"
}
closure=$(cmake -DTREE="$tree" -DTARGETS="${targets// /;}" -P "$root/scripts/target-closure.cmake" 2>&1) ||
  fail "$closure"
echo "building $targets in the demo's tree builds:"
echo "$closure"
outside=$(grep -E '^(tests|bench|fuzz)(/| )' <<<"$closure" || true)
[[ -z "$outside" ]] || fail "building $targets builds $(paste -sd, <<<"$outside")"
[[ -n "${1:-}" ]] || grep -q ' zelmar-designer$' <<<"$closure" || fail "the demo does not build zelmar-designer"
