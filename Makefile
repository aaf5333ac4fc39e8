# Entry points for a fresh Debian 12 machine: `make run`, `make test` and `make package`;
# `make windows` and `make test-windows` for the Windows build.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
JOBS ?= $(shell nproc)

.PHONY: all deps build run test package fuzz bench clean windows test-windows

FUZZ_SECONDS ?= 60

all: build

deps:
	./scripts/install-deps.sh
	./scripts/install-browser-deps.sh $(BUILD_DIR)

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	$(BUILD_DIR)/bin/tavrona-lexima

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) ./scripts/run-sanitized-tests.sh
	./scripts/run-fuzzers.sh 30

# The Debian package: $(BUILD_DIR)/tavrona-lexima_VERSION_ARCH.deb, for
# `sudo apt-get install ./$(BUILD_DIR)/tavrona-lexima_*.deb`.
package: deps build
	cd $(BUILD_DIR) && cpack -G DEB

# The benchmarks, in release, each figure beside its baseline as a ratio.
bench: deps
	./scripts/run-bench.sh build-bench

# Each reader fuzzed for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
fuzz: deps
	./scripts/run-fuzzers.sh $(FUZZ_SECONDS)

# The Windows programs, installer and portable zip, cross-built; Qt for
# Windows is built on first use and kept in ~/.cache/tavrona-lexima.
windows:
	JOBS=$(JOBS) ./scripts/build-windows.sh $(WINDOWS_BUILD_DIR)

# The Windows build tested under Wine, its pages against the Linux ones.
test-windows: deps build windows
	./scripts/test-windows.sh $(WINDOWS_BUILD_DIR) $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR) build-sanitized
