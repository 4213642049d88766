#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test, headless:
# the whole suite, then the whole suite again under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen

cmake --preset default -DDRANKBARONEN_WERROR=ON >/dev/null
cmake --build --preset default
ctest --preset default

if [ "${DRANKBARONEN_SKIP_SANITIZERS:-0}" != "1" ]; then
    cmake --preset asan -DDRANKBARONEN_WERROR=ON >/dev/null
    cmake --build --preset asan
    ctest --preset asan
fi
