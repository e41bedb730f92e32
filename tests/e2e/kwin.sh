#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under KWin, KDE's compositor, natively ("wayland") or
# through KWin's XWayland ("xcb"). KWin runs nested in an Xvfb of the test's
# own, with software compositing, its own session bus and runtime folder;
# xdotool types and clicks into its X window, and KWin's scripting (over
# D-Bus) tells what it makes of the program's windows. Checked: natively, a
# click in a transparent corner lands on the window behind; the exit
# question, hidden by the desktop, comes back on a click or key, and "Nem"
# then gives the keys back; no farewell gets the window marked "Not
# Responding", and each ends within the farewell's figures.
# Usage: kwin.sh PATH_TO_TERNAVIK PATH_TO_SCREEN_PROBE wayland|xcb [FAREWELLS [pulseaudio]]
# With "pulseaudio" the program plays to a PulseAudio of the test's own with
# a null sink, as in a desktop session; otherwise SDL's driver is whatever
# the environment says.
set -euo pipefail

bin=$1
probe=$2
platform=$3
farewells=${4:-3}
sound=${5:-}
here=$(dirname "$0")
source "$here/own_servers.sh"
source "$here/program.sh"
source "$here/window_pixels.sh"
source "$here/lib/farewell.sh"
source "$here/private_pulseaudio.sh"

# KWin's settings, caches and data start empty, whoever runs the test.
export XDG_CONFIG_HOME="$e2e_dir/config" XDG_DATA_HOME="$e2e_dir/data" XDG_CACHE_HOME="$e2e_dir/cache"

start_xvfb || fail "no X server"
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" >"$e2e_dir/dbus.log" 2>&1 &
own $!
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
bus_up() { [[ -S $XDG_RUNTIME_DIR/bus ]]; }
wait_until 30 bus_up || fail "dbus-daemon did not start: $(cat "$e2e_dir/dbus.log")"

# Debian's kwin_wayland carries a file capability, which cannot be granted
# where capabilities are not allowed (a container): a plain copy runs
# anywhere. KWin takes its own platform plugin only under its own name.
mkdir "$e2e_dir/kwin"
cp "$(command -v kwin_wayland)" "$e2e_dir/kwin/kwin_wayland"
# The scripting below speaks KWin 5's and KWin 6's, which renamed the
# window list, the active window and their signals.
kwin_version=$("$e2e_dir/kwin/kwin_wayland" --version 2>/dev/null) || true
if [[ $kwin_version != "kwin "[56]"."* ]]; then
    echo "SKIP: this test drives KWin 5 or 6, not '$kwin_version'"
    exit 77
fi
# Where a loaded script is found on the bus, before its number.
if [[ $kwin_version == "kwin 5."* ]]; then script_path=/; else script_path=/Scripting/Script; fi
# KWin starts this once Wayland and XWayland are up, with their addresses.
cat >"$e2e_dir/ready.sh" <<EOF
printf '%s\n' "\$DISPLAY" "\${XAUTHORITY:-}" >"$e2e_dir/xwayland.part"
mv "$e2e_dir/xwayland.part" "$e2e_dir/xwayland"
EOF
output_w=1024
output_h=768
socket=ternavik-kwin
KWIN_COMPOSE=Q QT_LOGGING_RULES="kwin_scripting=true" \
    "$e2e_dir/kwin/kwin_wayland" --x11-display "$DISPLAY" --socket $socket --xwayland \
    --width $output_w --height $output_h --no-lockscreen --no-global-shortcuts --no-kactivities \
    "bash $e2e_dir/ready.sh" >"$e2e_dir/kwin.log" 2>&1 &
own $!
kwin_ready() { [[ -s $e2e_dir/xwayland ]]; }
wait_until 60 kwin_ready || fail "KWin did not come up: $(cat "$e2e_dir/kwin.log")"
{ read -r xwayland_display; read -r xwayland_auth; } <"$e2e_dir/xwayland"

# KWin reads keys and the pointer from its X window, so that holds the X focus.
kwin_window=$(xwininfo -root -children | awk '/KDE Wayland Compositor/{print $1; exit}')
[[ -n $kwin_window ]] || fail "no KWin window on the X screen"
xdotool windowfocus --sync "$kwin_window"

# Runs JavaScript in KWin. What it passes to out() comes back on stdout, a
# line a call: the prints land in KWin's log, tagged with the script's name.
# A script given a name ($2) stays loaded, to keep watching.
kwin_js() {
    local name=${2:-ternavik_e2e_$(date +%s%N)} id
    {
        echo "function out(s) { print(\"$name \" + s); }"
        cat <<'JS'
var kwin6 = typeof workspace.windowList === 'function';
function windowList() { return kwin6 ? workspace.windowList() : workspace.clientList(); }
function activeWindow() { return kwin6 ? workspace.activeWindow : workspace.activeClient; }
function activate(w) { if (kwin6) workspace.activeWindow = w; else workspace.activeClient = w; }
var windowAdded = kwin6 ? workspace.windowAdded : workspace.clientAdded;
var windowRemoved = kwin6 ? workspace.windowRemoved : workspace.clientRemoved;
function role(w) { return w.caption == 'Megerősítés' ? 'question' : 'main'; }
JS
        printf '%s\n' "$1"
        echo "out(\"done\");"
    } >"$e2e_dir/$name.js"
    id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$e2e_dir/$name.js" "$name" | tr -dc 0-9) || return 1
    gdbus call --session --dest org.kde.KWin --object-path "$script_path$id" --method org.kde.kwin.Script.run \
        >/dev/null || return 1
    script_done() { grep -q "$name done" "$e2e_dir/kwin.log"; }
    wait_until 10 script_done || return 1
    [[ -n ${2:-} ]] ||
        gdbus call --session --dest org.kde.KWin --object-path /Scripting \
            --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
    kwin_output "$name" | grep -vx done || true
}
# What the script of that name has passed to out() so far.
kwin_output() { sed -n "s/.*$1 \(.*\)/\1/p" "$e2e_dir/kwin.log"; }

# The program's windows as KWin has them, one line each: the question or the
# main window, then whether minimised, whether active, and where.
program_windows() {
    kwin_js "var windows = windowList();
        for (var i = 0; i < windows.length; i++) {
            var w = windows[i];
            if (w.pid != $pid) continue;
            var g = w.frameGeometry;
            out([role(w), w.minimized ? 'minimised' : 'shown',
                 w.active ? 'active' : 'inactive', g.x, g.y, g.width, g.height].join(' '));
        }"
}
# Runs JavaScript with `w` bound to each of the program's windows of that role.
for_program_window() {
    kwin_js "var windows = windowList();
        for (var i = 0; i < windows.length; i++) {
            var w = windows[i];
            if (w.pid == $pid && role(w) == '$1') { $2 }
        }"
}
# Whether the program's window of that role is as the pattern says.
window_is() { grep -q "^$1 $2" <<<"$(program_windows)"; }

# A window is marked unresponsive once it misses KWin's ping; the mark is
# kept in KWin's log for the end. KWin also says when a window goes, which
# natively is the only outside sign of it.
kwin_js "function watch(w) {
        w.unresponsiveChanged.connect(function () {
            if (w.unresponsive) out('unresponsive ' + w.pid + ' ' + w.caption);
        });
    }
    windowList().forEach(watch);
    windowAdded.connect(watch);
    windowRemoved.connect(function (w) { out('removed ' + w.pid + ' ' + role(w)); });" \
    ternavik_e2e_watch >/dev/null || fail "KWin's scripting did not answer"

if [[ $platform == wayland ]]; then
    program_env=(-u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland)
else
    program_env=(-u WAYLAND_DISPLAY DISPLAY="$xwayland_display" XAUTHORITY="$xwayland_auth" QT_QPA_PLATFORM=xcb)
fi
if [[ $sound == pulseaudio ]]; then
    start_private_pulseaudio "$e2e_dir/pulse" ternavik_kwin || fail "PulseAudio did not start: $(cat "$e2e_dir/pulse/pulseaudio.log")"
    own "$pulseaudio_pid"
    echo "autospawn = no" >"$e2e_dir/pulse/client.conf"
    # Idle, a null sink takes up to 2 s to start a new stream, where a sound
    # card starts it at once; a recording of its monitor keeps it quick.
    PULSE_SERVER="unix:$e2e_dir/pulse/runtime/pulse/native" \
        parec -d ternavik_kwin.monitor --latency-msec=20 >/dev/null 2>"$e2e_dir/parec.log" &
    own $!
    # env takes the names to unset before the assignments.
    program_env=(-u SDL_AUDIODRIVER "${program_env[@]}" PULSE_SERVER="unix:$e2e_dir/pulse/runtime/pulse/native"
        PULSE_CLIENTCONFIG="$e2e_dir/pulse/client.conf")
fi

# Behind the program, a window over the whole output that takes clicks.
env -u WAYLAND_DISPLAY DISPLAY="$xwayland_display" XAUTHORITY="$xwayland_auth" \
    xmessage -geometry ${output_w}x${output_h}+0+0 -buttons "" " " >"$e2e_dir/xmessage.log" 2>&1 &
own $!
# KWin 5 gives the class in lower case, KWin 6 as the window has it.
behind_active() { kwin_js "out(activeWindow() ? activeWindow().resourceClass : 'none');" | grep -qix xmessage; }
wait_until 30 behind_active || fail "the window behind did not come up: $(cat "$e2e_dir/xmessage.log")"

# Starts the program and waits for its window with a problem posed; sets x y.
x=0 y=0
start_drill() {
    start_program "${program_env[@]}"
    local main
    problem_posed() {
        alive || fail "exited before posing a problem"
        main=$(program_windows | grep '^main shown active') && [[ $main == *" 788 334" ]]
    }
    # KWin's focus-stealing prevention now and then leaves a new window
    # inactive (seen once in twenty starts); the child would click it.
    if ! wait_until 15 problem_posed; then
        for_program_window main "activate(w);" >/dev/null
        wait_until 45 problem_posed || start_again_unheard
    fi
    read -r _ _ _ x y _ <<<"$main"
}
# KWin 6 now and then calls a new native window active but never gives it
# the keyboard, so Qt never activates it and no problem is posed; neither a
# click nor switching away and back helps (about one start in ten to
# thirty-five on Debian 13, with the program as it was before too). A parent
# would close it and start it again: so does the test, once, and says so.
start_again_unheard() {
    [[ $platform == wayland && $(program_windows) == "main shown active "*" 788 300" ]] ||
        fail "no active window with a problem posed: $(program_windows)"
    echo "NOTE: KWin called the window active but never gave it the keyboard; started again" >&2
    kill "$pid"
    wait_until 10 ended || fail "the unheard window did not end"
    start_program "${program_env[@]}"
    wait_until 45 problem_posed || fail "no active window with a problem posed, started again: $(program_windows)"
}
start_drill

wait_until 30 rounded "$x" "$y" 788 334 || fail "$mismatch"
# Natively, the rounded corners are where the window takes no clicks: one
# there lands on the window behind, which the desktop then activates.
# (Through XWayland, KWin still gives the corners' clicks to the window.)
if [[ $platform == wayland ]]; then
    xdotool mousemove $((x + 1)) $((y + 1)) click 1
    wait_until 10 behind_active || fail "a click in a transparent corner did not reach the window behind: $(program_windows)"
    for_program_window main "activate(w);" >/dev/null
    wait_until 10 window_is main "shown active" || fail "the window did not take the focus back: $(program_windows)"
fi

xdotool key ctrl+F10
wait_until 30 window_is question "shown active" || fail "no exit question after Ctrl+F10: $(program_windows)"
[[ $(for_program_window question "out(w.maximizable);") == false ]] || fail "KWin offers to maximise the exit question"
if [[ $platform == xcb ]]; then
    # Qt asks X11 for no minimise or maximise (the Motif hints' functions
    # leave them out); KWin offers a minimise all the same.
    hints=""
    for id in $(DISPLAY=$xwayland_display XAUTHORITY=$xwayland_auth xdotool search --pid "$pid"); do
        DISPLAY=$xwayland_display XAUTHORITY=$xwayland_auth xprop -id "$id" _NET_WM_NAME |
            grep -qx '_NET_WM_NAME(UTF8_STRING) = "Megerősítés"' || continue
        hints=$(DISPLAY=$xwayland_display XAUTHORITY=$xwayland_auth xprop -id "$id" _MOTIF_WM_HINTS)
    done
    [[ $hints =~ \ =\ 0x[0-9a-f]+,\ (0x[0-9a-f]+), ]] || fail "no Motif hints on the exit question: '$hints'"
    ((!(BASH_REMATCH[1] & (0x08 | 0x10)))) || fail "the exit question asks X11 for a minimise or maximise: $hints"
fi

# The desktop hides the question (its minimise button). On X11 KWin may hide
# the window it belongs to with it, which the child brings back from the
# taskbar.
for_program_window question "w.minimized = true;" >/dev/null
if window_is main minimised; then
    for_program_window main "w.minimized = false; activate(w);" >/dev/null
fi
# The child clicks the window and types; the question must be back for them.
xdotool mousemove $((x + 20)) $((y + 20)) click 1 key 7
wait_until 10 window_is question shown ||
    fail "the exit question stayed hidden, and the window takes no input: $(program_windows)"
if [[ $platform == xcb ]]; then
    # Through XWayland KWin makes the clicked window the active one and
    # leaves the question in sight but inactive (the keys still reach the
    # question, but after "Nem" the window's shortcuts do not work until it
    # is activated again), so the child clicks the question.
    read -r _ _ _ qx qy _ < <(grep '^question' <<<"$(program_windows)")
    xdotool mousemove $((qx + 20)) $((qy + 20)) click 1
fi
wait_until 10 window_is question "shown active" ||
    fail "the exit question is not active, and the window takes no input: $(program_windows)"
xdotool key alt+n
window_gone() { ! grep -q "^$1 " <<<"$(program_windows)"; }
wait_until 10 window_gone question || fail "Nem did not close the question: $(program_windows)"
wait_until 10 window_is main "shown active" || fail "the window is not active after Nem: $(program_windows)"
alive || fail "Nem ended the program"
ink=$(answer_ink "$x" "$y")
xdotool key 4 2
wait_until 30 digits_shown || fail "digits typed after Nem did not reach the answer field"

# Farewells: confirmed with Enter, each with the window answering KWin and
# timed from Enter to the window gone, as KWin saw it, and on to the end.
main_window_shown() { ! kwin_output ternavik_e2e_watch | grep -qx "removed $pid main"; }
for ((run = 1; run <= farewells; run++)); do
    ((run == 1)) || start_drill
    xdotool key ctrl+F10
    wait_until 30 window_is question "shown active" || fail "no exit question in farewell $run: $(program_windows)"
    leave_and_measure_while "$pid" 30 main_window_shown || fail "window still shown 30 s after Igen in farewell $run"
    echo "farewell $run: $farewell_ms ms, then ended in $teardown_ms ms"
    check_exit_times 1000 1000
done
marks=$(kwin_output ternavik_e2e_watch | grep '^unresponsive' || true)
[[ -z $marks ]] || fail "KWin marked the program Not Responding: $marks"
echo "ok: under KWin ($platform), the hidden question came back, Nem gave the keys back, $farewells farewells with no Not Responding"
