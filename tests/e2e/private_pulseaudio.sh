# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tests and benchmarks: a PulseAudio of the caller's own, in a
# folder of its own, with one null sink that suspends after 2 s idle. It
# reaches no session bus, and the clients of the caller reach only it.

source "$(dirname "${BASH_SOURCE[0]}")/lib/wait.sh"

# Points this shell's sound clients at the server in folder $1, never
# starting one for them.
use_private_pulseaudio() {
    mkdir -m 700 -p "$1/runtime/pulse" "$1/home"
    echo "autospawn = no" >"$1/client.conf"
    export XDG_RUNTIME_DIR=$1/runtime PULSE_RUNTIME_PATH=$1/runtime/pulse
    export PULSE_SERVER=unix:$1/runtime/pulse/native PULSE_CLIENTCONFIG=$1/client.conf
}

# Starts the server of folder $1 with the null sink $2 (its log in
# $1/pulseaudio.log) and sets pulseaudio_pid; fails unless it answers within
# 30 s.
start_private_pulseaudio() {
    mkdir -m 700 -p "$1/runtime/pulse" "$1/home"
    cat >"$1/default.pa" <<END
load-module module-null-sink sink_name=$2
load-module module-native-protocol-unix auth-anonymous=1 socket=$1/runtime/pulse/native
load-module module-suspend-on-idle timeout=2
set-default-sink $2
END
    HOME=$1/home DBUS_SESSION_BUS_ADDRESS=unix:path=$1/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$1/no-bus \
        pulseaudio -n -F "$1/default.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --log-target=stderr >>"$1/pulseaudio.log" 2>&1 &
    pulseaudio_pid=$!
    wait_until 30 private_pulseaudio_has_sink "$1" "$2"
}

# Whether the server of folder $1 answers with the sink $2.
private_pulseaudio_has_sink() {
    PULSE_SERVER=unix:$1/runtime/pulse/native pactl list short sinks 2>/dev/null | grep -q "$2"
}
