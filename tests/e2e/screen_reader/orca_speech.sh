#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind child hears: the real program under Orca, in an accessibility
# stack of the test's own (session bus, accessibility bus, X server), with
# Orca's speech written to a file by a speech-dispatcher of the test's own
# instead of spoken. A second AT-SPI client reads and presses what Orca would.
# Usage: orca_speech.sh PATH_TO_TERNAVIK PATH_TO_PLAIN_LINE_EDIT
set -euo pipefail

bin=$1
line_edit=$2
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Orca's own Python, with pyatspi

source "$here/stack.sh"
export LANG=C.UTF-8
source "$here/speech_capture.sh"

probe() { "$python" "$here/atspi_probe.py" "$@"; }
lines() { wc -l <"$speech"; }
fail() {
    echo "FAIL: $*" >&2
    echo "--- Orca said:" >&2
    cat "$speech" >&2
    echo "--- program output:" >&2
    cat "$work/program.log" >&2
    echo "--- end of Orca's log:" >&2
    tail -n 40 "$work/orca-debug.log" >&2 || true
    echo "--- end of speech-dispatcher's log:" >&2
    tail -n 20 "$work/speechd.log" >&2 || true
    exit 1
}
# The utterances after line $1, one a line.
said_since() { tail -n "+$(($1 + 1))" "$speech"; }
# Whether an utterance after line $1 begins with $2.
said_begins() { said_since "$1" | awk -v t="$2" 'index($0, t) == 1 { found = 1 } END { exit !found }'; }
# Waits for an utterance after line $1 beginning with $2; fails naming $3.
expect_said() {
    wait_until 60 said_begins "$1" "$2" || fail "Orca did not say '$2' $3"
}
# The first utterance after line $1 that begins with $2, waited for.
utterance_beginning() {
    wait_until 60 said_begins "$1" "$2" || fail "Orca did not say '$2…' $3"
    said_since "$1" | awk -v t="$2" 'index($0, t) == 1 { print; exit }'
}
answer_to() {
    local a op b
    read -r a op b _ <<<"$1"
    if [[ $op == + ]]; then echo $((a + b)); else echo $((a - b)); fi
}

start_program() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null QT_QPA_PLATFORM=xcb "$bin" >>"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    wait_until 60 probe problem >/dev/null 2>&1 || fail "the program did not join the accessibility bus"
}
program_gone() { ! probe problem >/dev/null 2>&1; }

a11y_bus=$(dbus-send --session --dest=org.a11y.Bus --type=method_call --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')
# Whether Orca has asked for every event it presents. It speaks before it
# asks, and asks for "window:destroy" last (Orca 43 and 48 alike); what
# happens before then is not told to it.
orca_listens() {
    dbus-send --bus="$a11y_bus" --dest=org.a11y.atspi.Registry --type=method_call --print-reply \
        /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null |
        grep -q '"Window:Destroy:"'
}
orca_deaf() { ! orca_listens; }
start_orca() {
    local from
    from=$(lines)
    PYTHONPATH=$here "$python" "$here/run_orca.py" "$work/orca" "$work/orca-debug.log" >"$work/orca.log" 2>&1 &
    orca=$!
    pids+=("$orca")
    wait_until 90 said_begins "$from" "Screen reader on" || { cat "$work/orca.log" >&2; fail "Orca did not start"; }
    wait_until 60 orca_listens || fail "Orca did not ask for the events it presents"
}

start_orca
# The capture itself, on a bare Qt line edit: its name comes back whole,
# accents and signs as they are.
mark=$(lines)
words="Árvíztűrő tükörfúrógép 7 + 2 ="
"$line_edit" "$words" >>"$work/program.log" 2>&1 &
line_edit_pid=$!
pids+=("$line_edit_pid")
heard=$(utterance_beginning "$mark" "${words%% *}" "for a plain line edit")
[[ $heard == "$words"* ]] || fail "the capture turned '$words' into '$heard'"
kill "$line_edit_pid"

mark=$(lines)
start_program
# At start: the window, then the first problem in the answer field.
problem=$(probe problem)
expect_said "$mark" "$problem" "at start"

# A right answer: the verdict first, then the new problem, as one utterance.
mark=$(lines)
xdotool type --delay 50 "$(answer_to "$problem")"
xdotool key Return
heard=$(utterance_beginning "$mark" "Jó válasz. " "after a right answer")
problem=$(probe problem)
[[ $heard == "Jó válasz. $problem" ]] || fail "after a right answer Orca said '$heard', the problem is '$problem'"

# Idle: neither the time bar nor anything else speaks up on its own. Silence
# has no event to wait for, only a stretch of time: 15 s spans fifteen ticks
# of the time bar and a hundred and fifty of the scrolling title.
mark=$(lines)
sleep 15
[[ -z $(said_since "$mark") ]] || fail "Orca spoke while the child was thinking: $(said_since "$mark")"

mark=$(lines)
xdotool type --delay 50 "$(($(answer_to "$problem") + 1))"
xdotool key Return
heard=$(utterance_beginning "$mark" "Rossz válasz. " "after a wrong answer")
problem=$(probe problem)
[[ $heard == "Rossz válasz. $problem" ]] || fail "after a wrong answer Orca said '$heard', the problem is '$problem'"

# Where-am-I after two answers: the problem on screen now, not the one Orca
# first read in the field.
mark=$(lines)
xdotool key KP_Enter
heard=$(utterance_beginning "$mark" "$problem" "when asked where-am-I")
stale=$(said_since "$mark" | grep -v "^$problem" | grep "=" || true)
[[ -z $stale ]] || fail "where-am-I also said another problem: $stale"

# The allowance runs out: "Időn túl" and the same problem again.
mark=$(lines)
probe allowance 1 || fail "the allowance could not be set"
heard=$(utterance_beginning "$mark" "Időn túl. " "when the allowance ran out")
probe allowance 30 || fail "the allowance could not be set back"
[[ $heard == "Időn túl. $problem" ]] || fail "when the allowance ran out Orca said '$heard', the problem is '$problem'"

# Ctrl+K: a subtraction problem, heard as it is posed.
mark=$(lines)
xdotool key ctrl+k
wait_until 60 bash -c '[[ $("$0" "$1" problem) == *" - "* ]]' "$python" "$here/atspi_probe.py" ||
    fail "Ctrl+K posed no subtraction"
problem=$(probe problem)
expect_said "$mark" "$problem" "after Ctrl+K"

# A counter reset keeps the problem and says it again, the same words.
mark=$(lines)
probe press Újrakezdés >/dev/null || fail "pressing the reset caption failed"
expect_said "$mark" "$problem" "after a counter reset"

# A range switch is said once, briefly, where the child is; the problem stays.
for range in "F2 20-as számkör" "F1 10-es számkör"; do
    mark=$(lines)
    xdotool key "${range%% *}"
    expect_said "$mark" "${range#* }" "after ${range%% *}"
    sleep 2 # a second utterance, if any, would come within this
    [[ $(said_since "$mark") == "${range#* }" ]] || fail "after ${range%% *} Orca said: $(said_since "$mark")"
    [[ $(probe problem) == "$problem" ]] || fail "${range%% *} changed the problem"
done

# Tab out of the journal: Orca ends up at the answer field, and names it.
wid=$(xdotool search --onlyvisible --pid "$program" | head -n 1)
mark=$(lines)
xdotool mousemove --window "$wid" 730 100 click 1
expect_said "$mark" "Napló" "when the journal got the focus"
mark=$(lines)
xdotool key Tab
expect_said "$mark" "$problem" "after Tab out of the journal"
sleep 2 # anything said after the field would be where Orca now thinks the focus is
after=$(said_since "$mark" | awk -v t="$problem" 'seen { print } index($0, t) == 1 { seen = 1 }' |
    grep -vx "Eredmény." || true)
[[ -z $after ]] || fail "after naming the answer field Orca went on to: $after"

# Through AT-SPI: the never-shown buttons cannot be pressed, and pressing
# an oval returns before the exit question it opens.
probe hidden-buttons || fail "never-shown buttons are exposed"
seconds=$(probe press Kilépés) || fail "pressing the exit oval failed"
awk -v s="$seconds" 'BEGIN { exit !(s < 5) }' || fail "pressing the exit oval took $seconds s"
mark=$(lines)
expect_said "$mark" "Egészen biztos vagy benne" "when the exit question opened"
xdotool key Escape
expect_said "$mark" "$problem" "back in the answer field after the exit question"
kill -0 "$program" 2>/dev/null || fail "the program ended on No"

# A program started before Orca is found by it, and heard from the next
# answer on.
kill "$program" "$orca"
wait_until 60 program_gone || fail "the first program is still on the accessibility bus"
wait_until 60 orca_deaf || fail "the first Orca still listens"
start_program
mark=$(lines)
start_orca
problem=$(probe problem)
expect_said "$mark" "$problem" "when it found a program started before it"
mark=$(lines)
xdotool type --delay 50 "$(answer_to "$problem")"
xdotool key Return
heard=$(utterance_beginning "$mark" "Jó válasz. " "to a program started before it")
[[ $heard == "Jó válasz. $(probe problem)" ]] || fail "Orca said '$heard' to a program started before it"
echo "--- Orca said:"; cat "$speech"
echo "PASS"
