#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end smoke run again under a real X11 window manager (openbox),
# then a run for what a window manager can get wrong: the frame, the place,
# the shape, the exit question's stacking and the focus after it, and
# Alt+F4, which it turns into a close.
# Usage: openbox.sh PATH_TO_TERNAVIK PATH_TO_SCREEN_PROBE
set -euo pipefail

bin=$1
probe=$2
here=$(dirname "$0")
source "$here/own_servers.sh"
source "$here/program.sh"
source "$here/window_pixels.sh"

start_xvfb || fail "no X server"
# openbox's defaults, not the settings of whoever runs the test.
export XDG_CONFIG_HOME="$e2e_dir/config"
openbox --sm-disable >"$e2e_dir/openbox.log" 2>&1 &
own $!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 30 wm_running || fail "openbox did not come up: $(cat "$e2e_dir/openbox.log")"

bash "$here/smoke.sh" "$bin" || fail "the smoke run failed under openbox (its own output above)"

read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
start_program
# Window ids in decimal, as xdotool gives them.
id_of() { printf '%d' "$1"; }

wait_until 30 window_mapped || fail "no window mapped"
geometry() { xwininfo -id "$wid" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
# The drill starts on activation and gives the window the 10-range's height.
x=0 y=0 w=0 h=0
problem_posed() { read -r x y w h < <(geometry) && ((h == 334)); }
wait_until 30 problem_posed || fail "the window never took the height of a posed problem ($w x $h)"

xprop -id "$wid" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0$' ||
    fail "the window has a frame: $(xprop -id "$wid" _NET_FRAME_EXTENTS)"
# Centred as first shown, at the design's height of 300.
((x == (screen_w - w) / 2 && y == (screen_h - 300) / 2)) ||
    fail "window at $x,$y, want $(((screen_w - w) / 2)),$(((screen_h - 300) / 2))"
wait_until 30 rounded "$x" "$y" "$w" "$h" || fail "$mismatch"
wait_until 30 journal_clipped "$x" "$y" || fail "$mismatch"

# Waits for the exit question to hold the focus; sets $box.
box=""
question_focused() {
    box=$(xdotool getwindowfocus 2>/dev/null) && [[ $box != "$wid" ]] &&
        xprop -id "$box" _NET_WM_NAME 2>/dev/null | grep -q '"Megerősítés"'
}
xdotool key ctrl+F10
wait_until 30 question_focused || fail "no exit question with the focus after Ctrl+F10"
transient_for=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[[ -n $transient_for && $(id_of "$transient_for") == "$wid" ]] ||
    fail "the exit question is not transient for the window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
topmost=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //')
[[ $(id_of "$topmost") == "$box" ]] || fail "the exit question is not on top: $(xprop -root _NET_CLIENT_LIST_STACKING)"

# "Nem" keeps the program, and the keys go to the answer field again.
xdotool key alt+n
focus_back() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$wid" ]]; }
wait_until 30 focus_back || fail "the focus did not come back after Nem"
alive || fail "Nem ended the program"
ink=$(answer_ink "$x" "$y")
xdotool key 4 2
wait_until 30 digits_shown || fail "digits typed after Nem did not reach the answer field"

# Alt+F4 belongs to the window manager, which turns it into a close: the
# question comes, and Nem keeps the program.
xdotool key alt+F4
wait_until 30 question_focused || fail "no exit question after Alt+F4"
xdotool key alt+n
wait_until 30 focus_back || fail "the focus did not come back after Nem to Alt+F4"
alive || fail "Nem to Alt+F4 ended the program"

xdotool key ctrl+F10
wait_until 30 question_focused || fail "no exit question the second time"
xdotool key Return
check_clean_exit
echo "ok: under openbox, frameless at $x,$y, rounded, exit question on top, typing after Nem, Alt+F4 asks"
