#!/usr/bin/env bash
# Builds the game and runs it in a window (installs the Debian packages first when missing).
# Arguments go to the runner, e.g. scripts/run.sh --headless --frames 60 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game_runner runtime_assets
exec build/default/host/desktop/game_runner "$@"
