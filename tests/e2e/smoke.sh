#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real binary in a bare X server (no window manager) the way a
# user would: keys through XTEST, state read back with xprop and xwininfo.
# Usage: smoke.sh PATH_TO_TERNAVIK [WRAPPER...]   (in an X server: lib/in_xvfb.sh)
# A wrapper (valgrind, say) runs the program in the same process; it may
# take longer to start and to end.
set -euo pipefail

bin=$1
shift
wrapper=("$@")
slow=$(( ${#wrapper[@]} > 0 ? 4 : 1 ))
# Deadlines only cut a hung run short; a busy machine under memcheck needs
# far more than a quiet one, so they are generous.
patience=$((30 * slow))
here=$(dirname "$0")
source "$here/own_servers.sh"
source "$here/program.sh"
source "$here/lib/farewell.sh"

# Whether a box of the program (titled $1 when given) is shown and has the
# keyboard focus, so that keys reach it.
box_focused() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    [[ -n $focus && $focus != "$wid" ]] &&
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$focus" &&
        [[ -z ${1:-} || $(window_name "$focus") == "$1" ]]
}

read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

start_program "${wrapper[@]}"

# Whether the box is gone and the window has the focus back.
box_closed() {
    (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) == 1)) &&
        [[ $(xdotool getwindowfocus 2>/dev/null || true) == "$wid" ]]
}

wait_until $patience window_mapped || fail "no window mapped within $patience s"

# Frameless, 788 wide, centred horizontally on the screen.
read -r x w < <(xwininfo -id "$wid" | awk '/Absolute upper-left X:/{x=$4} /Width:/{w=$2} END{print x, w}')
((w == 788)) || fail "window width $w, want 788"
((x == (screen_w - 788) / 2)) || fail "window left $x, want $(((screen_w - 788) / 2))"
xprop -id "$wid" _MOTIF_WM_HINTS | grep -qE "= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0," || fail "window asks for decorations"
# Its size is fixed in the hints, so a window manager can neither resize nor
# maximise it: 788 x 334 once the first problem, in the 10-range, is posed.
fixed_size() {
    hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
    [[ $hints == *"minimum size: 788 by 334"* && $hints == *"maximum size: 788 by 334"* ]]
}
wait_until $((5 * slow)) fixed_size || fail "size hints are not fixed at 788 x 334: $hints"

# The title scrolls one character per tick and names the range; the window's
# design caption stands until the first tick.
first=""
titled() { first=$(window_name "$wid") && [[ $first != Form1 ]]; }
wait_until $patience titled || true
# A busy machine may hold a tick back, so wait for one rather than sleep.
second=$first
scrolled() { second=$(window_name "$wid") && [[ $second != "$first" ]]; }
wait_until $patience scrolled || true
[[ -n $first && $first != "$second" ]] || fail "title does not scroll: '$first'"
[[ "$second$second" == *"$first"* ]] || fail "'$first' is not a rotation of '$second'"
[[ "$second$second" == *"10-es számkör"* ]] || fail "title does not name the range: '$second'"

# Answers of every kind: three are judged and journalled as typed, one line
# each; letters never reach the field, and an empty field is not judged.
xdotool key 5 Return 1 2 Return a b c Return Return BackSpace 0 0 7 Return
# The journal, read back through the clipboard: a click gives it the focus,
# and Tab gives the focus back to the answer field. The keys reach the
# program after the answers, so one copy is enough; copying again while a
# slow program still works through the first would leave a late copy that
# takes the clipboard back from the text pasted below.
journal=""
xdotool mousemove --window "$wid" 730 100 click 1 key ctrl+a ctrl+c
journalled() {
    alive || fail "crashed while answering"
    journal=$(xclip -selection clipboard -o 2>/dev/null | tr '\n' ' ' || true)
    [[ $journal =~ ^[0-9]+[+-][0-9]+=5\ [0-9]+[+-][0-9]+=12\ [0-9]+[+-][0-9]+=007\ ?$ ]]
}
wait_until $patience journalled || fail "the journal after three answers: '$journal'"
xdotool key Tab

# A pasted text that is no number: the error box, closed with Enter.
printf abc | xclip -selection clipboard >/dev/null 2>&1
xdotool key shift+Insert Return
wait_until $patience box_focused || fail "no error box after pasting letters"
xdotool key Return
wait_until $patience box_closed || fail "error box still open after Enter"
alive || fail "crashed after the error box"

# Exit question answered with Esc: it keeps running.
xdotool key ctrl+F10
wait_until $patience box_focused "Megerősítés" || fail "no exit question after Ctrl+F10"
xdotool key Escape
wait_until $patience box_closed || fail "exit question still open after Esc"
# Leaving would take seconds, with keys dropped meanwhile: the question
# coming up again below shows that Esc did not end it.
alive || fail "Esc at the exit question ended the program"

# Exit question answered with Enter: farewell clips, then a clean exit no
# sooner than the two waits allow and not much later.
xdotool key ctrl+F10
wait_until $patience box_focused "Megerősítés" || fail "no exit question the second time"
leave_and_measure "$pid" "$wid" $patience || fail "window still shown $patience s after Igen"
check_exit_times $((1000 * slow)) $((slow > 1 ? 1000 * patience : 3000))
echo "ok: ${w}px wide at x=$x, title '$second', farewell $farewell_ms ms, then ended in $teardown_ms ms"
