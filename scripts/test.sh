#!/usr/bin/env bash
# Builds and runs every test: the normal build, then AddressSanitizer and
# UndefinedBehaviorSanitizer, the Windows and the web builds, then each fuzz
# target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

step() { printf '\n== %s ==\n' "$*"; }

step "build"
scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKWISE_WERROR=ON
cmake --build build -j "$JOBS"
step "tests"
(cd build && ctest --output-on-failure -j "$JOBS" --timeout 600)

# The core on its own, in a clean tree: no Qt, no SDL, no X.
step "core without Qt"
rm -rf build-core
scripts/configure.sh build-core -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKWISE_WERROR=ON -DLINKWISE_GUI=OFF
cmake --build build-core -j "$JOBS"
(cd build-core && ctest --output-on-failure -j "$JOBS" --timeout 600)

step "sanitizer build"
scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DLINKWISE_WERROR=ON -DLINKWISE_SANITIZE=ON
cmake --build build-asan -j "$JOBS"
step "sanitizer tests"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd build-asan && ctest --output-on-failure -j "$JOBS" --timeout 900 -LE nosan)

step "windows"
scripts/windows.sh test

step "web"
scripts/web.sh test

if command -v clang++ >/dev/null 2>&1; then
  step "fuzz"
  scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi
echo
echo "All tests passed."
