# SPDX-License-Identifier: MIT
# The two everyday commands are `make run` and `make test`; both install what is missing,
# configure, and build first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all deps configure build run screenshots test bench package install-user windows-deps \
	windows windows-test windows-package translations check-translations format check-format clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/ui/quellory

# The README's pictures, taken from the real program under Xvfb: docs/main-window.png,
# docs/style-gallery.png and docs/about-box.png.
screenshots: build
	scripts/make-screenshots $(BUILD_DIR)/ui/quellory docs

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Release build of the benchmarks in build-bench, then every benchmark program in turn, and
# at the end the closing figures of all of them together.
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELLORY_BUILD_BENCH=ON \
		-DQUELLORY_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	rm -f build-bench/summary.txt
	for program in build-bench/bench/*_bench; do \
		QUELLORY_BENCH_SUMMARY=build-bench/summary.txt "$$program" || exit 1; done
	@echo; echo "==== Summary ===="; cat build-bench/summary.txt

# The Debian package, $(BUILD_DIR)/quellory_<version>_<architecture>.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

# Quellory for the current user alone, with no administrator rights: under ~/.local, or
# under USER_PREFIX; the custom-suit folder is then the user's own.
USER_PREFIX ?= $(HOME)/.local

install-user: build
	scripts/install-user $(BUILD_DIR) "$(USER_PREFIX)"

# Windows, cross-built with MinGW-w64 into build-windows/ and tested under Wine. The Windows
# builds of Qt, libjpeg-turbo and GoogleTest come from scripts/build-windows-deps, which builds
# them once into a cache outside the source tree (QUELLORY_WINDOWS_DEPS moves it).
WINDOWS_BUILD_DIR ?= build-windows

windows-deps:
	@scripts/install-deps windows
	@scripts/build-windows-deps >/dev/null

windows: windows-deps
	prefix=$$(scripts/build-windows-deps --print-prefix) && \
	cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_PREFIX_PATH="$$prefix" -DCMAKE_FIND_ROOT_PATH="$$prefix" $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

# The core and window tests under Wine on the offscreen platform, and the real program under
# Wine in Xvfb.
windows-test: windows
	ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -j $(JOBS)

# $(WINDOWS_BUILD_DIR)/Quellory-<version>-windows-x64.zip and
# $(WINDOWS_BUILD_DIR)/Quellory-<version>-setup-x64.exe.
windows-package: windows
	cmake --build $(WINDOWS_BUILD_DIR) --target package

# The translations in translations/ brought up to date with the program's texts by lupdate:
# new texts are added for translating, texts gone from the program are dropped.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

# Fails when a translation is not current with the program's texts, holds an unfinished
# entry, or makes lrelease warn.
check-translations: configure
	scripts/check-translations $(BUILD_DIR)

format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR)
