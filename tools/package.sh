#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and its Debian package, and puts
# the package in the root of the repository:
#   tools/package.sh && sudo apt install ./drankbaronen_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
rm -f build/package/drankbaronen_*.deb
cpack --preset default
for package in build/package/drankbaronen_*.deb; do
    rm -f "./$(basename "$package")"
    cp "$package" .
    echo "Built ./$(basename "$package")"
done
