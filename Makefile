# The two commands of the README:
#   make demo   installs what is missing, builds, runs the main program
#   make test   installs what is missing, builds twice (plain and with
#               AddressSanitizer + UndefinedBehaviorSanitizer), runs every test
BUILD    ?= build
ASAN     ?= build-asan
FUZZ     ?= build-fuzz
JOBS     ?= $(shell nproc)
FUZZTIME ?= 60

.PHONY: all deps configure build demo test test-plain test-asan bench fuzz format clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

demo: build
	@scripts/demo.sh $(BUILD)

test: test-plain test-asan

# The tests build with warnings as errors; the demo build does not, so a
# newer compiler's new warning cannot stop a user from running the program.
test-plain: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMAR_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DZELMAR_SANITIZE=ON -DZELMAR_BENCH=OFF -DZELMAR_WERROR=ON
	cmake --build $(ASAN) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j$(JOBS)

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
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
