#!/usr/bin/env bash
# Builds everything and runs every test (installs the Debian packages first when missing).
# Extra arguments go to ctest, e.g. scripts/test.sh -R Settings
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-default}"
scripts/install-deps.sh
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET"
ctest --preset "$PRESET" "$@"
