#!/usr/bin/env bash
# Builds the game and runs every test, builds the Release package and installs it, then builds the
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them there too.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs="$(nproc)"
# Every build here stops on a compiler warning (tools/web.sh and tools/fuzz.sh read it too).
export ORBOVARN_WERROR=ON

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBOVARN_WERROR=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

# The build players get: Release (-O3), where GCC sees more than at -O2 and warns of more, every
# target built and none left warning; the install test packages this one.
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DORBOVARN_WERROR=ON
cmake --build build/package -j"$jobs"
tests/install/install_test.sh build/package   # packages, installs, plays and removes the game

# The web page, built with emscripten and played in headless Chromium against
# the release build's desktop frames; then the site around it (loading, touch,
# offline, Lighthouse).
JOBS="$jobs" tools/web.sh --build
(cd tests/web && npm ci --no-audit --no-fund)
node tests/web/page_test.mjs build/web build/release/tests/web/desktop_frames build/release/tools/sim/orbovarn-sim
node tests/web/site_test.mjs build/web

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DORBOVARN_SANITIZE=ON -DORBOVARN_BENCH=OFF -DORBOVARN_WERROR=ON
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

# The event fuzzer (clang, its own build in build/fuzz) for one minute from the committed corpus.
tools/fuzz.sh 60
