#!/bin/sh
# Installs the build into a temporary prefix and builds examples/hello
# against it twice, with find_package(Zelmar) and with pkg-config, then
# runs both builds on a new SQLite file and checks what the form shows;
# then builds and runs the component guides' examples with pkg-config.
# Arguments: the build folder, the source folder, the C++ compiler and
# the flags every object of the build was compiled with (sanitizers).
set -eu
build="$1" source="$2" cxx="$3" flags="${4:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
libdir=$(sed -n "s/^libdir=\${prefix}\///p" "$build/zelmar.pc")
for f in "$libdir/libzelmar.so" "$libdir/libzelmar-core.so" "$libdir/cmake/Zelmar/ZelmarConfig.cmake" \
  "$libdir/cmake/Zelmar/ZelmarConfigVersion.cmake" "$libdir/pkgconfig/zelmar.pc" include/zelmar/unilist/UniList.h \
  include/zelmar/package/Package.h include/zelmar/platform/core/Packages.h include/zelmar/propctrl/PropListBox.h \
  include/zelmar/editors/Sed.h include/zelmar/calc/Calc.h; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

check() {
  out=$("$1" "$work/$2.db" --print)
  expected="records: 3
item: apple [x]
item: pear [x]
item: plum [x]
navigator: 1:3"
  if [ "$out" != "$expected" ]; then
    printf 'hello (%s) printed:\n%s\nexpected:\n%s\n' "$2" "$out" "$expected"
    exit 1
  fi
}

# find_package, with the version asked for.
cmake -S "$source/examples/hello" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/cmake" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
check "$work/cmake/hello" cmake

# pkg-config, with the version it reports.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion zelmar)" = "$(sed -n 's/^Version: //p' "$prefix/$libdir/pkgconfig/zelmar.pc")" ]
pkg-config --atleast-version=0.1 zelmar
# shellcheck disable=SC2046,SC2086
"$cxx" $flags "$source/examples/hello/main.cpp" $(pkg-config --cflags --libs zelmar sqlite3) -o "$work/hello-pc"
check "$work/hello-pc" pkgconfig

# The component guides' examples (tests/docs), which use every unit's
# headers, built against the installed package and run.
# shellcheck disable=SC2046,SC2086
"$cxx" $flags "$source"/tests/docs/*Example.cpp $(pkg-config --cflags --libs zelmar gtest_main) -o "$work/guides"
"$work/guides" >"$work/guides.log" 2>&1 || { cat "$work/guides.log"; exit 1; }
echo "the installed package builds and runs the example both ways"
