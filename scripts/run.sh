#!/usr/bin/env bash
# Builds the game and runs it in a window (installs the Debian packages first when missing).
# Arguments go to the runner, e.g. scripts/run.sh --headless --frames 60 --screenshot shot.png
# The build runs in the repository; the runner runs in the caller's folder, so relative paths
# in the arguments (screenshot, script, data folder, ...) mean what they say where it was called.
set -euo pipefail
caller="$PWD"
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game_runner runtime_assets
cd "$caller"
exec "$repo/build/default/host/desktop/game_runner" "$@"
