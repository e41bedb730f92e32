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

# Waits up to $1 seconds for the command after it to succeed.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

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

# The server picks a free display and writes its number into the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display_written() { [[ -s $work/display ]] && grep -q '^[0-9]' "$work/display"; }
wait_until 30 display_written || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
wait_until 30 xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb does not answer" >&2; exit 1; }
