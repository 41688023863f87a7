#!/usr/bin/env bash
# bench_cpu.sh [BUILD_DIR]: what the saver costs next to a classic hack.
# Runs side by side, each on its own private Xvfb: linkwise /S with its sound
# off, linkwise /S with its sound on (the default) through a private
# PulseAudio daemon with a null sink, linkwise -root -no-sound, the noseguy
# hack (Debian's xscreensaver-data-extra, installed here when missing),
# bare_qt_window, the floor of any Qt shell, and a twin of the sound row
# that writes its trace, on a sound server of its own. For each screen size
# it prints the CPU of every client plus its X server (and, for the sound
# rows, the sound server) over BENCH_SECONDS after a warm-up, the ratio to
# noseguy, and each client's RSS; then, from the twin's trace and its sound
# server's stream events, whether a playback stream stayed open while it was
# silent (idle_streams.awk). The saver rows use LINKWISE_SEED=6, which plays
# cues from its first seconds. A benchmark: it asserts nothing.
set -euo pipefail
export LC_ALL=C  # EPOCHREALTIME with a decimal point
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${BENCH_SECONDS:-90}
warmup=${BENCH_WARMUP:-12}
sizes=${BENCH_SIZES:-"1920x1080 3840x2160"}
# BENCH_WAYLAND=0 leaves out the Wayland rows.
noseguy=/usr/libexec/xscreensaver/noseguy

if [ ! -x "$noseguy" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xscreensaver-data-extra >/dev/null
  else
    echo "noseguy is missing: sudo apt-get install -y xscreensaver-data-extra"; exit 1
  fi
fi
for p in "$build/bin/linkwise" "$build/bin/bare_qt_window"; do
  [ -x "$p" ] || { echo "missing $p: build first (make build)"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
command -v pulseaudio >/dev/null && command -v pactl >/dev/null || { echo "PulseAudio is not installed"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# On Wayland, after the X rows: linkwise /S and bare_qt_window, each on a
# private headless sway of its own (pixman renderer; as uid 65534 when root,
# since sway refuses root). Their CPU is the client plus its compositor,
# beside the bare window's and the X row's /S.
start_sway() {
  local d="$work/sway.$RANDOM$RANDOM" as=()
  mkdir -p "$d/run"
  chmod 700 "$d/run"
  printf 'xwayland disable\noutput HEADLESS-1 mode %s\n' "$1" >"$d/config"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$work"  # the compositor's user passes through to its own directory
    chown -R 65534:65534 "$d"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  "${as[@]}" env -i HOME="$d" XDG_RUNTIME_DIR="$d/run" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$d/config" >>"$work/sway.log" 2>&1 &
  xpid=$!
  pids+=("$xpid")
  for _ in $(seq 100); do
    wdisp=$(ls "$d"/run/wayland-? 2>/dev/null | head -n 1 || true)
    [ -n "$wdisp" ] && return
    sleep 0.1
  done
  echo "sway did not start"; cat "$work/sway.log"; exit 1
}
declare -A x_cpu x_rss
wayland_rows() {
  local size=$1 i h ws=() wc=() before=() used=() rss=()
  local wnames=("linkwise /S" "bare Qt window")
  for i in 0 1; do
    start_sway "$size"
    h=$(home_for "wayland.$i")
    local env=(env -u XSCREENSAVER_WINDOW -u DISPLAY WAYLAND_DISPLAY="$wdisp" HOME="$h" XDG_CONFIG_HOME="$h/config"
               XDG_RUNTIME_DIR="$h/run" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland LINKWISE_SEED=6)
    case $i in
      0) exec "${env[@]}" "$build/bin/linkwise" /S ;;
      1) exec "${env[@]}" "$build/bin/bare_qt_window" ;;
    esac >"$work/client.wayland.$i.log" 2>&1 &
    ws+=("$xpid") wc+=("$!")
    pids+=("$!")
  done
  sleep "$warmup"
  for i in 0 1; do before+=($(( $(ticks "${wc[$i]}") + $(ticks "${ws[$i]}") ))); done
  sleep "$seconds"
  for i in 0 1; do
    used+=($(( ($(ticks "${wc[$i]}") + $(ticks "${ws[$i]}") - before[$i]) * 100 / hz )))
    rss+=("$(rss_mb "${wc[$i]}")")
  done
  echo
  echo "== $size, Wayland (client + its compositor) =="
  printf '| %-16s | %8s | %10s | %11s | %8s | %12s |\n' program "CPU cs" "x bare Qt" "x X's /S" "RSS MB" "- X's /S MB"
  printf '|%s|%s|%s|%s|%s|%s|\n' ------------------ ---------- ------------ ------------- ---------- --------------
  for i in 0 1; do
    printf '| %-16s | %8s | %10s | %11s | %8s | %12s |\n' "${wnames[$i]}" "${used[$i]}" \
      "$(awk -v a="${used[$i]}" -v b="${used[1]}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
      "$(awk -v a="${used[$i]}" -v b="${x_cpu[$size]}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
      "${rss[$i]}" "$(awk -v a="${rss[$i]}" -v b="${x_rss[$size]}" 'BEGIN { printf "%+.1f", a - b }')"
  done
  for i in 0 1; do kill "${wc[$i]}" "${ws[$i]}" 2>/dev/null || true; done
  for i in 0 1; do wait "${wc[$i]}" "${ws[$i]}" 2>/dev/null || true; done
}

# Clock ticks (utime + stime) a process has used so far.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)

names=("linkwise /S" "/S, sound on" "linkwise -root" "noseguy -root" "bare Qt window" "/S, sound, trace")
clients=(0 1 2 3 4 5)
sound_rows=(1 5)  # each with a sound server of its own
noseguy_row=3

# Starts a private Xvfb of the given size; sets xpid and disp.
start_x() {
  local fifo="$work/fd.$RANDOM$RANDOM"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$fifo" 2>>"$work/xvfb.log" &
  xpid=$!
  pids+=("$xpid")
  read -r -t 20 num <"$fifo" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  disp=":$num"
}

# A home of its own for each Linkwise: its own lock, sound off except in the sound rows.
home_for() {
  local h="$work/home.$1"
  mkdir -p "$h/config/linkwise" "$h/run"
  chmod 700 "$h/run"
  [ "$1" = 1 ] || [ "$1" = 5 ] || printf '[Config]\r\nSoundFlag=0\r\n' >"$h/config/linkwise/PARVISTA.INI"
  echo "$h"
}

# A private PulseAudio daemon with a null sink, set up as a desktop's sound
# server is: an idle sink is suspended after 5 s. Sets papid, pa_run and pa_env,
# and logs the daemon's stream events, each with its time, to $1.
declare -A pa_pid pa_sock
start_pulse() {
  local d="$work/pulse.$RANDOM$RANDOM"
  mkdir -p "$d/run" "$d/state" && chmod 700 "$d/run"
  pa_run="$d/run"
  pa_env=(HOME="$d" XDG_RUNTIME_DIR="$d/run" PULSE_RUNTIME_PATH="$d/run/pulse" PULSE_STATE_PATH="$d/state"
          DBUS_SYSTEM_BUS_ADDRESS="unix:path=$d/no-bus")
  env -u DBUS_SESSION_BUS_ADDRESS -u PULSE_SERVER "${pa_env[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --use-pid-file=no --system=no --load="module-null-sink sink_name=bench rate=44100" \
    --load="module-suspend-on-idle" \
    --load="module-native-protocol-unix auth-anonymous=1" --log-target=file:"$d/daemon.log" &
  papid=$!
  pids+=("$papid")
  local up=
  for _ in $(seq 100); do
    env -u DBUS_SESSION_BUS_ADDRESS "${pa_env[@]}" pactl info >/dev/null 2>&1 && { up=1; break; }
    sleep 0.1
  done
  [ -n "$up" ] || { echo "PulseAudio did not start"; cat "$d/daemon.log"; exit 1; }
  # One listening client, so watching costs the server next to nothing; it
  # ends with the daemon.
  env -u DBUS_SESSION_BUS_ADDRESS "${pa_env[@]}" stdbuf -oL pactl subscribe 2>/dev/null |
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$1" &
}

start_client() {
  local sound=()
  local i=$1 h
  h=$(home_for "$i")
  local env=(env -u XSCREENSAVER_WINDOW DISPLAY="$disp" HOME="$h" XDG_CONFIG_HOME="$h/config"
             XDG_RUNTIME_DIR="$h/run" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb LINKWISE_SEED=6)
  # A sound row plays to its private sound server, whose socket it names.
  [ -n "${pa_sock[$i]:-}" ] && sound=(SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="${pa_sock[$i]}")
  case $i in
    0) exec "${env[@]}" "$build/bin/linkwise" /S ;;
    1) exec "${env[@]}" "${sound[@]}" "$build/bin/linkwise" /S ;;
    5) exec "${env[@]}" "${sound[@]}" LINKWISE_TRACE="$work/trace.jsonl" "$build/bin/linkwise" /S ;;
    2) exec "${env[@]}" "$build/bin/linkwise" -root -no-sound ;;
    3) exec "${env[@]}" "$noseguy" -root ;;
    4) exec "${env[@]}" "$build/bin/bare_qt_window" ;;
  esac >"$work/client.$i.log" 2>&1 &
  cpid=$!
  pids+=("$cpid")
}

# Samples the trace's size every tenth of a second for $1 seconds.
sample_trace() {
  local end=$(( ${EPOCHREALTIME/./} + $1 * 1000000 ))
  while [ "${EPOCHREALTIME/./}" -lt "$end" ]; do
    printf '%s %s\n' "$EPOCHREALTIME" "$(stat -c %s "$work/trace.jsonl" 2>/dev/null || echo 0)" >>"$work/sizes"
    sleep 0.1
  done
}

printf 'CPU: client + its X server (+ the sound server for the sound row), centiseconds over %s s after a %s s warm-up.\n' "$seconds" "$warmup"
for size in $sizes; do
  xs=() cs=()
  rm -f "$work/trace.jsonl" "$work/sizes"
  for r in "${sound_rows[@]}"; do
    start_pulse "$work/streams.$r"
    pa_pid[$r]=$papid pa_sock[$r]="unix:$pa_run/pulse/native"
  done
  for i in "${clients[@]}"; do
    start_x "$size"
    start_client "$i"
    xs+=("$xpid") cs+=("$cpid")
  done
  from=$EPOCHREALTIME
  # Each row's CPU: the client, its X server, and for a sound row its sound server.
  row_ticks() {
    local t=$(( $(ticks "${cs[$1]}") + $(ticks "${xs[$1]}") ))
    [ -n "${pa_pid[$1]:-}" ] && t=$(( t + $(ticks "${pa_pid[$1]}") ))
    echo "$t"
  }
  sample_trace "$warmup"
  before=()
  for i in "${clients[@]}"; do before+=("$(row_ticks "$i")"); done
  c1=$(ticks "${cs[1]}") x1=$(ticks "${xs[1]}") p1=$(ticks "${pa_pid[1]}")
  sample_trace "$seconds"
  parts=("$(( ($(ticks "${cs[1]}") - c1) * 100 / hz ))" "$(( ($(ticks "${xs[1]}") - x1) * 100 / hz ))"
         "$(( ($(ticks "${pa_pid[1]}") - p1) * 100 / hz ))")
  used=() rss=()
  for i in "${clients[@]}"; do
    used+=($(( ($(row_ticks "$i") - before[$i]) * 100 / hz )))
    rss+=("$(rss_mb "${cs[$i]}")")
  done
  to=$EPOCHREALTIME
  echo
  echo "== $size =="
  x_cpu[$size]=${used[0]} x_rss[$size]=${rss[0]}
  printf '| %-16s | %8s | %10s | %8s |\n' program "CPU cs" "x noseguy" "RSS MB"
  printf '|%s|%s|%s|%s|\n' ------------------ ---------- ------------ ----------
  for i in "${clients[@]}"; do
    ratio=$(awk -v a="${used[$i]}" -v b="${used[$noseguy_row]}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    printf '| %-16s | %8s | %10s | %8s |\n' "${names[$i]}" "${used[$i]}" "$ratio" "${rss[$i]}"
  done
  echo "sound row: client ${parts[0]} cs, X server ${parts[1]} cs, sound server ${parts[2]} cs;" \
    "RSS $(awk -v a="${rss[1]}" -v b="${rss[4]}" 'BEGIN { printf "%+.1f", a - b }') MB over the bare Qt window"
  for i in "${clients[@]}"; do kill "${cs[$i]}" "${xs[$i]}" 2>/dev/null || true; done
  for i in "${clients[@]}"; do wait "${cs[$i]}" "${xs[$i]}" 2>/dev/null || true; done
  for r in "${sound_rows[@]}"; do kill "${pa_pid[$r]}" 2>/dev/null || true; done
  for r in "${sound_rows[@]}"; do wait "${pa_pid[$r]}" 2>/dev/null || true; done
  pa_pid=() pa_sock=()
  pids=()
  echo "sound rows: the twin's trace costs $(( used[5] - used[1] )) cs"
  echo "sound row, $(awk -v trace="$work/trace.jsonl" -v sizes="$work/sizes" -v events="$work/streams.5" \
    -v from="$from" -v to="$to" -f "$here/idle_streams.awk")"
done

if [ "${BENCH_WAYLAND:-1}" = 0 ]; then
  echo; echo "BENCH_WAYLAND=0: no Wayland rows"
elif command -v sway >/dev/null; then
  for size in $sizes; do wayland_rows "$size"; done
else
  echo; echo "sway is not installed: no Wayland rows (scripts/deps.sh test installs it)"
fi
