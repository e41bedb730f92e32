# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts and the benchmarks: the one way they
# wait. Nothing sleeps a fixed time hoping something has happened; it waits
# for the thing itself, with a deadline that only cuts a hung run short.

# Milliseconds since the epoch.
now_ms() { date +%s%3N; }

# Runs the command after $1 every tenth of a second until it succeeds; false
# if it has not within $1 (whole) seconds. A busy machine is slow, so give
# generous deadlines.
wait_until() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.1
    done
}
