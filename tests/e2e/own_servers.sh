# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that bring their own servers. Each server
# gets a display or socket of its own in a private folder, so tests running
# side by side never meet, and everything started here is stopped when the
# script ends, however it ends.

e2e_dir=$(mktemp -d)
e2e_log="$e2e_dir/program.log"
: >"$e2e_log"
e2e_owned=()
export XDG_RUNTIME_DIR="$e2e_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    echo "--- program output:" >&2
    cat "$e2e_log" >&2
    exit 1
}

# Stops the process at exit, if it still runs then.
own() { e2e_owned+=("$1"); }

stop_owned() {
    local i pid deadline=$((SECONDS + 10))
    for ((i = ${#e2e_owned[@]} - 1; i >= 0; i--)); do
        kill "${e2e_owned[i]}" 2>/dev/null || true
    done
    for pid in "${e2e_owned[@]}"; do
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$e2e_dir"
}
trap stop_owned EXIT

# Runs the command every tenth of a second until it succeeds; false if it
# has not within $1 seconds.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# An Xvfb on a display it picks itself, which becomes DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$e2e_dir/display" >"$e2e_dir/xvfb.log" 2>&1 &
    own $!
    # The number comes once the server takes connections.
    poll 30 grep -qx '[0-9]\+' "$e2e_dir/display" || fail "Xvfb did not start: $(cat "$e2e_dir/xvfb.log")"
    export DISPLAY=":$(cat "$e2e_dir/display")"
}
