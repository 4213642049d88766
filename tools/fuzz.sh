#!/usr/bin/env bash
# Fuzzes the game's readers with libFuzzer for a bounded time each, starting
# from their corpora in tests/fuzz (new findings are added to a scratch copy
# in build/fuzz, never to the repository by themselves):
#   savefile   the saved-game reader and writer      (tests/fuzz/corpus)
#   topplista  Topplista's reader and writer          (tests/fuzz/corpus_topplista)
#   statistics Statistik's reader and writer          (tests/fuzz/corpus_statistics)
#   play       a loaded game played a few actions with the rules and saved
#              again; the save must load back the same (tests/fuzz/corpus_play)
#   journal    the saved game's journal, read, told and written again
#              (tests/fuzz/corpus_journal)
# Usage: tools/fuzz.sh [seconds] [target...]   (default 60 seconds, every target)
# A target that finds a fault stops the script with its message; the input is
# kept as build/fuzz/<target>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(savefile topplista statistics play journal)
tools/install-deps.sh
declare -A corpus=([savefile]=corpus [topplista]=corpus_topplista [statistics]=corpus_statistics
                  [play]=corpus_play [journal]=corpus_journal)
for target in "${targets[@]}"; do
    [ -n "${corpus[$target]:-}" ] || { echo "unknown target: $target" >&2; exit 2; }
    out="build/fuzz/$target"
    mkdir -p "$out/corpus"
    cp -n "tests/fuzz/${corpus[$target]}"/* "$out/corpus/" 2>/dev/null || true
    # shellcheck disable=SC2046
    clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC -I. \
        $(pkg-config --cflags Qt6Core) \
        "tests/fuzz/${target}_fuzz.cpp" rules/*.cpp \
        $(pkg-config --libs Qt6Core) -o "$out/${target}_fuzz"
    echo "== $target: $seconds s"
    "$out/${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -artifact_prefix="$out/" "$out/corpus"
done
