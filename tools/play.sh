#!/usr/bin/env bash
# Sets up a fresh machine, builds the game folder and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/game/bin/drankbaronen
