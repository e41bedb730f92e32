# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that leave the program (after wait.sh):
# the farewell's figures, read from the program's own header, and a
# measure of the exit with the farewell and the teardown apart.

farewell_header=$(dirname "${BASH_SOURCE[0]}")/../../../ui/form1/farewell.h
# Both waits together, and the allowance for clips to start, in ms.
farewell_waits_ms=$(sed -n 's/.*{SoundCue::[A-Za-z]*, std::chrono::milliseconds(\([0-9]*\))}.*/\1/p' \
    "$farewell_header" | awk '{ sum += $1; n++ } END { if (n == 2) print sum }')
farewell_allowance_ms=$(sed -n 's/.*kFarewellStartAllowance{\([0-9]*\)}.*/\1/p' "$farewell_header")
if [[ -z $farewell_waits_ms || -z $farewell_allowance_ms ]]; then
    echo "FAIL: the farewell's figures are not where $farewell_header had them" >&2
    exit 1
fi

# Presses Enter at the exit question of the program $1 whose X window is $2
# and waits for the end; sets farewell_ms (Enter to the window gone: the
# farewell), teardown_ms (from there to the process's end) and exit_status.
# False if the window is still shown after $3 s.
leave_and_measure() { leave_and_measure_while "$1" "$3" x_window_viewable "$2"; }
x_window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# The same for a window that only the command after $2 can see: the window
# counts as shown while it succeeds.
leave_and_measure_while() {
    local program=$1 start gone deadline
    start=$(now_ms)
    xdotool key Return
    deadline=$((start + $2 * 1000))
    shift 2
    # Looked at closely: a wait shortened by 100 ms must show.
    while "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.01
    done
    gone=$(now_ms)
    exit_status=0
    wait "$program" || exit_status=$?
    farewell_ms=$((gone - start))
    teardown_ms=$(($(now_ms) - gone))
}

# Fails (through the script's fail) unless the farewell took its waits and
# at most $1 ms more, and the teardown at most $2 ms.
check_exit_times() {
    ((exit_status == 0)) || fail "exit status $exit_status"
    ((farewell_ms >= farewell_waits_ms)) || fail "farewell of $farewell_ms ms, want at least $farewell_waits_ms"
    ((farewell_ms <= farewell_waits_ms + $1)) ||
        fail "farewell of $farewell_ms ms, want at most $((farewell_waits_ms + $1))"
    ((teardown_ms <= $2)) || fail "took $teardown_ms ms to end after the farewell, want at most $2"
}
