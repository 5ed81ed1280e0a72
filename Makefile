# Front door of the build; every target installs what is missing first.
JOBS ?= $(shell nproc)
MINUTES ?= 60
SEED ?= 1
PREFIX ?= /usr/local
RELEASE := build/release
ASAN := build/asan
CLANG := build/clang

.PHONY: deps build play test check check-clang bench sim install package clean

deps:
	@scripts/install-deps

$(RELEASE)/build.ninja: | deps
	cmake --preset release

$(ASAN)/build.ninja: | deps
	cmake --preset asan

$(CLANG)/build.ninja: | deps
	cmake --preset clang

build: deps $(RELEASE)/build.ninja
	cmake --build --preset release -j $(JOBS)

play: build
	$(RELEASE)/app/starcats

test: build
	ctest --preset release -j $(JOBS)

check: deps $(ASAN)/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

check-clang: deps $(CLANG)/build.ninja
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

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
