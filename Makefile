# Front door of the build; every target installs what is missing first.
JOBS ?= $(shell nproc)
MINUTES ?= 60
SEED ?= 1
PREFIX ?= /usr/local
RELEASE := build/release
ASAN := build/asan
CLANG := build/clang
FUZZ := build/fuzz
SEEDS ?= 1 2 3
SECONDS ?= 60
# Wall seconds one soak seed may take before it counts as hung.
SOAK_WALL ?= 900

.PHONY: deps build play test check check-clang soak fuzz bench sim install package clean

deps:
	@scripts/install-deps

$(RELEASE)/build.ninja: | deps
	cmake --preset release

$(ASAN)/build.ninja: | deps
	cmake --preset asan

$(CLANG)/build.ninja: | deps
	cmake --preset clang

$(FUZZ)/build.ninja: | deps
	cmake --preset fuzz

build: deps $(RELEASE)/build.ninja
	cmake --build --preset release -j $(JOBS)

play: build
	$(RELEASE)/app/starcats $(if $(DATA_DIR),--data-dir "$(DATA_DIR)")

test: build
	ctest --preset release -j $(JOBS)

check: deps $(ASAN)/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

check-clang: deps $(CLANG)/build.ninja
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

# The random player on the checking build: one run of MINUTES game minutes per seed.
soak: deps $(ASAN)/build.ninja
	cmake --build --preset asan -j $(JOBS) --target starcats
	scripts/soak $(ASAN)/app/starcats $(MINUTES) "$(SEEDS)" $(SOAK_WALL)

# Every fuzz target for SECONDS each (Clang, libFuzzer).
fuzz: deps $(FUZZ)/build.ninja
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_save fuzz_window_settings fuzz_tables
	scripts/fuzz $(SECONDS)

bench: build
	$(RELEASE)/bench/starcats_bench

sim: build
	$(RELEASE)/app/starcats --headless --minutes $(MINUTES) --seed $(SEED) --report sim-report.json
	@echo "report written to sim-report.json"

install: build
	cmake --install $(RELEASE) --prefix $(PREFIX)

package: build
	cd $(RELEASE) && cpack -G DEB

clean:
	rm -rf build
