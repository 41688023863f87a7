#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix, with no
# console noise and no installer dialogs (the prefix needs neither .NET nor
# a browser engine).
#
#   scripts/wine-run.sh PROGRAM.exe ARGS...   # run it
#   scripts/wine-run.sh --prefix              # create the prefix if it is missing
#   scripts/wine-run.sh --kill                # end the prefix's wineserver
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build-win/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ -x /usr/lib/wine/wine64 ]; then
  WINE=/usr/lib/wine/wine64
  WINESERVER=/usr/lib/wine/wineserver
else
  WINE=$(command -v wine64 || command -v wine)
  WINESERVER=$(command -v wineserver)
fi
case "${1:-}" in
  --prefix)
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      mkdir -p "$WINEPREFIX"
      timeout 120 "$WINE" wineboot -i </dev/null >/dev/null 2>&1
      timeout 60 "$WINESERVER" -w
    fi
    ;;
  --kill)
    # -k only signals: wait until the server is gone, or the next program
    # may reach the dying one and fail.
    "$WINESERVER" -k 2>/dev/null || true
    timeout 30 "$WINESERVER" -w 2>/dev/null || true
    ;;
  *)
    exec "$WINE" "$@"
    ;;
esac
