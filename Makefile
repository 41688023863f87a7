# Linkwise: the two commands are `make run` and `make test`.
BUILD    ?= build
PREFIX   ?= /usr/local
DESTDIR  ?=
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-fast install package windows web clean bench-cpu bench-web

all: build

deps:
	@scripts/deps.sh run

# Quiet when it works; the whole output when it does not.
configure: deps
	@scripts/configure.sh $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/linkwise /S

# Every test: the normal build, the core without Qt, the sanitizer build and
# the short fuzz runs. It installs what the tests need beyond a build.
test:
	@scripts/deps.sh test
	@scripts/test.sh

# Only the normal build's tests.
test-fast: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The saver's CPU and memory beside a classic hack and a bare Qt window, sound off and on (about 7 minutes).
bench-cpu: build
	@bench/bench_cpu.sh $(BUILD)

install: build
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB

# linkwise.scr, linkwise-sim.exe and the zip package in build-win/ (mingw-w64).
windows:
	@scripts/deps.sh windows
	@scripts/windows.sh build

# The page's site in build-web/site/ and linkwise-sim.js for Node (emscripten).
web:
	@scripts/deps.sh web
	@scripts/web.sh build

# The page's script time per tick in headless chromium.
bench-web: web
	@bench/bench_web.sh

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-core build-win build-web
