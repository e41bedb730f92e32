# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper: the build is CMake's, this only saves typing.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench screenshot package format format-check windows-build test-windows windows clean

# What building and running need; the tests and benchmarks add their servers
# and tools (DEPS is set for them below, and reaches this through configure).
deps:
	@tools/install-deps $(DEPS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERNAVIK_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target ternavik
	$(BUILD)/app/ternavik

test: DEPS = --test
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: DEPS = --test
bench: build
	cmake --build $(BUILD) --target bench

screenshot: configure
	tools/screenshot $(BUILD) docs/screenshot.png

# The .deb lands in $(BUILD)-deb, built apart with Debian's own flags.
package:
	tools/build-package $(BUILD)-deb

# The project's own C++ files, as git lists them: no build folder, nothing
# generated.
SOURCES = git ls-files -z -- '*.cpp' '*.h'

# Formats them with the tree's .clang-format.
format:
	@tools/install-deps clang-format
	$(SOURCES) | xargs -0 -r clang-format -i

# Lists what format would change, and fails if anything; run it before pushing.
format-check:
	@tools/install-deps clang-format
	$(SOURCES) | xargs -0 -r clang-format --dry-run --Werror

# Windows, cross-built on Debian 12 into $(BUILD)-windows and tested under Wine.
windows-build:
	tools/build-windows $(BUILD)-windows

test-windows: windows-build
	tools/test-windows $(BUILD)-windows -j $(JOBS)

windows: test-windows
	@ls $(BUILD)-windows/Ternavik-*-setup.exe $(BUILD)-windows/ternavik-*-windows-x64.zip

clean:
	rm -rf $(BUILD) $(BUILD)-deb $(BUILD)-windows
