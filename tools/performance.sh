#!/usr/bin/env bash
# Measures the game as a player feels it, against the toolkit's own floor, on
# a real X server (Xvfb):
#  - start-up: from starting the program to the last paint of its window in
#    the second after the window is mapped, watched with the X DAMAGE
#    extension (paint_probe), for the game and for a minimal Widgets program
#    showing one 800 x 600 window with one caption; runs interleaved,
#    medians and ratios, and peak memory at the end of that second;
#  - click to paint for every player action (click_probe), medians: among
#    them a five-year game with an event every day saved, loaded and its
#    Dagbok opened, and Statistik opened with 10 000 games counted; and the
#    size of that five-year game's saved file;
#  - a five-year game of day advances and a panel switch, headless
#    (game_bench, Google Benchmark);
#  - start-up instruction counts under callgrind, offscreen, when valgrind
#    is installed (steady on a busy machine, unlike the clock).
# Reports only; nothing here passes or fails on a figure. Writes the tables
# into docs/performance.md, with the machine and the date, and prints them.
# Usage: tools/performance.sh [start-up runs] [click runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
click_runs="${2:-15}"
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
game=build/default/game/bin/drankbaronen
floor=build/default/tests/caption_floor
paint_probe=build/default/tests/paint_probe
click_probe=build/default/game/bin/click_probe
startup_probe=build/default/game/bin/startup_probe
game_bench=build/default/tests/game_bench
[ -x "$paint_probe" ] || { echo "paint_probe is missing: run tools/install-deps.sh (libxcb-damage0-dev)"; exit 1; }

# Median of the numbers on standard input.
median() { sort -g | awk '{ a[NR] = $1 } END { if (NR == 0) { print "nan"; exit } m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; print m }'; }

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

# Start-up, interleaved: game, floor, game, floor, ... A pair with a failed
# run is left out (its error is in the log printed at the end).
: >"$work/pairs"
for _ in $(seq "$runs"); do
    g=$("$paint_probe" "$game" 2>>"$work/errors") || continue
    f=$("$paint_probe" "$floor" 2>>"$work/errors") || continue
    echo "$g $f" >>"$work/pairs"
done
pairs=$(wc -l <"$work/pairs")
game_ms=$(cut -d' ' -f1 "$work/pairs" | median)
floor_ms=$(cut -d' ' -f4 "$work/pairs" | median)
game_kib=$(cut -d' ' -f2 "$work/pairs" | median)
floor_kib=$(cut -d' ' -f5 "$work/pairs" | median)
game_map=$(cut -d' ' -f3 "$work/pairs" | median)
floor_map=$(cut -d' ' -f6 "$work/pairs" | median)
# The ratio of each interleaved pair, and its median.
pair_ratio=$(awk '{ print $1 / $4 }' "$work/pairs" | median)
# The middle half of the pairs' ratios: how much they spread on this machine.
quartile() { sort -g | awk -v q="$1" '{ a[NR] = $1 } END { if (NR == 0) { print "nan"; exit } i = int(q * (NR - 1) + 1.5); print a[i] }'; }
pair_low=$(awk '{ print $1 / $4 }' "$work/pairs" | quartile 0.25)
pair_high=$(awk '{ print $1 / $4 }' "$work/pairs" | quartile 0.75)

# Click to paint, every action of one game per run.
for _ in $(seq "$click_runs"); do "$click_probe" >>"$work/clicks" 2>>"$work/errors" || true; done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# Instruction counts of start-up, offscreen (the probes exit once painted).
instructions() {
    local out="$work/callgrind.$1"
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" "${@:2}" >/dev/null 2>&1 || return 0
    awk '/^summary:/ { printf "%.1f M", $2 / 1e6 }' "$out"
}
game_ir="" floor_ir=""
if command -v valgrind >/dev/null; then
    game_ir=$(instructions game "$startup_probe")
    floor_ir=$(instructions floor "$floor" exit)
fi

bench="$(QT_QPA_PLATFORM=offscreen "$game_bench" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null)"

{
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') with \`tools/performance.sh $runs $click_runs\`:"
    echo "$(nproc) cores ($(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)),"
    echo "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6),"
    echo "Xvfb 1024 x 768 x 24. Load average $load_before before, $load_after after (other builds share the machine)."
    echo
    echo "### Start-up to the painted main menu ($pairs interleaved pairs of runs, medians)"
    echo
    echo "| | Game | One-caption floor | Ratio |"
    echo "|---|---|---|---|"
    awk -v g="$game_ms" -v f="$floor_ms" -v r="$pair_ratio" -v lo="$pair_low" -v hi="$pair_high" 'BEGIN {
        printf "| Start to last paint (X DAMAGE) | %.1f ms | %.1f ms | %.2f (pairs: %.2f, middle half %.2f to %.2f) |\n", g, f, g / f, r, lo, hi }'
    awk -v g="$game_map" -v f="$floor_map" 'BEGIN {
        printf "| Start to the window mapped | %.1f ms | %.1f ms | %.2f |\n", g, f, g / f }'
    awk -v g="$game_kib" -v f="$floor_kib" 'BEGIN {
        printf "| Peak memory a second after the map | %.1f MB | %.1f MB | %.2f |\n", g / 1024, f / 1024, g / f }'
    if [ -n "$game_ir" ] && [ -n "$floor_ir" ]; then
        echo "| Instructions to the first paint (callgrind, offscreen) | $game_ir | $floor_ir | $(awk -v g="${game_ir% M}" -v f="${floor_ir% M}" 'BEGIN { printf "%.2f", g / f }') |"
    fi
    echo
    echo "### Click to paint ($click_runs runs, medians; one frame at 60 Hz is 16.7 ms)"
    echo
    echo "| Action | Median | Slowest run |"
    echo "|---|---|---|"
    awk -F'\t' '{ if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } v[$1] = v[$1] " " $2 }
        END { for (i = 1; i <= n; ++i) print order[i] "\t" v[order[i]] }' <(grep -v '^#' "$work/clicks") |
    while IFS=$'\t' read -r action values; do
        m=$(tr ' ' '\n' <<<"$values" | grep . | median)
        worst=$(tr ' ' '\n' <<<"$values" | grep . | sort -g | tail -1)
        printf '| %s | %.1f ms | %.1f ms |\n' "$action" "$m" "$worst"
    done
    echo
    echo "### Files the probe wrote"
    echo
    echo "| File | Size |"
    echo "|---|---|"
    grep '^#size' "$work/clicks" | sort -u | awk -F'\t' '{ printf "| %s | %.1f KB |\n", $2, $3 / 1024 }'
    echo
    echo "### Headless benchmarks (game_bench, offscreen)"
    echo
    echo "| Benchmark | Time per operation |"
    echo "|---|---|"
    echo "$bench" | awk -F, '/^"/ { gsub(/"/, "", $1); gsub(/"/, "", $5); printf "| %s | %.2f %s |\n", $1, $4, $5 }'
} >"$work/table"

cat "$work/table"
if grep -qv XDG_RUNTIME_DIR "$work/errors" 2>/dev/null; then
    echo
    echo "Errors from the probes:"
    grep -v XDG_RUNTIME_DIR "$work/errors" | sort | uniq -c
fi
# Into docs/performance.md, between the markers.
awk -v table="$work/table" '
    /<!-- figures begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- figures end -->/ { skip = 0 }
    !skip { print }' docs/performance.md >"$work/performance.md"
cp "$work/performance.md" docs/performance.md
