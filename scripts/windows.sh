#!/usr/bin/env bash
# The Windows build: linkwise.scr and linkwise-sim.exe cross-built with
# mingw-w64 into build-win/, from the bitmaps, cues and tips that the normal
# build in build/ generates.
#
#   scripts/windows.sh [build]   # the host generators, then the cross build and the package
#   scripts/windows.sh test      # build, then the core's tests and the Wine checks
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
HOST=${LINKWISE_HOST_BUILD:-build}
WIN=${LINKWISE_WIN_BUILD:-build-win}
what=${1:-build}

step() { printf '\n== %s ==\n' "$*"; }
now() { date +%s; }

host_tools() {
  step "windows: host generators"
  if [ ! -f "$HOST/CMakeCache.txt" ]; then
    scripts/configure.sh "$HOST" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKWISE_WERROR=ON
  fi
  local targets=(lw_art lw_tips lw_sounds embed_bitmaps)
  [ "$what" = test ] && targets+=(linkwise-sim)
  cmake --build "$HOST" -j "$JOBS" --target "${targets[@]}"
}

cross_build() {
  step "windows: cross build"
  scripts/configure.sh "$WIN" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKWISE_GUI=OFF -DLINKWISE_WERROR=ON \
    -DLINKWISE_HOST_BUILD_DIR="$ROOT/$HOST" -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/scripts/wine-run.sh"
  cmake --build "$WIN" -j "$JOBS"
}

scripts/deps.sh windows
t0=$(now)
host_tools
cross_build
echo "windows build: $(( $(now) - t0 )) s"
[ "$what" = build ] && exit 0

# Everything Wine keeps lives in a prefix of its own inside the build tree.
export WINEPREFIX="$ROOT/$WIN/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { scripts/wine-run.sh --kill || true; }
trap cleanup EXIT

step "windows: core tests under Wine"
t1=$(now)
scripts/wine-run.sh --prefix
(cd "$WIN" && ctest --output-on-failure -j 2 --timeout 300)

step "windows: the same scene as on Linux"
tmp=$(mktemp -d)
for seed in 1 2 3; do
  "$HOST/bin/linkwise-sim" --seed "$seed" --ticks 5000 --trace "$tmp/linux.jsonl"
  # Standard output of a Windows program ends its lines with CR LF.
  timeout 120 scripts/wine-run.sh "$WIN/bin/linkwise-sim.exe" --seed "$seed" --ticks 5000 --trace - |
    tr -d '\r' > "$tmp/windows.jsonl"
  if ! cmp "$tmp/linux.jsonl" "$tmp/windows.jsonl"; then
    echo "seed $seed: the Windows trace differs from the Linux one"
    rm -rf "$tmp"
    exit 1
  fi
  echo "seed $seed: $(wc -l < "$tmp/linux.jsonl") lines, identical"
done
rm -rf "$tmp"
echo "windows tests: $(( $(now) - t1 )) s"
