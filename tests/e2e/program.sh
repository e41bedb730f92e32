# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end scripts after own_servers.sh: the program under
# test, started in the background with its output kept for a failure.

# Starts the program, with the environment given as NAME=VALUE words and
# then, if given, a command that runs it (valgrind, say); sets $pid.
start_program() {
    env "$@" "$bin" >"$e2e_log" 2>&1 &
    pid=$!
    own "$pid"
}

alive() { kill -0 "$pid" 2>/dev/null; }
ended() { gone "$pid"; }

# The program's first visible window, into $wid; fails the test if the
# program has ended instead.
wid=""
window_mapped() {
    alive || fail "exited before mapping a window"
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [[ -n $wid ]]
}

# The title of window $1.
window_name() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# After the exit has been confirmed: the program ends, with status 0.
check_clean_exit() {
    wait_until 30 ended || fail "still running 30 s after the exit was confirmed"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "exit status $status"
}
