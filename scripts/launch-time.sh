#!/usr/bin/env bash
# Times whole runner processes from the shell: the launch to the first headless frame on a
# fresh data folder, --help, and a one-frame screenshot run. Prints the median wall time of N
# runs of each and the number of shared objects the dynamic loader mapped for it.
#   scripts/launch-time.sh [RUNNER] [N]
# RUNNER defaults to the release build's runner, N to 21.
set -euo pipefail
runner=${1:-build/release/host/desktop/game_runner}
runs=${2:-21}
[[ -x $runner ]] || { echo "launch-time: no runner at $runner" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run's wall time in microseconds; every run gets a data folder of its own.
time_once() {
    local data
    data=$(mktemp -d "$scratch/data.XXXX")
    local start=${EPOCHREALTIME/./}
    "$runner" "$@" --data-dir "$data" >/dev/null 2>&1 || true
    local end=${EPOCHREALTIME/./}
    echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The loader prints one "generating link map" line for each object it maps, dlopen()ed ones too.
objects() {
    LD_DEBUG=files "$runner" "$@" --data-dir "$(mktemp -d "$scratch/data.XXXX")" 2>&1 >/dev/null |
        grep -c 'generating link map' || true
}

report() {
    local name=$1
    shift
    local times=()
    for ((i = 0; i < runs; ++i)); do times+=("$(time_once "$@")"); done
    local mid
    mid=$(printf '%s\n' "${times[@]}" | median)
    printf '%-28s median %6.1f ms of %d runs, %3d shared objects\n' "$name" "$(awk -v us="$mid" 'BEGIN { print us / 1000 }')" \
        "$runs" "$(objects "$@")"
}

report "--help" --help
report "first frame, undrawn" --headless --frames 1 --skip-drawing
report "first frame, screenshot" --headless --frames 1 --screenshot "$scratch/shot.png"
