# The way in. CMake does the building; tools/require sees to the Debian packages.

PREFIX ?= /usr/local
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
WERROR ?= $(if $(CI),ON,OFF)

BUILD_PACKAGES := g++ cmake ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libgmock-dev
CONFIGURE := cmake -S . -G Ninja --log-level=WARNING -DKEZ_WERROR=$(WERROR) \
             -DCMAKE_INSTALL_PREFIX=$(PREFIX)
BUILD := cmake --build
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS) --test-dir

.PHONY: all test sanitize lint format bench install clean
.NOTPARALLEL:

all:
	@tools/require $(BUILD_PACKAGES)
	$(CONFIGURE) -B build
	$(BUILD) build -j $(JOBS) --target kez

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
	build/kez_bench

install: all
	$(BUILD) build -j $(JOBS) --target kez_installed
	DESTDIR="$(DESTDIR)" cmake --install build

clean:
	rm -rf build build-*/
