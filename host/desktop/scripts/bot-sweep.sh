#!/bin/sh
# Lets the runner's aiming bot play many levels headless, each from a fresh store, and tells
# for each whether its first try was won, lost (out of shots; the bot then plays it again) or
# stalled (neither within the frames).
#   host/desktop/scripts/bot-sweep.sh [BUILD_DIR] [OUT_DIR] [LEVEL...]
# BUILD_DIR defaults to build/default, OUT_DIR to /tmp/bot-sweep; the levels default to 1 to
# 100 and every 150th level up to 3000. OUT_DIR/N/ keeps each level's data folder, stderr,
# host log, sound log, last frame (end.png) and tree dump. Environment: FRAMES (default
# 20000), JOBS (default 6, runs at once) and SEED (default: each level's number, so a level
# replays as `game_runner --level N --seed N --bot 1`). Prints one line a level and exits 1 when any
# level stalled.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build/default}
out=${2:-/tmp/bot-sweep}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
if [ $# -eq 0 ] && [ -z "${BOT_SWEEP_LEVEL:-}" ]; then
  set -- $(seq 1 100) $(seq 150 150 3000)
fi
runner="$build/host/desktop/game_runner"
[ -x "$runner" ] || { echo "no runner at $runner (build first)" >&2; exit 2; }
mkdir -p "$out"

# One level: its verdict line on stdout.
play() {
  level=$1
  dir="$out/$level"
  rm -rf "$dir"
  mkdir -p "$dir"
  SDL_AUDIODRIVER=dummy "$runner" --headless --size 450x800 --level "$level" --seed "${SEED:-$level}" --bot 1 --frames "$FRAMES" \
    --data-dir "$dir/data" --host-log "$dir/host.log" --sound-log "$dir/sound.log" \
    --screenshot "$dir/end.png" --dump-tree "$dir/tree.json" 2>"$dir/stderr" || true
  # The bot's own lines: "won level N in S shots; ... at frame F" and "ran out of shots on
  # level N after S shots at frame F". A lost level is played again, so the first of them is
  # the level's verdict.
  first=$(grep -m 1 -E "the bot (won level|ran out of shots)" "$dir/stderr" || true)
  won=$(printf '%s\n' "$first" | sed -n 's/.*the bot won level [0-9]* in \([0-9]*\) shots.* at frame \([0-9]*\)$/\1 \2/p')
  lost=$(printf '%s\n' "$first" | sed -n 's/.*the bot ran out of shots on level [0-9]* after \([0-9]*\) shots at frame \([0-9]*\)$/\1 \2/p')
  if [ -n "$won" ] && grep -q "the bot continued 1 of 1 levels" "$dir/stderr"; then
    set -- $won
    echo "level $level won shots $1 frame $2"
  elif [ -n "$lost" ]; then
    set -- $lost
    echo "level $level lost shots $1 frame $2"
  else
    shots=$(sed -n 's/.*(\([0-9]*\) shots on the board it left).*/\1/p' "$dir/stderr" | head -n 1)
    echo "level $level stalled shots ${shots:-?} frame $FRAMES"
  fi
}

FRAMES=${FRAMES:-20000}
# The script runs itself once a level (BOT_SWEEP_LEVEL set), JOBS at a time.
if [ -n "${BOT_SWEEP_LEVEL:-}" ]; then
  play "$BOT_SWEEP_LEVEL"
  exit 0
fi
results="$out/results.txt"
printf '%s\n' "$@" | FRAMES=$FRAMES xargs -P "${JOBS:-6}" -I{} env BOT_SWEEP_LEVEL={} "$0" "$build" "$out" \
  | sort -k2,2n > "$results"
cat "$results"
won=$(grep -c " won " "$results" || true)
lost=$(grep -c " lost " "$results" || true)
stalled=$(grep -c " stalled " "$results" || true)
echo "won $won, lost $lost, stalled $stalled of $# levels"
[ "$stalled" -eq 0 ]
