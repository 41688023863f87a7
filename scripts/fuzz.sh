#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DLINKWISE_FUZZ=ON -DLINKWISE_GUI=OFF
cmake --build build-fuzz -j "$JOBS" --target fuzz_targets
shopt -s nullglob
for f in build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus" build-fuzz/artifacts
  seeds="fuzz/seeds/${name#fuzz_}"
  echo "-- $name for ${SECONDS_EACH}s"
  if [ -d "$seeds" ]; then
    "$f" -max_total_time="$SECONDS_EACH" -rss_limit_mb=1024 -timeout=10 -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus" "$seeds" 2>&1 | tail -n 3
  else
    "$f" -max_total_time="$SECONDS_EACH" -rss_limit_mb=1024 -timeout=10 -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus" 2>&1 | tail -n 3
  fi
done
