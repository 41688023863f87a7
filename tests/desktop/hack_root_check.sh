#!/usr/bin/env bash
# hack_root_check.sh LINKWISE: `linkwise -root` on the display in $DISPLAY puts
# a viewable window over the whole root window, shows its first tip without an
# error, keeps running, and ends with exit code 0 on SIGTERM.
set -euo pipefail
prog=$1
SDL_AUDIODRIVER=dummy "$prog" -root &
pid=$!
geometry=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
for _ in $(seq 100); do
  xwininfo -root -children -tree 2>/dev/null | grep -q " ${geometry}+0+0 " && break
  sleep 0.1
done
if ! xwininfo -root -tree | grep -q " ${geometry}+0+0 "; then
  echo "FAIL: no ${geometry} window on the root"; kill -KILL $pid; exit 1
fi
# Through the title (about seven seconds) to the first tip: with its data
# found beside it nothing else shows, while a missing tip library or cue
# brings up an error box.
for _ in $(seq 90); do
  for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    info=$(xwininfo -id "$w")
    if grep -q "IsViewable" <<<"$info" && ! grep -q "geometry ${geometry}+0+0" <<<"$info"; then
      echo "FAIL: another window showed: $(xprop -id "$w" WM_NAME)"; kill -KILL $pid; exit 1
    fi
  done
  sleep 0.1
done
kill -0 $pid 2>/dev/null || { echo "FAIL: linkwise -root ended by itself"; exit 1; }
kill -TERM $pid
status=0
wait $pid || status=$?
[ $status -eq 0 ] || { echo "FAIL: exit status $status after SIGTERM"; exit 1; }
echo "linkwise -root ran on ${geometry}"
