# The two commands of the README:
#   make demo   installs what is missing, builds the two programs alone in
#               build-demo/ and runs the main one
#   make test   installs what is missing, builds everything twice (plain in
#               build/, with AddressSanitizer + UndefinedBehaviorSanitizer in
#               build-asan/), runs every test
# Each command has its own folders and states every setting it relies on, so
# neither finds the other's settings in its cache.
DEMO     ?= build-demo
BUILD    ?= build
ASAN     ?= build-asan
FUZZ     ?= build-fuzz
JOBS     ?= $(shell nproc)
FUZZTIME ?= 60

# The demo builds without warnings as errors, so a newer compiler's new
# warning cannot stop a user from running the program; the tests build with
# them. The demo builds its programs' targets only: no test, benchmark or
# fuzz target.
DEMO_FLAGS   = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMAR_WERROR=OFF -DZELMAR_SANITIZE=OFF \
               -DZELMAR_FUZZ=OFF -DZELMAR_BENCH=OFF
DEMO_TARGETS = zelmar-designer zcalc
PLAIN_FLAGS  = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMAR_WERROR=ON -DZELMAR_SANITIZE=OFF \
               -DZELMAR_FUZZ=OFF -DZELMAR_BENCH=ON
ASAN_FLAGS   = -DCMAKE_BUILD_TYPE=Debug -DZELMAR_WERROR=ON -DZELMAR_SANITIZE=ON \
               -DZELMAR_FUZZ=OFF -DZELMAR_BENCH=OFF
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps demo demo-build build test test-plain test-asan bench fuzz format clean

all: build

deps:
	@scripts/install-deps.sh

demo: deps
	@$(MAKE) --no-print-directory demo-build
	@scripts/demo.sh $(DEMO)

# The demo's build without the package check; style.BuildTreesApart reads
# its lines.
demo-build:
	cmake -S . -B $(DEMO) $(DEMO_FLAGS)
	cmake --build $(DEMO) -j$(JOBS) --target $(DEMO_TARGETS)

# The plain tree of the tests, which the benchmarks share.
build: deps
	cmake -S . -B $(BUILD) $(PLAIN_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

test: test-plain test-asan

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN) $(ASAN_FLAGS)
	cmake --build $(ASAN) -j$(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN) --output-on-failure -j$(JOBS)

bench: build
	@scripts/bench.sh $(BUILD)

# Runs every fuzz target for FUZZTIME seconds each (clang, libFuzzer).
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZELMAR_FUZZ=ON -DZELMAR_BENCH=OFF
	cmake --build $(FUZZ) -j$(JOBS) --target fuzz-all
	@scripts/fuzz.sh $(FUZZ) $(FUZZTIME)

# Rewrites every tracked C++ file by the project's .clang-format.
format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(DEMO) $(BUILD) $(ASAN) $(FUZZ)
