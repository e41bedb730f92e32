#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary against a real sound server of this test's own, in an X
# server of its own: what reaches the server's null sink is recorded from its
# monitor and checked for sound.
# Usage: sound_server.sh PATH_TO_TERNAVIK pulseaudio|pipewire
#   pulseaudio: the start cue is heard; the stream goes and the sink suspends
#     after the last cue; a server killed and started again under the
#     running program, and one started after the program, are heard at the
#     next wrong answer; with the server stopped (SIGSTOP) the window comes at
#     once, answers are judged and the program still ends in time.
#   pipewire: the first two checks, on PipeWire with its PulseAudio server,
#     once through the driver SDL picks by itself and once through the other
#     (SDL's own PipeWire client, or its PulseAudio one).
# Every server it talks to is its own: private runtime folder and sockets,
# and no session bus but one it starts for PipeWire.
set -euo pipefail

bin=$1
kind=$2
work=$(mktemp -d /tmp/ternavik-sound.XXXXXX)
sink=ternavik_test
# How long the farewell may take beyond its waits for a clip to start on a
# working server, and ending after it; a sanitizer build checks for leaks as
# it ends, which on a busy machine takes a while, and ThreadSanitizer slows
# everything down. Either way a farewell that spent its whole allowance
# for starts on a working server fails.
start_slack=1000
end_allowance=3000
if ldd "$bin" | grep -qE 'libasan|libtsan'; then start_slack=1500 end_allowance=6000; fi
pids=()
server_pids=()
log=/dev/null

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.log; do echo "--- $f:" >&2; tail -n 40 "$f" >&2; done
    exit 1
}
cleanup() {
    for pid in "${server_pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}" "${server_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
own() { pids+=("$1"); }

source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/farewell.sh"
start_xvfb || fail "no X server"

# --- Where clients find the sound server: only ours, never started for them.
source "$(dirname "$0")/private_pulseaudio.sh"
use_private_pulseaudio "$work"
export HOME=$work/home
# No bus: nothing here may reach a session bus that is not the test's own.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus
unset SDL_AUDIODRIVER PIPEWIRE_REMOTE

start_pulseaudio() {
    local started=0
    start_private_pulseaudio "$work" "$sink" || started=1
    server=$pulseaudio_pid
    server_pids+=("$server")
    ((started == 0)) || fail "PulseAudio did not start"
}

start_pipewire() {
    mkdir -p "$work/pipewire"
    # WirePlumber will not run without a session bus: one of our own.
    dbus-daemon --session --nofork --address="unix:path=$work/runtime/bus" >>"$work/dbus.log" 2>&1 &
    server_pids+=($!)
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/runtime/bus
    bus_up() { [[ -S $work/runtime/bus ]]; }
    wait_until 30 bus_up || fail "dbus-daemon did not start"
    # PipeWire's own configuration, with its PulseAudio server on our socket
    # and a null sink that suspends after 2 s.
    export PIPEWIRE_CONFIG_DIR=$work/pipewire
    # client.conf is what SDL's own PipeWire client reads; without it that
    # client fails and SDL falls back to PulseAudio.
    cp /usr/share/pipewire/pipewire.conf /usr/share/pipewire/pipewire-pulse.conf /usr/share/pipewire/client.conf \
        "$work/pipewire/"
    mkdir -p "$work/pipewire/pipewire.conf.d" "$work/pipewire/pipewire-pulse.conf.d"
    cat >"$work/pipewire/pipewire.conf.d/null-sink.conf" <<EOF
context.objects = [
    { factory = adapter
      args = { factory.name = support.null-audio-sink node.name = $sink media.class = Audio/Sink
               audio.position = [ FL FR ] session.suspend-timeout-seconds = 2 } }
]
EOF
    cat >"$work/pipewire/pipewire-pulse.conf.d/socket.conf" <<EOF
pulse.properties = { server.address = [ "unix:$work/runtime/pulse/native" ] }
EOF
    pipewire >>"$work/pipewire.log" 2>&1 &
    server_pids+=($!)
    pipewire_up() { [[ -S $work/runtime/pipewire-0 ]]; }
    wait_until 30 pipewire_up || fail "PipeWire did not start"
    wireplumber >>"$work/wireplumber.log" 2>&1 &
    server_pids+=($!)
    pipewire-pulse >>"$work/pipewire-pulse.log" 2>&1 &
    server=$!
    server_pids+=("$server")
    # Ready once WirePlumber made our sink the default.
    default_sink() { pactl info 2>/dev/null | grep -qx "Default Sink: $sink"; }
    wait_until 30 default_sink || fail "PipeWire's PulseAudio server did not start with our sink"
}

# --- Sound at the sink.
source "$(dirname "$0")/lib/sink_recording.sh"
expect_heard() {
    wait_until "$2" heard "$1" || fail "$3 (loud samples: $(loud_samples "$1"))"
    stop_recording
}

# --- The program.
start_program() {
    log=$work/program-$1.log
    launched=$(now_ms)
    "$bin" >"$log" 2>&1 &
    pid=$!
    pids+=("$pid")
}
mapped() { wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [[ -n $wid ]]; }
wait_for_window() {
    wait_until 30 mapped || fail "no window mapped"
    window_ms=$(($(now_ms) - launched))
}
window_name() { xprop -id "$wid" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
wrong_answer() { xdotool key 9 9 9 Return; }
exit_question_shown() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    [[ -n $focus && $focus != "$wid" ]] && xprop -id "$focus" _NET_WM_NAME 2>/dev/null | grep -q "Megerősítés"
}
# Ctrl+F10 and Enter; the farewell must take its two waits and at most $1 ms
# more, and the program then end with status 0 within $end_allowance ms.
leave() {
    xdotool key ctrl+F10
    wait_until 10 exit_question_shown || fail "no exit question"
    leave_and_measure "$pid" "$wid" 30 || fail "window still shown 30 s after Igen"
    check_exit_times "$1" "$end_allowance"
    echo "farewell of $farewell_ms ms, then ended in $teardown_ms ms"
}

stream_names_ok=0
stream_driver=
names_seen() {
    local inputs
    inputs=$(pactl list sink-inputs 2>/dev/null)
    grep -q 'application.name = "Ternavik"' <<<"$inputs" && grep -q 'media.name = "Ternavik"' <<<"$inputs" &&
        stream_names_ok=1
    # PipeWire's PulseAudio server marks the streams of its own clients.
    if [[ $kind == pulseaudio ]] || grep -q 'client.api = "pipewire-pulse"' <<<"$inputs"; then
        stream_driver=pulseaudio
    elif [[ -n $inputs ]]; then
        stream_driver=pipewire
    fi
    return 0
}
no_stream_and_suspended() {
    [[ -z $(pactl list short sink-inputs 2>/dev/null) ]] &&
        pactl list short sinks 2>/dev/null | awk -v s="$sink" '$2 == s { print $NF }' | grep -qx SUSPENDED
}
start_cue_heard() { names_seen; heard start; }
# A sanitizer build writes its reports into the program's log.
no_sanitizer_reports() {
    ! grep -q "Sanitizer" "$work"/program-*.log || fail "sanitizer report: $(grep -h -A 20 Sanitizer "$work"/program-*.log)"
}

# 1. The start cue reaches the sink, from a stream that names the program.
# 2. A few seconds after the last cue: no stream, and the sink suspends.
start_cue_then_quiet() {
    stream_names_ok=0
    stream_driver=
    record start
    start_program "$1"
    wait_for_window
    wait_until 20 start_cue_heard || fail "the start cue never reached the sink (loud samples: $(loud_samples start))"
    stop_recording
    ((stream_names_ok)) || fail "no stream named Ternavik: $(pactl list sink-inputs)"
    cue_heard=$(now_ms)
    echo "start cue heard through SDL's $stream_driver driver; window after $window_ms ms"
    wait_until 30 no_stream_and_suspended ||
        fail "still a stream or a sink awake: $(pactl list short sink-inputs; pactl list short sinks)"
    echo "no stream and sink suspended $(($(now_ms) - cue_heard)) ms after the start cue was heard"
}

"start_$kind"
start_cue_then_quiet first
reference_window_ms=$window_ms

if [[ $kind == pipewire ]]; then
    leave "$start_slack"
    # SDL's other way to PipeWire, asked for by name.
    if [[ $stream_driver == pipewire ]]; then other=pulseaudio; else other=pipewire; fi
    export SDL_AUDIODRIVER=$other
    start_cue_then_quiet "$other"
    unset SDL_AUDIODRIVER
    [[ $stream_driver == "$other" ]] || fail "asked SDL for $other, the stream came through $stream_driver"
    leave "$start_slack"
    no_sanitizer_reports
    echo "ok: PipeWire"
    exit 0
fi

# 3. The server killed and started again while a stream is open.
stream_open() { [[ -n $(pactl list short sink-inputs 2>/dev/null) ]]; }
wrong_answer
wait_until 20 stream_open || fail "no stream for a wrong answer"
{ kill -KILL "$server" && wait "$server"; } 2>/dev/null || true
start_pulseaudio
record restarted
wrong_answer
expect_heard restarted 20 "a wrong answer after the server restarted was not heard"
echo "heard after a restart of the server"

# The farewell is heard, and the program ends in time.
record farewell
leave "$start_slack"
expect_heard farewell 5 "no farewell heard"

# 4. A server that starts after the program.
{ kill -TERM "$server" && wait "$server"; } 2>/dev/null || true
start_program late-server
wait_for_window
# Its start cue found no server; a try soon after that is held back a while.
# Nothing outside the program shows when its first try has failed, so this
# waits a fixed time that covers it and the first back-off.
sleep 3
start_pulseaudio
record late
wrong_answer
expect_heard late 20 "a wrong answer after the server started late was not heard"
echo "heard from a server started after the program"
{ kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true

# 5. A hung server: it still takes connections but never answers.
kill -STOP "$server"
start_program hung-server
wait_for_window
# Within 1 s; on a loaded machine within three times the first start.
limit=$((3 * reference_window_ms > 1000 ? 3 * reference_window_ms : 1000))
((window_ms <= limit)) || fail "window after $window_ms ms with the server stopped, want at most $limit"
echo "window after $window_ms ms with the server stopped"
# Answers, then F2: the title names the new range only once every key
# before it was handled, so the answers were judged.
xdotool key 5 Return 9 9 9 Return 1 Return
xdotool key F2
range_twenty() { [[ $(window_name) == *"20-as számkör"* ]]; }
wait_until 5 range_twenty || fail "keys not handled with the server stopped: title '$(window_name)'"
# The farewell also waits its allowance for clips that never start.
leave $((farewell_allowance_ms + start_slack))
no_sanitizer_reports
echo "ok: PulseAudio"
