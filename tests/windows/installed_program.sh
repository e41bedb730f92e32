#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages end to end under Wine, as a family or a school gets
# them: on a desktop of the test's own (an Xvfb with openbox), a PulseAudio
# with one null sink and a fresh Wine prefix, all stopped at the end, with
# nothing of the build or the SDK on any search path.
#  - a silent install for everyone into Program Files; the program started
#    from there draws its cars and its four ovals, a wrong answer's cue
#    reaches the sink and a red line the journal, a right answer a green line;
#    Alt+F4 asks the exit question; Ctrl+F10 and Enter end it with status 0
#    after both farewell clips, within the design's time;
#  - a second install into another folder replaces the first: one Ternavik;
#  - while it runs, neither an install nor an uninstall touches its folder;
#  - uninstall leaves nothing, not even the folder the install made above;
#  - a silent install for the current user only, and its uninstall;
#  - the zip, unpacked into a folder with accented letters, draws the same.
# Usage: installed_program.sh SETUP.exe ZIP SCREEN_PIXELS.exe WORK_DIR
# Keys are typed as ASCII only: xdotool's accented letters come out wrong
# under Wine.
set -euo pipefail

setup=$1
zip=$2
pixels=$3
work=$4
sink=ternavik_test
[[ -f $setup && -f $zip ]] || { echo "FAIL: no $setup or $zip (build the windows-packages target)" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
pids=()
fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.log; do echo "--- $f:" >&2; tail -n 30 "$f" >&2; done
    exit 1
}
cleanup() {
    stop_wine_desktop
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
here=$(dirname "$0")
source "$here/wine_desktop.sh"
source "$here/../e2e/private_pulseaudio.sh"
source "$here/../e2e/lib/sink_recording.sh"

start_wine_desktop
use_private_pulseaudio "$work"
export HOME=$work/home
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus
start_private_pulseaudio "$work" "$sink" || fail "PulseAudio did not start"
pids+=("$pulseaudio_pid")
make_test_prefix

drive_c=$WINEPREFIX/drive_c
user_dir=$drive_c/users/$(id -un)
everyone_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternavik'
own_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternavik'
everyone_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ternavik.lnk
everyone_desktop=$drive_c/users/Public/Desktop/Ternavik.lnk
own_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Ternavik.lnk
own_desktop=$user_dir/Desktop/Ternavik.lnk

# How far apart the first and last loud samples of recording $1 are, in ms.
loud_span_ms() {
    od -An -v -t d2 -w2 "$work/$1.raw" |
        awk '$1 > 1000 || $1 < -1000 { if (!first) first = NR; last = NR } END { print int((last - first) / 22.05) }'
}
# The farewell's figures, from the program's own header: both waits, and as
# on Linux at most a second more for a clip that plays to start.
source "$here/../e2e/lib/farewell.sh"
farewell_min_ms=$farewell_waits_ms
farewell_max_ms=$((farewell_waits_ms + 1000))

# The folder an uninstall key names, empty when there is no key.
key_folder() { wine reg query "$1" /v InstallLocation /reg:64 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }
no_key() { ! wine reg query "$1" /reg:64 >/dev/null 2>&1; }
# NSIS takes /D= last and unquoted; wine would quote a path with a space, so
# paths given with /D= have none.
install() { wine "$setup" /S "$@" >>"$work/install.log" 2>&1; }
# An uninstaller copies itself away and returns at once unless it is kept in
# place with _?=, which makes it wait and report its status.
uninstall_in_place() { wine "$1\\uninstall.exe" /S "_?=$1" >>"$work/uninstall.log" 2>&1; }

# --- Silent install for everyone, into Program Files.
install || fail "the installer failed"
installed=$drive_c/Program\ Files/Ternavik
[[ -f $installed/ternavik.exe && -f $installed/imageformats/qico.dll ]] || fail "nothing installed in Program Files"
[[ -f $everyone_menu && -f $everyone_desktop ]] || fail "no Start-menu entry or desktop shortcut for everyone"
[[ $(key_folder "$everyone_key") == 'C:\Program Files\Ternavik' ]] || fail "no uninstall key for everyone"
no_key "$own_key" || fail "an install for everyone wrote the user's uninstall key"
echo "installed for everyone in C:\\Program Files\\Ternavik"

# What the program tells Windows: its manifest (as whoever starts it, made
# for Windows 10 and 11, DPI aware per monitor) and its copyright. Version
# texts are UTF-16.
utf16_in() { python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$1" "$2"; }
for wanted in 'level="asInvoker"' '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' '>PerMonitorV2<'; do
    grep -aqF "$wanted" "$installed/ternavik.exe" || fail "ternavik.exe's manifest lacks $wanted"
done
for exe in "$installed/ternavik.exe" "$setup"; do
    utf16_in "$exe" "© " && utf16_in "$exe" " The Ternavik maintainers" && utf16_in "$exe" CompanyName ||
        fail "$(basename "$exe") carries no copyright with year and holder, or no company"
done

# --- The program, from its installed folder.
pid=""
wid=""
window() { wid=$(xdotool search --onlyvisible --classname ternavik.exe 2>/dev/null | head -n 1); [[ -n $wid ]]; }
# Starts ternavik.exe in unix folder $1 and waits for its window.
start_program() {
    (cd "$1" && exec wine ./ternavik.exe) >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    wait_until 60 window || fail "no window appeared"
    # The drill, and its start cue, start when the window is first active.
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
}
question() { (($(xdotool search --onlyvisible --classname ternavik.exe 2>/dev/null | wc -l) > 1)); }
no_question() { ! question; }
no_window() { ! xdotool search --onlyvisible --classname ternavik.exe >/dev/null 2>&1; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# Ctrl+F10, then Enter on the question; sets $elapsed, the ms from Enter to
# the window's end. Wine then takes a second or two of its own to end the
# process, which Windows does not: that is waited for apart.
leave() {
    xdotool key ctrl+F10
    wait_until 20 question || fail "no exit question"
    local start
    start=$(now_ms)
    xdotool key Return
    wait_until 20 no_window || fail "the window is still shown 20 s after the exit was confirmed"
    elapsed=$(($(now_ms) - start))
    wait_until 20 ended || fail "the process still runs 20 s after its window closed"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "exit status $status"
}

# Pictures drawn from what the package carries: the four ovals (JPEG, by
# libjpeg) and, in the 10-range, a car per unit below the problem (an .ico,
# by Qt's ICO plugin). An oval paints about 3200 of its 121 x 49 pixels
# (2000 where its caption is opaque); a caption alone, a few hundred.
painted() { wine "$pixels" painted "$@" 2>>"$work/pixels.log" | tr -d '\r'; }
ovals_drawn() {
    local at count
    for at in "560 136" "560 90" "560 40" "8 136"; do
        # shellcheck disable=SC2086
        count=$(painted $at 121 49)
        echo "oval at $at: $count pixels painted" >>"$work/pixels.log"
        ((count > 1500)) || return 1
    done
}
cars_drawn() { (($(painted 16 208 320 80) > 200)); }
# A problem of 0 + 0 has no cars: a wrong answer poses another.
see_pictures() {
    wait_until 20 ovals_drawn || fail "the oval pictures are not drawn"
    local try
    for ((try = 0; try < 5; ++try)); do
        if wait_until 5 cars_drawn; then
            echo "ovals and cars drawn"
            return
        fi
        xdotool type --delay 50 999
        xdotool key Return
    done
    fail "no car drawn in the 10-range for five problems (painted: $(painted 16 208 320 80))"
}

record start
start_program "$installed"
echo "window shown"
# The first sound of a fresh prefix is sometimes lost while Wine sets up
# its audio devices; the player then tries again at the next cue.
if wait_until 20 heard start; then echo "start cue heard"; else echo "note: start cue not heard"; fi
stop_recording
see_pictures

# The journal's line colours as on the screen: "green N red M" pixels.
journal() { wine "$pixels" journal 2>>"$work/pixels.log" | tr -d '\r'; }
journal_has() { [[ $(journal) =~ green\ ([0-9]+)\ red\ ([0-9]+) ]] && ((BASH_REMATCH[$1] > 0)); }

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
xdotool key alt+F4
wait_until 20 question || fail "no exit question for Alt+F4"
xdotool key Escape
wait_until 20 no_question || fail "the exit question stays after Esc"
kill -0 "$pid" 2>/dev/null || fail "the program ended though the exit was refused"
echo "Alt+F4 asked the exit question"

# --- Ctrl+F10, then Enter on the question: both farewell clips, then status 0.
# Each clip's wait counts from when it starts to play, so the window ends no
# sooner than both waits and no later than their start allowance after.
record farewell
leave
stop_recording
span=$(loud_span_ms farewell)
echo "window closed after $elapsed ms, status 0; farewell loud over $span ms"
((elapsed >= farewell_min_ms && elapsed <= farewell_max_ms)) ||
    fail "the window closed after $elapsed ms, want $farewell_min_ms to $farewell_max_ms"
# Both clips make 1.3 s and the second's length; but the first sound after
# the device opens is often lost under Wine on a busy machine (see the wrong
# answers above), so the second clip alone, over a second long, is enough.
heard farewell && ((span >= 1000)) || fail "no farewell clip heard in full (loud for $span ms)"

# --- A second install elsewhere replaces the first: one Ternavik on the PC.
install '/D=C:\Other\Ternavik' || fail "the second installer failed"
moved=$drive_c/Other/Ternavik
[[ -f $moved/ternavik.exe ]] || fail "nothing installed in C:\\Other\\Ternavik"
[[ ! -e $installed ]] || fail "the first install stays: $(ls -A "$installed")"
[[ $(key_folder "$everyone_key") == 'C:\Other\Ternavik' ]] || fail "the uninstall key names $(key_folder "$everyone_key")"
no_key "$own_key" || fail "a second uninstall key"
[[ -f $everyone_menu && -f $everyone_desktop ]] || fail "the Start-menu entry or desktop shortcut went with the first install"
echo "a second install replaced the first"

# --- While Ternavik runs, an install or an uninstall asks to close it (in
# silence: gives up) and changes nothing.
start_program "$moved"
before=$(sha256sum "$moved/ternavik.exe")
status=0
install '/D=C:\Third\Ternavik' || status=$?
((status != 0)) || fail "an install went ahead while Ternavik ran"
[[ ! -e $drive_c/Third && $(key_folder "$everyone_key") == 'C:\Other\Ternavik' ]] || fail "an install while Ternavik ran changed things"
status=0
uninstall_in_place 'C:\Other\Ternavik' || status=$?
((status != 0)) || fail "an uninstall went ahead while Ternavik ran"
[[ $(sha256sum "$moved/ternavik.exe") == "$before" && -f $moved/Qt6Core.dll && -f $moved/uninstall.exe ]] ||
    fail "the folder of the running Ternavik changed: $(ls -A "$moved")"
leave
echo "nothing changed while Ternavik ran"

# --- Uninstall: nothing left, not even C:\Other, which the install made.
wine "$moved/uninstall.exe" /S >>"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
all_gone() { [[ ! -e $drive_c/Other && ! -e $everyone_menu && ! -e $everyone_desktop ]] && no_key "$everyone_key"; }
wait_until 60 all_gone || fail "left behind: $(ls -AR "$drive_c/Other" 2>&1; ls "$everyone_menu" "$everyone_desktop" 2>&1)"
echo "uninstalled: no folder, no shortcut, no uninstall key"

# --- Only for the current user: the user's own programs folder and keys.
install /CurrentUser || fail "the installer for the current user failed"
own=$user_dir/AppData/Local/Programs/Ternavik
[[ -f $own/ternavik.exe ]] || fail "nothing installed in the user's programs folder"
[[ -f $own_menu && -f $own_desktop ]] || fail "no Start-menu entry or desktop shortcut of the user's"
[[ -n $(key_folder "$own_key") ]] && no_key "$everyone_key" || fail "the install for one user wrote the wrong keys"
wine "$own/uninstall.exe" /S >>"$work/uninstall.log" 2>&1 || fail "the user's uninstaller failed"
own_gone() { [[ ! -e $own && ! -e $own_menu && ! -e $own_desktop ]] && no_key "$own_key"; }
wait_until 60 own_gone || fail "left behind for the user: $(ls -A "$own" 2>&1)"
echo "installed and uninstalled for the current user only"

# --- The zip, unpacked into a folder with accented letters, run from there.
unpacked="$drive_c/Játék Ő ű"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
start_program "$unpacked/Ternavik"
see_pictures
leave
echo "the zip runs from $unpacked"

# The prefix takes 700 MB; the logs stay.
stop_wine_desktop
rm -rf "$WINEPREFIX"
echo "ok: installed program"
