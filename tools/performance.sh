#!/usr/bin/env bash
# Measures the game against the toolkit's own floor, in one run:
#  - start-up to the main menu on screen, and peak memory, each as a ratio
#    against a minimal Widgets program showing one window of the same size,
#    under the offscreen platform and under a real X server (Xvfb);
#  - one day advance and one panel switch (Google Benchmark).
# Reports only; nothing here passes or fails on a figure.
# Usage: tools/performance.sh [runs]   (builds the default preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
game_probe=build/default/game/bin/startup_probe
floor_probe=build/default/tests/minimal_probe

# Median of the numbers on standard input.
median() { sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; print m }'; }

# Runs a probe $runs times; prints "median-ms median-KiB".
measure() {
    local probe="$1" argument="${2:-}" times=() memory=()
    for _ in $(seq "$runs"); do
        local start end kib
        start=$(date +%s%N)
        kib=$("$probe" $argument 2>/dev/null)
        end=$(date +%s%N)
        times+=("$(( (end - start) / 1000 ))")
        memory+=("$kib")
    done
    local ms kb
    ms=$(printf '%s\n' "${times[@]}" | median)
    kb=$(printf '%s\n' "${memory[@]}" | median)
    echo "$(awk -v us="$ms" 'BEGIN { printf "%.1f", us / 1000 }') $kb"
}

report() {
    local platform="$1"
    read -r game_ms game_kib < <(measure "$game_probe")
    read -r floor_ms floor_kib < <(measure "$floor_probe")
    read -r text_ms text_kib < <(measure "$floor_probe" caption)
    awk -v p="$platform" -v gm="$game_ms" -v fm="$floor_ms" -v gk="$game_kib" -v fk="$floor_kib" \
        -v tm="$text_ms" -v tk="$text_kib" 'BEGIN {
        printf "| %s | %.1f ms | %.1f ms | %.2f | %d KiB | %d KiB | %.2f | %.1f ms (%.2f) | %d KiB (%.2f) |\n",
               p, gm, fm, gm / fm, gk, fk, gk / fk, tm, gm / tm, tk, gk / tk }'
}

echo "Machine: $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr); $runs runs each, medians."
echo
echo "| Platform | Game start-up | Minimal start-up | Ratio | Game peak memory | Minimal peak memory | Ratio | Minimal with a caption: start-up (game's ratio) | and memory (game's ratio) |"
echo "|---|---|---|---|---|---|---|---|---|"
QT_QPA_PLATFORM=offscreen report offscreen

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
(export DISPLAY=":$(cat "$work/display")"; unset QT_QPA_PLATFORM; report "xcb (Xvfb)")

echo
QT_QPA_PLATFORM=offscreen build/default/tests/game_bench --benchmark_min_time=0.5 2>/dev/null
