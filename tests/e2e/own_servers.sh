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

gone() { ! kill -0 "$1" 2>/dev/null; }

stop_owned() {
    local i pid
    for ((i = ${#e2e_owned[@]} - 1; i >= 0; i--)); do
        kill "${e2e_owned[i]}" 2>/dev/null || true
    done
    for pid in "${e2e_owned[@]}"; do
        wait_until 10 gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$e2e_dir"
}
trap stop_owned EXIT

source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"
