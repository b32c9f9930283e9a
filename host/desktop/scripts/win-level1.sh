#!/bin/sh
# Plays level 1 from a fresh launch with the runner's aiming bot, headless, and shows what was
# stored afterwards.
#   host/desktop/scripts/win-level1.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR defaults to build/default; OUT_DIR (default /tmp/win-level1) receives the data
# folder (settings.sqlite), the bot's screenshots board_midlevel.png and level_complete.png, a
# screenshot of the last frame (next_level.png: level 2 has started), the tree dump and the
# host log. SEED (default 1) seeds the run, so it plays the same shots every time.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build/default}
out=${2:-/tmp/win-level1}
rm -rf "$out/data"
mkdir -p "$out"
SDL_AUDIODRIVER=dummy "$build/host/desktop/game_runner" --headless --size 450x800 --seed "${SEED:-1}" --bot 1 \
  --script "$root/host/desktop/check/level1.script" --data-dir "$out/data" --bot-screens "$out" \
  --screenshot "$out/next_level.png" --dump-tree "$out/tree.json" --host-log "$out/host.log"
if command -v sqlite3 >/dev/null 2>&1; then
  sqlite3 "$out/data/settings.sqlite" .tables
  sqlite3 -header "$out/data/settings.sqlite" "SELECT * FROM settings WHERE key IN \
    ('levelId', 'last_win_time', 'level_play_times', 'goldCount', 'livesNum') ORDER BY key;"
else
  echo "sqlite3 is not installed (scripts/install-deps.sh installs it)" >&2
fi
