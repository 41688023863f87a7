#!/usr/bin/env bash
# bench_web.sh [WEB_BUILD_DIR]: the page's script time per tick in headless
# chromium (make web first). BENCH_SECONDS sets the length of the run.
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:-build-web}/site
[ -f "$site/index.html" ] || { echo "missing $site: build first (make web)"; exit 1; }
exec python3 bench/web_bench.py "$site" "${BENCH_SEED:-1}"
