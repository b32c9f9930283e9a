#!/usr/bin/env bash
# Runs the first launch, three levels played by the bot, a late board and the skeleton gallery
# headless with the skeleton log on, and fails when any run asked for a skeleton file, an
# animation or a skin that its description does not have.
#   host/desktop/scripts/skeleton-log.sh RUNNER OUT_DIR
# Writes OUT_DIR/<run>.skeletons (the logs) and OUT_DIR/<run>.log (what each run printed).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
run() {
  local name=$1
  shift
  "$runner" --headless --size 720x1280 --data-dir "$out/$name-data" --skeleton-log "$out/$name.skeletons" "$@" \
    >"$out/$name.log" 2>&1
}
run first_launch --frames 200
run bot3 --seed 3 --bot 3 --script "$here/../check/level1.script"
run level1500 --level 1500 --frames 240
run gallery --scene skeletons --frames 30
if grep -H '^missing' "$out"/*.skeletons; then
  echo "skeleton-log.sh: the runs above asked for skeleton names no description has" >&2
  exit 1
fi
