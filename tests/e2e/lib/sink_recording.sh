# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that listen at a private server: what
# reaches its null sink $sink is recorded from the sink's monitor into
# $work/NAME.raw. Recording keeps the sink awake, so it runs only while a
# cue is awaited. The caller sets work and sink, keeps the pids array it
# cleans up, and defines fail.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Starts recording into $work/$1.raw; returns once the server lists it.
record() {
    : >"$work/$1.raw"
    parec -d "$sink.monitor" --format=s16le --rate=22050 --channels=1 --raw --latency-msec=50 \
        >"$work/$1.raw" 2>>"$work/parec.log" &
    recorder=$!
    pids+=("$recorder")
    recording() { [[ -n $(pactl list short source-outputs 2>/dev/null) ]]; }
    wait_until 10 recording || fail "parec did not start"
}
stop_recording() { kill "$recorder" 2>/dev/null || true; wait "$recorder" 2>/dev/null || true; }
# Loud samples in the recording $1 (speech peaks far above 1000 of 32767).
loud_samples() { od -An -v -t d2 -w2 "$work/$1.raw" | awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }'; }
heard() { (($(loud_samples "$1") > 2000)); }
