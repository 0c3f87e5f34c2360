#!/usr/bin/env bash
# private-pulse.sh DIR: runs a private PulseAudio daemon in the foreground
# whose runtime folder, home and socket are under DIR, so two of them (two
# tests at once, or a test beside the user's own sound server) never meet.
# Float32 at 48 kHz with no resampling, and two null sinks whose monitors
# are remapped as sources (some clients list no monitor as an input):
#   korvel_play -> korvel_play_in   (the program plays, the simulator listens)
#   korvel_room -> korvel_mic       (the simulator plays, the program records)
# A client reaches it with the environment in DIR/environment (one
# NAME=VALUE a line), written before the daemon starts; the daemon is ready
# when the socket DIR/run/native is there. It runs as root too.
set -euo pipefail
dir=$(realpath -m "${1:?usage: private-pulse.sh DIR}")
mkdir -p "$dir/run" "$dir/home/.config/pulse"
chmod 700 "$dir/run"

# The daemon's settings: the format every stream and sink keeps, 10 ms
# fragments. Where the system allows it (root, or rtprio and nice limits)
# the daemon's sinks run realtime above its clients' raised streams and its
# main thread at a raised nice level, so a busy machine starves neither it
# nor them; elsewhere it runs as an ordinary process.
cat >"$dir/home/.config/pulse/daemon.conf" <<CONF
default-sample-format = float32le
default-sample-rate = 48000
alternate-sample-rate = 48000
default-sample-channels = 2
avoid-resampling = yes
default-fragments = 2
default-fragment-size-msec = 10
realtime-scheduling = yes
realtime-priority = 5
high-priority = yes
flat-volumes = no
CONF
# Clients never start a daemon of their own in its place.
cat >"$dir/home/.config/pulse/client.conf" <<CONF
autospawn = no
CONF

# An idle null sink with rewinds keeps its monitor almost silent; norewinds
# makes it render in real time. Each device is described by its own name,
# which is what sound programs list.
sink() {
  echo "load-module module-null-sink sink_name=$1 rate=48000 format=float32le channels=2" \
    "channel_map=front-left,front-right norewinds=1 sink_properties=device.description=$1"
}
source() {
  echo "load-module module-remap-source source_name=$1 master=$2.monitor" \
    "channels=2 channel_map=front-left,front-right master_channel_map=front-left,front-right" \
    "source_properties=device.description=$1"
}
# The socket comes last: once it is there, so is every device.
{
  sink korvel_play
  sink korvel_room
  source korvel_play_in korvel_play
  source korvel_mic korvel_room
  echo "set-default-sink korvel_play"
  echo "set-default-source korvel_mic"
  echo "load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/run/native"
} >"$dir/default.pa"

cat >"$dir/environment" <<ENV
PULSE_SERVER=unix:$dir/run/native
PULSE_RUNTIME_PATH=$dir/run
PULSE_CLIENTCONFIG=$dir/home/.config/pulse/client.conf
XDG_RUNTIME_DIR=$dir/run
ENV

export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/home/.config
export PULSE_RUNTIME_PATH=$dir/run PULSE_STATE_PATH=$dir/home/state
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
exec pulseaudio -n -F "$dir/default.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --system=no --disable-shm=yes --log-target=stderr
