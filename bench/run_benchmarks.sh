#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark and prints each figure as the median with min–max
# over its runs, and each target as a ratio measured in the same run.
# Writes the same as Markdown to RESULTS.md in the output directory.
#
# Usage: run_benchmarks.sh BIN_DIR OUT_DIR TERNAVIK
#   BIN_DIR holds the bench programs. Settings from the environment:
#   BENCH_IDLE_SECONDS  idle CPU window (60)      BENCH_STARTUP_RUNS (9)
#   BENCH_LATENCY_RUNS  runs of 1,000 answers (5) BENCH_SCALE_ANSWERS (100000)
#   BENCH_CUE_RUNS      cold and warm cues (20)
# Sound servers are the benchmark's own (PulseAudio with a null sink); the
# figures without one point the program at a folder where none runs.
set -euo pipefail

bin=$1 out=$2 ternavik=$3
idle_seconds=${BENCH_IDLE_SECONDS:-60}
startup_runs=${BENCH_STARTUP_RUNS:-9}
latency_runs=${BENCH_LATENCY_RUNS:-5}
scale_answers=${BENCH_SCALE_ANSWERS:-100000}
cue_runs=${BENCH_CUE_RUNS:-20}

# Everything that needs a display shares one X server with a black root
# window, so no stray pixel looks like a painted frame.
if [[ -z ${BENCH_IN_X:-} ]]; then
    exec env BENCH_IN_X=1 xvfb-run -a -n 170 -s "-screen 0 1280x1024x24 -br -nolisten tcp -noreset" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"
work=$(mktemp -d)
pids=()
servers=()
cleanup() {
    for pid in "${pids[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../tests/e2e/private_pulseaudio.sh"
# Runs "$@" as a client of the server of folder $1 (which may have none), in
# place of the shell: call it in a subshell or in the background.
sound_client() { use_private_pulseaudio "$1"; shift; exec "$@"; }
# Without a server unless one is asked for.
use_private_pulseaudio "$work/no-server"
sink=ternavik_bench
# Starts a server of our own in folder $1; sets pulseaudio_pid.
start_server() {
    local started=0
    start_private_pulseaudio "$1" "$sink" || started=1
    servers+=("$pulseaudio_pid")
    ((started == 0)) || { cat "$1/pulseaudio.log" >&2; exit 1; }
}
start_server "$work/server"
server=$pulseaudio_pid

# Reads numbers, one a line; prints "median (min–max)" with $1 decimals.
spread() {
    sort -g | awk -v d="${1:-1}" '{v[NR] = $1}
        END {
            if (NR == 0) { print "n/a"; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.*f (%.*f–%.*f)\n", d, m, d, v[1], d, v[NR]
        }'
}
median() { spread "${1:-3}" | cut -d' ' -f1; }
# Prints figure ÷ target and whether the figure meets it: at most the
# target, or below it when $3 is "below".
judge() {
    awk -v v="$1" -v t="$2" -v below="${3:-}" \
        'BEGIN { r = v / t; printf "%.2f %s\n", r, ((below ? r < 1 : r <= 1) ? "met" : "MISSED") }'
}

rows=()
# figure | value | target | ratio to the target (≤ 1 meets it)
row() { rows+=("| $1 | $2 | $3 | $4 |"); printf '%-44s %-34s %-18s %s\n' "$1" "$2" "$3" "$4"; }

started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Ternavik benchmarks — $started, nproc $(nproc), load $load_before"
echo

# 1 and 5: start-up and memory, the program and the bare window by turns.
"$bin/startup_probe" "$startup_runs" "$ternavik" "$bin/bare_window" >"$work/startup" 2>"$work/startup.err" ||
    { cat "$work/startup.err" >&2; exit 1; }
field() { awk -v k="$1" -v f="$2" '$1 == k { print $f }' "$work/startup"; }
paste <(field ternavik 3) <(field bare 3) | awk '{ print $1 / $2 }' >"$work/startup_ratio"
paste <(field ternavik 5) <(field bare 5) | awk '{ print ($1 - $2) / 1024 }' >"$work/memory_extra"
paste <(field ternavik 3) <(field bare_text 3) | awk '{ print $1 / $2 }' >"$work/startup_text_ratio"
ratio=$(median <"$work/startup_ratio")
row "Start-up to first problem, ms" "$(field ternavik 3 | spread)" "" ""
row "Start-up of the bare window, ms" "$(field bare 3 | spread)" "" ""
row "Start-up of the bare window with a text, ms" "$(field bare_text 3 | spread)" "" ""
row "Start-up, program ÷ bare window" "$(spread 2 <"$work/startup_ratio")" "≤ 1.25" "$(judge "$ratio" 1.25)"
row "Start-up, program ÷ bare window with a text" "$(spread 2 <"$work/startup_text_ratio")" "" ""
extra=$(median <"$work/memory_extra")
(sound_client "$work/server" "$bin/startup_probe" "$startup_runs" "$ternavik" "$bin/bare_window") \
    >"$work/startup_server" 2>"$work/startup.err" || { cat "$work/startup.err" >&2; exit 1; }
with_server() { awk -v k="$1" -v f="$2" '$1 == k { print $f }' "$work/startup_server"; }
paste <(with_server ternavik 3) <(with_server bare 3) | awk '{ print $1 / $2 }' >"$work/startup_server_ratio"
row "Start-up with a sound server, ms" "$(with_server ternavik 3 | spread)" "" ""
row "Start-up with a sound server ÷ bare window" "$(spread 2 <"$work/startup_server_ratio")" "≤ 1.25" \
    "$(judge "$(median <"$work/startup_server_ratio")" 1.25)"
row "Resident after start, MiB" "$(field ternavik 5 | awk '{ print $1 / 1024 }' | spread)" "" ""
row "Resident, bare window, MiB" "$(field bare 5 | awk '{ print $1 / 1024 }' | spread)" "" ""
row "Resident, bare window with a text, MiB" "$(field bare_text 5 | awk '{ print $1 / 1024 }' | spread)" "" ""
row "Resident above the bare window, MiB" "$(spread <"$work/memory_extra")" "≤ 15" "$(judge "$extra" 15)"

# 2: answer latency, runs of 1,000 answers each.
for ((run = 0; run < latency_runs; ++run)); do
    "$bin/answer_latency" 1000 2>/dev/null
done >"$work/latency"
p99=$(awk '{ print $6 / 1000 }' "$work/latency" | median)
row "Answer latency p50, ms (1,000 answers a run)" "$(awk '{ print $4 / 1000 }' "$work/latency" | spread 2)" "" ""
row "Answer latency p99, ms" "$(awk '{ print $6 / 1000 }' "$work/latency" | spread 2)" "< 4" "$(judge "$p99" 4 below)"

# 3: idle cost. Instructions per tick under callgrind, which repeats exactly.
if command -v valgrind >/dev/null && [[ -x $bin/idle_ticks ]]; then
    (cd "$work" && valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/ticks.%p" \
        "$bin/idle_ticks" >/dev/null 2>&1)
    ticks() {
        grep -l "^desc: Trigger: Client Request: $1\$" "$work"/ticks.* | xargs awk '/^totals:/ { print $2 }'
    }
    refresh=$(( $(ticks refresh) / 90 ))
    second=$(( $(ticks second) / 10 ))
    after=$(( $(ticks refresh-after-second) / 10 ))
    row "Instructions, 100 ms tick (title moves)" "$refresh" "" ""
    row "Instructions, 1 s tick" "$second" "" ""
    row "Instructions, 100 ms tick after a second" "$after" "" ""
    row "Instructions per idle second" "$(( 9 * refresh + after + second ))" "" ""
else
    row "Instructions per tick" "skipped: valgrind or idle_ticks missing" "" ""
fi
"$bin/idle_ticks" --paints 2>/dev/null >"$work/paints"
needless=$(awk '$1 == "needless" { n += $3 } END { print n + 0 }' "$work/paints")
painted=$(awk '$1 == "painted" { printf "%s%s ×%d", sep, $3, $4; sep = ", " } $1 == "ticks" { printf "%s[%s ×%d] ", sep2, $2, $3; sep = ""; sep2 = "; " }' "$work/paints")
row "Widgets painted in 10 idle seconds" "$painted" "" ""
row "Needless repaints (no pixel changed)" "$needless" "0" "$([[ $needless == 0 ]] && echo met || echo MISSED)"

# CPU share while idle: three copies of the program and a bare window at
# once. Run time is the scheduler's exact count, summed over the threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { print ns }'; }
for copy in 1 2 3; do "$ternavik" >/dev/null 2>&1 & pids+=($!); done
"$bin/bare_window" 788 334 >/dev/null 2>&1 & bare=$!; pids+=("$bare")
# The floor for a title that moves ten times a second, as long as the program's.
title="Ternavik - összeadás és kivonás gyakorlása, írta a Ternavik csapata -  10-es számkör - "
"$bin/bare_window" 788 334 "$title" --scroll >/dev/null 2>&1 & scrolling=$!; pids+=("$scrolling")
# One more copy plays its start cue at the server; it is measured once
# its stream is gone, against a second server that no client uses.
start_server "$work/idle-server"
idle_server=$pulseaudio_pid
sound_client "$work/server" "$ternavik" >/dev/null 2>&1 & with_sound=$!; pids+=("$with_sound")
streams() { (sound_client "$work/server" pactl list short sink-inputs); }
has_stream() { [[ -n $(streams) ]]; }
no_stream() { [[ -z $(streams) ]]; }
wait_until 10 has_stream || { echo "the start cue made no stream" >&2; exit 1; }
wait_until 20 no_stream || true
sleep 3
declare -A before
for pid in "${pids[@]}" "$server" "$idle_server"; do before[$pid]=$(cpu_ns "$pid"); done
sleep "$idle_seconds"
share() { awk -v a="$(cpu_ns "$1")" -v b="${before[$1]}" -v s="$idle_seconds" 'BEGIN { print 100 * (a - b) / 1e9 / s }'; }
for pid in "${pids[@]:0:3}"; do share "$pid"; done >"$work/idle"
bare_share=$(share "$bare")
scrolling_share=$(share "$scrolling")
with_sound_share=$(share "$with_sound")
server_share=$(share "$server")
idle_server_share=$(share "$idle_server")
for pid in "${pids[@]}"; do kill "$pid"; done
pids=()
idle=$(median <"$work/idle")
row "CPU share idle over ${idle_seconds} s, % of a core" "$(spread 3 <"$work/idle")" "< 0.5" "$(judge "$idle" 0.5 below)"
row "CPU share idle, bare window, %" "$(printf '%.3f' "$bare_share")" "" ""
row "CPU share idle, bare window scrolling a title, %" "$(printf '%.3f' "$scrolling_share")" "" ""
row "CPU share idle, program ÷ bare scrolling title" "$(awk -v a="$idle" -v b="$scrolling_share" 'BEGIN { printf "%.2f", a / b }')" "" ""
row "CPU share idle with a sound server, after its cue, %" "$(printf '%.3f' "$with_sound_share")" "" ""
row "CPU share idle, with a server ÷ without" "$(awk -v a="$with_sound_share" -v b="$idle" 'BEGIN { printf "%.2f", a / b }')" "≤ 1.05" \
    "$(judge "$with_sound_share" "$(awk -v b="$idle" 'BEGIN { print 1.05 * b }')")"
row "CPU share idle, that sound server, %" "$(printf '%.3f' "$server_share")" "" ""
row "CPU share idle, sound server with no client, %" "$(printf '%.3f' "$idle_server_share")" "" ""

# Cue latency at the sink, from PlaySoundCue to the first loud sample.
if [[ -x $bin/cue_latency ]]; then
    (sound_client "$work/server" "$bin/cue_latency" "$cue_runs" "$sink.monitor") >"$work/cues" 2>/dev/null
    cue() { awk -v k="$1" -v f="$2" '{ for (i = 1; i < NF; ++i) if ($i == k) { print $(i + f) / 1000; exit } }' "$work/cues"; }
    row "Cue latency cold (device closed), p50 / p95, ms" "$(cue cold 2) / $(cue cold 4)" "p95 ≤ 60" "$(judge "$(cue cold 4)" 60)"
    row "Cue latency warm (device lingering), p50 / p95, ms" "$(cue warm 2) / $(cue warm 4)" "" ""
else
    row "Cue latency" "skipped: cue_latency not built (libpulse-simple missing)" "" ""
fi

# 4: scale, one long run in-process on the offscreen platform.
QT_QPA_PLATFORM=offscreen "$bin/answer_scale" "$scale_answers" 2>/dev/null >"$work/scale"
value() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' "$work/scale"; }
slowdown=$(awk -v a="$(value last_mean_us)" -v b="$(value first_mean_us)" 'BEGIN { print a / b }')
growth=$(awk -v a="$(value rss_end_kib)" -v b="$(value rss_start_kib)" 'BEGIN { print (a - b) / 1024 }')
row "Time per answer, first 1,000, µs mean (p50)" "$(value first_mean_us) ($(value first_p50_us))" "" ""
row "Time per answer, last 1,000, µs mean (p50)" "$(value last_mean_us) ($(value last_p50_us))" "" ""
row "Last ÷ first 1,000, mean ($scale_answers answers)" "$(printf '%.2f' "$slowdown")" "≤ 1.5" "$(judge "$slowdown" 1.5)"
row "Resident growth over the run, MiB" "$(printf '%.1f' "$growth")" "≤ 50" "$(judge "$growth" 50)"

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
{
    echo "# Benchmark figures"
    echo
    echo "$started · nproc $(nproc) · $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo) ·" \
         "load $load_before before, $load_after after"
    echo
    echo "Median (min–max) over runs; ratios to a target are taken in the same run, and ≤ 1 meets it."
    echo
    echo "| Figure | Value | Target | Ratio to target |"
    echo "|---|---|---|---|"
    printf '%s\n' "${rows[@]}"
} >"$out/RESULTS.md"
echo
echo "load $load_after after; written to $out/RESULTS.md"
