# make run: build and start the program.   make test: build and run every test.
# Both first install whatever Debian package is missing.

BUILD     := build
SANITIZED := build-sanitize
JOBS      := $(shell nproc 2>/dev/null || echo 2)
PACKAGES  := $(shell grep -v '^\#' packaging/debian-packages.txt)
SUDO      := $(if $(filter 0,$(shell id -u)),,sudo)


.PHONY: all deps build run test test-sanitize format clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vork

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the run.
test-sanitize: deps
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=Debug -DVORK_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

# A stripped release build, without the tests, for make install.
RELEASE := build-release
PREFIX  ?= /usr/local
SHOT_PACKAGES := $(shell grep -v '^\#' packaging/screenshot-packages.txt)

.PHONY: release install package screenshots

$(RELEASE)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

release: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)

# The program, its desktop entry, metainfo and icons under PREFIX (and DESTDIR).
install: release
	$(if $(DESTDIR),,$(SUDO)) env DESTDIR=$(DESTDIR) cmake --install $(RELEASE) --prefix $(PREFIX) --strip

# The Debian package, built by debhelper from a copy of the tracked files:
# build-deb/vork_<version>_<arch>.deb (see packaging/make-package.sh).
DEB := build-deb

package: deps
	JOBS=$(JOBS) bash packaging/make-package.sh $(DEB)

# The package built twice from clean clones and checked with Debian's own
# tools; they are installed here only, through deps with their own list.
PACKAGE_TEST_PACKAGES := $(shell grep -v '^\#' packaging/package-test-packages.txt)

.PHONY: test-package

test-package:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(PACKAGE_TEST_PACKAGES)"
	python3 packaging/test-package.py

# The windows and a message box, as PNGs in docs/, taken on a virtual screen.
# Its tools are installed here only, through deps with their own list.
screenshots:
	@$(MAKE) --no-print-directory deps PACKAGES="$(SHOT_PACKAGES)"
	@$(MAKE) --no-print-directory build
	bash packaging/take-screenshots.sh $(BUILD)/vork docs

# Start-up and memory against a bare Qt program's, and responsiveness: a
# Release tree of its own with the benchmark, run on a virtual screen. Never
# built by make test.
BENCH          := build-bench
BENCH_PACKAGES := $(shell grep -v '^\#' packaging/bench-packages.txt)

.PHONY: bench

bench:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(BENCH_PACKAGES)"
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVORK_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS)
	bash bench/run $(BENCH)

# The words of the club's texts that neither Debian's French dictionary nor
# tests/club-words.txt knows, each with where it stands, to add to the list
# or mend in the text. ALL=1 prints every word the dictionary lacks, to
# rebuild the list from scratch.
.PHONY: spelling-words

spelling-words: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target tst_texts >/dev/null
	@VORK_SPELLING_WORDS=$(if $(ALL),all,new) QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/tst_texts

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZED) $(RELEASE) $(BENCH) $(DEB) $(WINDOWS) $(WINDOWS_TESTS)

# vork.exe for 64-bit Windows, cross-built here against a static Qt built once
# from Debian's own qt6-base source and cached outside the clone
# (packaging/windows/). make test-windows runs the suites under Wine.
WINDOWS          := build-windows
WINDOWS_TESTS    := build-windows-tests
WINDOWS_PACKAGES := $(shell grep -v '^\#' packaging/windows/debian-packages.txt)

.PHONY: windows test-windows windows-package windows-screenshot windows-deps

windows-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(WINDOWS_PACKAGES)"

windows: windows-deps
	JOBS=$(JOBS) bash packaging/windows/build.sh $(WINDOWS)
	@ls -l $(WINDOWS)/vork.exe

test-windows: windows-deps
	JOBS=$(JOBS) bash packaging/windows/build.sh $(WINDOWS_TESTS) --tests
	bash packaging/windows/run-tests.sh $(WINDOWS_TESTS)

# vork-<version>-win64.zip: vork.exe and its LISEZMOI.txt.
windows-package: windows
	bash packaging/windows/make-zip.sh $(WINDOWS)

# docs/main-window-wine.png: the main window under Wine, on Wine's own desktop.
windows-screenshot: windows
	bash packaging/windows/take-screenshot.sh $(WINDOWS)/vork.exe docs/main-window-wine.png
