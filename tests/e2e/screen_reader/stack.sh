# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the test's own accessibility stack: a session bus, the
# accessibility bus, a bare X server, all private to this run and stopped on
# exit. Sourced; sets DBUS_SESSION_BUS_ADDRESS, DISPLAY and $work.
# Nothing here reaches a bus or display that is not the run's own.

work=$(mktemp -d)
pids=()
stop_stack() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop_stack EXIT

# The run's own home, runtime and settings: nothing is read from or written
# to the user's, and no settings daemon is asked.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY

source "$(dirname "${BASH_SOURCE[0]}")/../lib/wait.sh"
# Processes started here or by the test, stopped on exit.
own() { pids+=("$1"); }
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xvfb.sh"

# A session bus with no service files: nothing starts behind the test's back.
cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/session_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/session.conf" --nofork --nosyslog >"$work/dbus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session_bus
wait_until 30 dbus-send --session --dest=org.freedesktop.DBus --type=method_call --print-reply \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1 ||
    { echo "FAIL: the session bus did not start" >&2; cat "$work/dbus.log" >&2; exit 1; }

# The accessibility bus, launched without a display so that it publishes
# nothing on the X server: the program must find it through the session bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
a11y_bus_up() {
    dbus-send --session --dest=org.a11y.Bus --type=method_call --print-reply \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | grep -q 'unix:'
}
wait_until 30 a11y_bus_up || { echo "FAIL: the accessibility bus did not start" >&2; cat "$work/at-spi.log" >&2; exit 1; }

start_xvfb || exit 1
