# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: an X server of the test's own. The
# caller defines own PID, which must stop that process when the script ends.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Starts an Xvfb on a display it picks itself, so that servers started side
# by side never share one, and makes it DISPLAY once it takes connections.
# False, with the server's output on stderr, if it does not within 30 s.
start_xvfb() {
    local dir status=0
    dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$dir/display" >"$dir/log" 2>&1 &
    own $!
    # The number is written once the server takes connections.
    if wait_until 30 grep -qx '[0-9]\+' "$dir/display"; then
        export DISPLAY=":$(cat "$dir/display")"
    else
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        status=1
    fi
    rm -rf "$dir"
    return $status
}
