#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer end to end under Wine, in an Xvfb, a PulseAudio (one
# null sink) and a Wine prefix of this run's own, all stopped at the end:
# a silent install into a folder of our choosing; the program started from
# there with nothing else on the PATH; its window appears; a wrong answer's
# cue reaches the sink; a right answer reaches the journal (its colours read
# from the screen); Alt+F4 asks the exit question; Ctrl+F10 and Enter end it
# with status 0 after both farewell clips; a silent uninstall leaves nothing.
# Usage: installed_program.sh SETUP.exe JOURNAL_COLOURS.exe WORK_DIR
# Keys are typed as ASCII only: xdotool's accented letters come out wrong
# under Wine.
set -euo pipefail

setup=$1
colours=$2
work=$3
sink=ternavik_test
[[ -f $setup ]] || { echo "FAIL: no installer at $setup (build the windows-packages target)" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
export WINEPREFIX=$work/prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
# Nothing of the build may help the program find its DLLs.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM SDL_AUDIODRIVER
pids=()
fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.log; do echo "--- $f:" >&2; tail -n 30 "$f" >&2; done
    exit 1
}
cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
source "$(dirname "$0")/../e2e/lib/wait.sh"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
display_written() { [[ -s $work/display ]]; }
wait_until 30 display_written || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")

source "$(dirname "$0")/../e2e/private_pulseaudio.sh"
use_private_pulseaudio "$work"
export HOME=$work/home
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus
start_private_pulseaudio "$work" "$sink" || fail "PulseAudio did not start"
pids+=("$pulseaudio_pid")

wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed"
wineserver -w

# --- Silent install into a folder of our choosing (NSIS takes /D= last and
# unquoted, so a path with no space: wine would quote it).
folder='C:\Ternavik'
unix_folder=$WINEPREFIX/drive_c/Ternavik
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ternavik.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternavik'
wine "$setup" /S "/D=$folder" >"$work/install.log" 2>&1 || fail "the installer failed"
[[ -f $unix_folder/ternavik.exe && -f $unix_folder/platforms/qwindows.dll ]] || fail "nothing installed in $folder"
[[ -f $shortcut ]] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /reg:64 >"$work/key.log" 2>&1 || fail "no uninstall key"
grep -q 'DisplayName.*Ternavik' "$work/key.log" || fail "uninstall key without a name: $(cat "$work/key.log")"
echo "installed in $folder"

# --- Sound at the sink, and how far apart its first and last loud samples
# are, in ms.
source "$(dirname "$0")/../e2e/lib/sink_recording.sh"
loud_span_ms() {
    od -An -v -t d2 -w2 "$work/$1.raw" |
        awk '$1 > 1000 || $1 < -1000 { if (!first) first = NR; last = NR } END { print int((last - first) / 22.05) }'
}

# --- The program, from its installed folder, with nothing else on the PATH.
record start
(cd "$unix_folder" && exec wine ./ternavik.exe) >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")
window() { wid=$(xdotool search --onlyvisible --classname ternavik.exe 2>/dev/null | head -n 1); [[ -n $wid ]]; }
wait_until 60 window || fail "no window appeared"
echo "window shown"
# Without a window manager Wine activates the window, and so starts the
# drill and its start cue, once the X focus is put on it.
xdotool windowfocus --sync "$wid"
# The first sound of a fresh prefix is sometimes lost while Wine sets up
# its audio devices; the player then tries again at the next cue.
if wait_until 20 heard start; then echo "start cue heard"; else echo "note: start cue not heard"; fi
stop_recording

# The journal's line colours as on the screen: "green N red M" pixels.
journal() { wine "$colours" 2>>"$work/colours.log"; }
journal_has() { [[ $(journal) =~ green\ ([0-9]+)\ red\ ([0-9]+) ]] && ((BASH_REMATCH[$1] > 0)); }
journal_has 1 && fail "a green line before any answer"

# A wrong answer: its cue reaches the sink and a red line the journal. Under
# Wine on a loaded machine the first cues of a run are often lost (the start
# cue nearly always, with WASAPI and DirectSound alike) and later ones come
# through, so up to six wrong answers are given for one to be heard.
for ((try = 1; ; ++try)); do
    record wrong
    xdotool type --delay 50 999
    xdotool key Return
    if wait_until 10 heard wrong; then break; fi
    stop_recording
    ((try < 6)) || fail "none of six wrong answers' cues reached the sink (loud samples: $(loud_samples wrong))"
done
stop_recording
wait_until 10 journal_has 2 || fail "no red line for the wrong answer: $(journal)"
echo "wrong answer heard (try $try) and journalled"

# A right answer, found by trying: no interface of a screen reader reaches the
# window under Wine, so the problem cannot be read. Each try is a new
# problem, right about one time in eleven; 150 tries all miss once in a
# million runs.
right=0
for ((try = 0; try < 150; ++try)); do
    xdotool type --delay 30 $((try % 11))
    xdotool key Return
    if wait_until 2 journal_has 1; then right=1; break; fi
done
((right)) || fail "no right answer in 150 tries reached the journal"
echo "a right answer journalled in green after $((try + 1)) tries"

# --- Alt+F4 asks the exit question too; Esc refuses it.
question() { (($(xdotool search --onlyvisible --classname ternavik.exe 2>/dev/null | wc -l) > 1)); }
no_question() { ! question; }
xdotool key alt+F4
wait_until 20 question || fail "no exit question for Alt+F4"
xdotool key Escape
wait_until 20 no_question || fail "the exit question stays after Esc"
kill -0 "$pid" 2>/dev/null || fail "the program ended though the exit was refused"
echo "Alt+F4 asked the exit question"

# --- Ctrl+F10, then Enter on the question: both farewell clips, then status 0.
xdotool key ctrl+F10
wait_until 20 question || fail "no exit question"
record farewell
start=$(now_ms)
xdotool key Return
# Its windows close after the farewell; Wine then takes a while more to
# end the process, so the window's end is what is timed.
no_window() { ! xdotool search --onlyvisible --classname ternavik.exe >/dev/null 2>&1; }
wait_until 20 no_window || fail "the window is still shown 20 s after the exit was confirmed"
elapsed=$(($(now_ms) - start))
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 20 ended || fail "the process still runs 20 s after its window closed"
status=0
wait "$pid" || status=$?
stop_recording
((status == 0)) || fail "exit status $status"
((elapsed >= 3000 && elapsed <= 10000)) || fail "the window closed after $elapsed ms, want 3 to 10 s"
# The first clip alone lasts under a second; the second starts 1.3 s later.
span=$(loud_span_ms farewell)
heard farewell && ((span >= 1500)) || fail "not both farewell clips heard (loud for $span ms)"
echo "window closed after $elapsed ms, status 0; farewell loud over $span ms"

# --- Silent uninstall: nothing left. The uninstaller runs from a copy of
# itself and returns at once, so what it removes is waited for.
wine "$unix_folder/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
gone() { [[ ! -e $unix_folder && ! -e $shortcut ]] && ! wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1; }
wait_until 60 gone || fail "left behind: $(ls -A "$unix_folder" 2>&1; ls "$shortcut" 2>&1)"
echo "uninstalled: no folder, no Start-menu entry, no uninstall key"
# The prefix takes 700 MB; the logs stay.
wineserver -k
rm -rf "$WINEPREFIX"
echo "ok: installed program"
