# Holdout: every entry point first installs what is missing, then builds.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
ARM64_BUILD ?= build-arm64
ARM64_CI_BUILD ?= build-arm64-ci
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

# (the arm64 targets are at the end)
.PHONY: setup build build-asan build-bench build-fuzz play test test-fast test-asan fuzz bench campaign screenshots clean

setup:
	@bash scripts/setup.sh

# The release build keeps its asserts: the first test pass runs on it. It links each program
# without link-time optimisation, which would cost every test binary a whole-program link, and
# keeps line tables only (-g1: backtraces name files and lines; full debug information would
# double the compile time); the benchmarks build their own optimised tree (build-bench).
LINE_TABLES := -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
# The test builds compile their files in batches of 16 (unity builds): the sanitizer build's
# processor time falls from about 3200 s to 1300 s, the whole of make test from about 7500 s to
# 4400 s. A name two files of a batch both define without linkage fails the batch's compile, so
# such names stay unique within a library (docs/cpp-subset.md).
UNITY := -DHOLDOUT_UNITY_BATCH=16
build: setup
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDOUT_ASSERTS=ON -DHOLDOUT_LTO=OFF $(LINE_TABLES) $(UNITY) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The sanitizer build at -O1, as the sanitizers advise: its tests run about twice as fast as at
# -O0 for the same compile time, and its reports keep their files and lines.
build-asan: setup
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
		-DHOLDOUT_SANITIZE=ON -DHOLDOUT_BUILD_BENCH=OFF $(UNITY) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzz targets of tests/fuzz (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer),
# in a build folder of their own that builds nothing else.
build-fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DHOLDOUT_FUZZ=ON -DHOLDOUT_SANITIZE=ON -DHOLDOUT_ASSERTS=ON -DHOLDOUT_LTO=OFF -DHOLDOUT_WERROR=OFF -DHOLDOUT_BUILD_TESTS=OFF -DHOLDOUT_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target holdout_fuzz

# Each fuzz target for FUZZ_SECONDS, as many at once as there are cores; make fuzz FUZZ_SECONDS=300.
fuzz: build-fuzz
	@bash scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# The game against a payment sandbox of its own (scripts/play.sh); make play ARGS="--scene 1".
play: build
	@bash scripts/play.sh $(BUILD) $(ARGS)

# The whole suite, then again under AddressSanitizer + UndefinedBehaviorSanitizer, then the fuzz
# targets, then the arm64 build's core, physics, towers and network-message share under emulation.
# The run needs about 3800 s of processor time, some 32 minutes on a 2-core machine; with the
# whole arm64 suite (test-arm64) instead it measured 4700-5600 s, too close to 45 minutes.
test: test-fast test-asan fuzz test-arm64-ci

test-fast: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Benchmarks measure the release build as it ships: without asserts, and without the tests.
build-bench: setup
	@cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDOUT_ASSERTS=OFF -DHOLDOUT_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)

bench: build-bench
	@bash scripts/bench.sh $(BENCH_BUILD)

# Every level on Easy, Medium and Hard played by the campaign bot: the balance table, the towers
# each level needs, and whether the campaign keeps its promises (it fails when one is broken).
campaign: build
	@$(BUILD)/tools/campaign/holdout-campaign --towers --check --jobs $(JOBS)

# The README's screenshots: the game in a window on a virtual display, saved under docs/screenshots/.
screenshots: build
	@bash scripts/screenshots.sh $(BUILD)

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)

# The aarch64 cross build (arm64-v8a, the phones' ABI) from Debian's cross compilers and the arm64
# libraries through multiarch; its tests run under qemu-user. Its own set-up step, so that a plain
# build never pulls arm64 packages.
.PHONY: setup-arm64 cross-arm64 test-arm64 test-arm64-ci
ARM64_CONFIGURE = cmake -S . -B $(1) $(CMAKE_GEN) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake \
	-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDOUT_ASSERTS=ON -DHOLDOUT_LTO=OFF -DHOLDOUT_BUILD_BENCH=OFF $(LINE_TABLES) $(UNITY) >/dev/null
# Tests that need a window on a display, or that start the desktop game from a shell script.
ARM64_SKIPPED = screen|desktop
empty :=
space := $(empty) $(empty)
# The CI's share of it, what a 2-core machine can add to the run: the engine core, physics, towers
# and the network clients' messages (their exchanges with the sandbox stay with the desktop tests).
ARM64_CI_TESTS = test_platform_core test_platform_physics test_towers test_net_config test_net_common \
	test_net_gameserver test_net_paycenter

setup-arm64:
	@bash scripts/setup-arm64.sh

cross-arm64: setup-arm64
	@$(call ARM64_CONFIGURE,$(ARM64_BUILD))
	@cmake --build $(ARM64_BUILD) -j $(JOBS)

test-arm64: cross-arm64
	@echo "test-arm64: skipped under emulation: $$(cd $(ARM64_BUILD) && ctest -N -L '^($(ARM64_SKIPPED))$$' | sed -n 's/^Total Tests: //p') tests that need a display or the desktop game (labels $(ARM64_SKIPPED))"
	@cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS) -LE '^($(ARM64_SKIPPED))$$'

test-arm64-ci: setup-arm64
	@$(call ARM64_CONFIGURE,$(ARM64_CI_BUILD))
	@cmake --build $(ARM64_CI_BUILD) -j $(JOBS) --target $(ARM64_CI_TESTS)
	@echo "test-arm64-ci: only $(ARM64_CI_TESTS) under emulation"
	@cd $(ARM64_CI_BUILD) && ctest --output-on-failure -j $(JOBS) -L '^($(subst $(space),|,$(ARM64_CI_TESTS)))$$'
