#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary as a native Wayland client. weston runs nested in an Xvfb
# of the test's own: its x11 backend gives it a seat that xdotool types
# into, and pictures of that X screen show what weston drew.
# Usage: weston.sh PATH_TO_TERNAVIK PATH_TO_SCREEN_PROBE
set -euo pipefail

bin=$1
probe=$2
here=$(dirname "$0")
source "$here/own_servers.sh"
source "$here/program.sh"
source "$here/window_pixels.sh"

# A bare desktop: a background no pixel of the window has, no panel, no
# animation, no lock, no on-screen keyboard.
output_w=1024
output_h=768
background=203040
cat >"$e2e_dir/weston.ini" <<INI
[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
INI

start_xvfb || fail "no X server"
socket=ternavik-e2e
weston --backend=x11-backend.so --use-pixman --width=$output_w --height=$output_h \
    --socket=$socket --config="$e2e_dir/weston.ini" --idle-time=0 \
    --log="$e2e_dir/weston.log" >/dev/null 2>&1 &
own $!
desktop_drawn() { [[ $("$probe" at $((output_w - 1)) $((output_h - 1)) 2>/dev/null) == "$background" ]]; }
wait_until 60 desktop_drawn || fail "weston did not come up: $(cat "$e2e_dir/weston.log")"

# weston reads keys from its X window, so that holds the X focus.
weston_window=$(xdotool search --class Weston | head -n 1)
xdotool windowfocus --sync "$weston_window"

start_program -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland

# weston places a new window where it likes on its output (at random, from
# an unseeded generator: the same place in every run) and activates it; the
# drill then starts and the window takes the height of the 10-range.
window=none
problem_posed() {
    alive || fail "exited before posing a problem"
    window=$("$probe" bounds $window_colour 100 2>/dev/null) && [[ $window == *" 788 334" ]]
}
wait_until 60 problem_posed || fail "no window with a problem seen; the window's colour spans: $window"
read -r x y _ _ <<<"$window"
# The two terms, white on the window, empty until a problem is posed.
read -r -d '' first second < <("$probe" count ffffff $((x + 144)) $((y + 40)) 86 56 \
    count ffffff $((x + 280)) $((y + 40)) 54 56) || true
((first > 50 && second > 50)) || fail "no terms of a problem in the window ($first, $second white pixels)"

ink=$(answer_ink "$x" "$y")
xdotool key 4 2
wait_until 30 digits_shown || fail "typed digits did not reach the answer field"

wait_until 30 rounded "$x" "$y" 788 334 || fail "$mismatch"
wait_until 30 journal_clipped "$x" "$y" || fail "$mismatch"

# The exit question, confirmed with Enter: farewell clips, then a clean exit.
[[ $("$probe" bounds efefef 100) == none ]] || fail "something else looks like a dialog"
xdotool key ctrl+F10
question_shown() { [[ $("$probe" bounds efefef 100 2>/dev/null) != none ]]; }
wait_until 30 question_shown || fail "no exit question after Ctrl+F10"
xdotool key Return
check_clean_exit
echo "ok: native Wayland window at $x,$y, rounded, typed into, ended with status 0"
