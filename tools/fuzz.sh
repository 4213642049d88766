#!/usr/bin/env bash
# Fuzzes the saved-game reader with libFuzzer for a bounded time, starting
# from the corpus in tests/fuzz/corpus (new findings are added to a scratch
# copy, never to the repository by themselves).
# Usage: tools/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
tools/install-deps.sh
out="build/fuzz"
mkdir -p "$out/corpus"
cp -n tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC -I. \
    $(pkg-config --cflags Qt6Core) \
    tests/fuzz/savefile_fuzz.cpp rules/*.cpp \
    $(pkg-config --libs Qt6Core) -o "$out/savefile_fuzz"
"$out/savefile_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="$out/" "$out/corpus"
