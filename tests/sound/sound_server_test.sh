#!/usr/bin/env bash
# Plays a cue through the saver's player into a private PulseAudio daemon with
# a null sink, records the sink's monitor and looks for the cue's samples.
# The player plays it twice, 2.5 s apart: its playback stream must be gone
# between the two and back for the second.
# Usage: sound_server_test.sh CUE_PROBE CUE.wav      (exit 77: skipped)
set -euo pipefail
probe=$1
cue=$2
if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
  echo "SKIP: pulseaudio and parec are not installed"
  exit 77
fi

work=$(mktemp -d)
pa_pid=
rec_pid=
cleanup() {
  [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null || true
  if [ -n "$pa_pid" ]; then
    kill "$pa_pid" 2>/dev/null || true
    wait "$pa_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Everything the daemon and its clients share lives in the private directory;
# no session or system bus is used.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
export PULSE_RUNTIME_PATH=$work/run/pulse PULSE_STATE_PATH=$work/state
unset DBUS_SESSION_BUS_ADDRESS PULSE_SERVER
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH" "$work/tips"
chmod 700 "$XDG_RUNTIME_DIR"

pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --system=no \
  --load="module-null-sink sink_name=cue rate=44100 norewinds=1" \
  --load="module-native-protocol-unix auth-anonymous=1" \
  --log-target=file:"$work/daemon.log" &
pa_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$pa_pid" 2>/dev/null || { cat "$work/daemon.log"; echo "the daemon did not start"; exit 1; }
  sleep 0.1
done
pactl info >/dev/null

parec --latency-msec=20 -d cue.monitor --format=s16le --rate=44100 --channels=2 --raw >"$work/rec.raw" &
rec_pid=$!
sleep 0.3

cp "$cue" "$work/tips/"
name=$(basename "$cue" .wav)
SDL_AUDIODRIVER=pulseaudio "$probe" play "$work/tips/" "$name"
sleep 0.3
kill "$rec_pid"
wait "$rec_pid" 2>/dev/null || true
rec_pid=
"$probe" find "$work/rec.raw" "$cue"
