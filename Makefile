# make run   installs what is missing, builds, and shows Tavrin on a sample file
# make test  installs what is missing, builds, and runs every test: the regular build,
#            then the headless part again under AddressSanitizer and UBSan, then each
#            fuzz target for a short while, then the Windows build under Wine
# make windows       cross-builds the Windows programs and their tests into build-windows/
# make windows-dist  packs the Windows programs, README and licence into tavrin-windows-x64.zip,
#                    and makes the installer tavrin-VERSION-x64.msi beside it
# make package  builds the Debian package tavrin_VERSION_amd64.deb
# make fuzz  runs each fuzz target for longer (FUZZ_SECONDS)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
WINDOWS_ZIP ?= tavrin-windows-x64.zip
PACKAGE_BUILD ?= build-package
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 15
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test test-regular test-sanitize fuzz-build fuzz fuzz-smoke bench clean \
	windows windows-dist test-windows bench-windows package test-package test-msi

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/qt/app/tavrin examples/sample-ja.txt

test: test-regular test-sanitize fuzz-smoke test-windows test-package test-msi

test-regular: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Everything but the editor, with every sanitizer report fatal.
test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DTAVRIN_BUILD_GUI=OFF -DTAVRIN_BUILD_BENCH=OFF \
		-DTAVRIN_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAVRIN_FUZZ=ON -DTAVRIN_BUILD_GUI=ON \
		-DTAVRIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	@tests/fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	@tests/fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

# Windows, cross-built with mingw-w64; ctest runs the test programs under Wine. RE2 is
# cross-built from Debian's source package into the build folder, once.
windows: deps
	@JOBS=$(JOBS) scripts/cross-build-re2 $(WINDOWS_BUILD)/re2
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DTAVRIN_LINUX_CLI=$(abspath $(BUILD))/cli/tavrin-cli -DTAVRIN_RE2_WINDOWS=$(abspath $(WINDOWS_BUILD))/re2 \
		$(CMAKE_FLAGS) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The Linux tool is built too: the Windows one is compared with it.
test-windows: windows build
	@cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

# The Windows editor under Wine on 1,000,000 lines: open and show, each command.
bench-windows: windows
	bench/win-editor.sh $(WINDOWS_BUILD)

windows-dist: windows
	@scripts/pack-windows $(WINDOWS_BUILD) $(WINDOWS_ZIP)

# The installer installed, run and removed again in a Wine prefix of its own.
test-msi: windows-dist
	@tests/packaging/msi-under-wine $(dir $(WINDOWS_ZIP))tavrin-*-x64.msi

# Built apart, with Debian's hardening flags, and only what the package holds.
package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DTAVRIN_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package-contents
	@rm -f tavrin_*.deb $(PACKAGE_BUILD)/tavrin_*.deb
	@cd $(PACKAGE_BUILD) && cpack >/dev/null
	@mv $(PACKAGE_BUILD)/tavrin_*.deb .
	@echo "package: $$(ls tavrin_*.deb)"

# The package's contents, its metadata, and what lintian finds.
test-package: package
	@tests/packaging/check-deb tavrin_*.deb

# The benchmarks of the core, the document and the line view (built with the editor),
# the editor itself timed under Xvfb on 10,000,000 and 1,000,000 lines beside Vim, then
# tavrin-cli timed against perl and cp. ROUNDS=N takes the best of N rounds.
bench: build
	$(BUILD)/bench/core_bench
	$(BUILD)/bench/document_bench
	if [ -x $(BUILD)/bench/view_bench ]; then $(BUILD)/bench/view_bench; fi
	if [ -x $(BUILD)/qt/app/tavrin ]; then bench/time-editor.py --editor $(BUILD)/qt/app/tavrin --data $(BUILD)/bench-data; fi
	bench/compare-cli.sh $(BUILD)/cli/tavrin-cli $(BUILD)/bench-data

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(WINDOWS_ZIP) $(PACKAGE_BUILD) \
		tavrin_*.deb $(dir $(WINDOWS_ZIP))tavrin-*-x64.msi
