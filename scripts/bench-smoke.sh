#!/usr/bin/env bash
# Runs every benchmark once, briefly, so that a benchmark that no longer builds its world (a
# level that does not open, a layer that is not made) fails CI instead of reporting nothing.
# Speed is not judged here: the figures come from the release preset on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH="${1:-build/default/bench/benchmarks}"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$BENCH" --benchmark_min_time=0.01 | tee "$out"
if grep -q "ERROR OCCURRED" "$out"; then
  echo "bench-smoke: a benchmark reported an error" >&2
  exit 1
fi
