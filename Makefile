# The way in. CMake does the building; tools/require sees to the Debian packages.

PREFIX ?= /usr/local
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_RUNS ?= 1000
FUZZ_SEED ?= 1
DATA ?=
WERROR ?= $(if $(CI),ON,OFF)

BUILD_PACKAGES := g++ cmake ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libgmock-dev
CONFIGURE := cmake -S . -G Ninja --log-level=WARNING -DKEZ_WERROR=$(WERROR) \
             -DCMAKE_INSTALL_PREFIX=$(PREFIX)
BUILD := cmake --build
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS) --test-dir

.PHONY: all demo test sanitize fuzz lint format bench install clean
.NOTPARALLEL:

all:
	@tools/require $(BUILD_PACKAGES)
	$(CONFIGURE) -B build
	$(BUILD) build -j $(JOBS) --target kez kez-xterm

demo: all
	@rm -rf build/demo && mkdir build/demo && cp examples/*.rwl build/demo
	cd build/demo && ../kez <../../examples/dialogues/zen.txt >zen-screen.txt
	cd build/demo && ../kez <../../examples/dialogues/crn.txt >crn-screen.txt
	@echo && sed -n '/Seq  Ident/,/\*R\*/{p;/\*R\*/{n;p;}}' build/demo/zen-screen.txt
	@echo && grep 'chronology spans' build/demo/crn-screen.txt
	@printf '%s\n' '' 'Open these files in build/demo:' \
	  '  exzen.out   the dating check: Part 5 flags the misdated series, Part 8 dates the beam' \
	  '  excrn.out   the report on the chronologies' \
	  '  excrn.dat   the standard and the residual chronology'

test:
	@tools/require $(TEST_PACKAGES)
	$(CONFIGURE) -B build
	$(BUILD) build -j $(JOBS) --target kez_tests
	$(CTEST) build

sanitize:
	@tools/require $(TEST_PACKAGES)
	$(CONFIGURE) -B build-sanitize -DKEZ_SANITIZE=ON
	$(BUILD) build-sanitize -j $(JOBS) --target kez_tests
	$(CTEST) build-sanitize

fuzz:
	@tools/require $(BUILD_PACKAGES) clang libclang-rt-dev
	$(CONFIGURE) -B build
	$(CONFIGURE) -B build-sanitize -DKEZ_SANITIZE=ON
	$(CONFIGURE) -B build-fuzz -DKEZ_SANITIZE=ON -DKEZ_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	$(BUILD) build -j $(JOBS) --target spoil_dialogues
	$(BUILD) build-sanitize -j $(JOBS) --target kez
	$(BUILD) build-fuzz -j $(JOBS) --target format_fuzzer reader_fuzzer
	JOBS=$(JOBS) fuzz/run $(FUZZ_RUNS) $(FUZZ_SEED)

lint:
	@tools/require $(BUILD_PACKAGES) clang-format clang-tidy
	$(CONFIGURE) -B build
	JOBS=$(JOBS) tools/lint

format:
	@tools/require clang-format
	tools/lint --format

bench:
	@tools/require $(BUILD_PACKAGES) libbenchmark-dev gzip
	$(CONFIGURE) -B build
	$(BUILD) build -j $(JOBS) --target kez_bench
	KEZ_DATA=$(if $(DATA),$(abspath $(DATA))) build/bench/kez_bench

install: all
	$(BUILD) build -j $(JOBS) --target kez_installed
	DESTDIR="$(DESTDIR)" cmake --install build

clean:
	rm -rf build build-*/
