#!/usr/bin/env bash
# configure.sh BUILD_DIR [CMAKE_ARGS...]: configures quietly, and shows the
# whole output when configuring fails.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S . -B "$dir" "$@" >"$log" 2>&1; then
  cat "$log"
  echo "configure.sh: configuring $dir failed" >&2
  exit 1
fi
