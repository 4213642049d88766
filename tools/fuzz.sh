#!/usr/bin/env bash
# Fuzzes the game's readers with libFuzzer for a bounded time each, starting
# from their corpora in tests/fuzz (new findings are added to a scratch copy
# in build/fuzz, never to the repository by themselves):
#   savefile   the saved-game reader and writer      (tests/fuzz/corpus)
#   topplista  Topplista's and the week's list's reader and writer
#                                                     (tests/fuzz/corpus_topplista)
#   statistics Statistik's reader and writer          (tests/fuzz/corpus_statistics)
#   play       a loaded game played a few actions with the rules and saved
#              again; the save must load back the same (tests/fuzz/corpus_play)
#   journal    the saved game's journal, read, told and written again
#              (tests/fuzz/corpus_journal)
#   runfile    the run file's reader and writer, and the runs it reads
#              played again (tests/fuzz/corpus_runfile)
#
# Usage: tools/fuzz.sh [seconds] [target...] [-- libFuzzer options...]
#   (default 60 seconds, every target). Options after "--" go to every
#   target as they are, after the script's own (-jobs=2, -max_len=8192, ...).
#
# The targets are built by CMake (the fuzz preset: clang, libFuzzer, the
# address and undefined-behaviour sanitizers). Each runs with a memory limit
# of 2048 MB (-rss_limit_mb) and a timeout of 10 s an input. A target that
# finds a fault, or a sanitizer report, stops the script with its message;
# the input is kept as build/fuzz/<target>/crash-* (or leak-*, oom-*,
# timeout-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
targets=()
options=()
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
    seconds="$1"
    shift
fi
while [[ $# -gt 0 ]]; do
    if [[ "$1" == "--" ]]; then
        shift
        options=("$@")
        break
    fi
    targets+=("$1")
    shift
done
[ ${#targets[@]} -gt 0 ] || targets=(savefile topplista statistics play journal runfile)
tools/install-deps.sh
declare -A corpus=([savefile]=corpus [topplista]=corpus_topplista [statistics]=corpus_statistics
                  [play]=corpus_play [journal]=corpus_journal [runfile]=corpus_runfile)
for target in "${targets[@]}"; do
    [ -n "${corpus[$target]:-}" ] || { echo "unknown target: $target" >&2; exit 2; }
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
    out="build/fuzz/$target"
    mkdir -p "$out/corpus"
    cp -n "tests/fuzz/${corpus[$target]}"/* "$out/corpus/" 2>/dev/null || true
    echo "== $target: $seconds s"
    log="$out/last-run.log"
    status=0
    "build/fuzz-build/tests/${target}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/" "${options[@]}" "$out/corpus" \
        2>&1 | tee "$log" || status=$?
    # A sanitizer's report is a finding even where the run itself went on.
    if [ "$status" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" "$log"; then
        echo "== $target: a finding (see $log and $out/)" >&2
        exit 1
    fi
done
