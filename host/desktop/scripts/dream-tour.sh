#!/usr/bin/env bash
# The dream board as a player meets it, headless from screens.sh's dream40 store (level 40, the
# lobby's guides and today's daily reward seen, the timed sales resting, a dream board run 40
# hours from its end, three dice) on the first board of the first cycle, the marker at the start
# and the map not seen yet:
#   1_lobby_icon     the lobby's icon with its countdown and its dice badge;
#   2_map            the icon opens the map: the first board current, the other four locked;
#   3_board          the first board opens the board (the map has gone);
#   4_dice           its throw button rolls the two dice;
#   5_landed         the marker has landed (the first throw ever: 2 and 4, square 6), its money
#                    in the meter.
# Then it checks the stored keys and prints the dream board's (stored-keys.txt): one die spent,
# the marker on index 6, money in the meter, the map seen.
#   host/desktop/scripts/dream-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (835272000).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/dream/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size "${SIZE:-720x1280}" --seed 1 "$@"; }
fail() { echo "dream-tour.sh: $*" >&2; exit 1; }
stored() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }

# The screens' dream40 store on the first board with three dice, taken from the run of the map's screen; the
# map's guide is then marked unseen, so the lobby icon opens the map.
DREAM_DICE=3 DREAM_BOARD=0 DREAM_OLD=0 bash "$here/screens.sh" "$runner" "$out/store" dream_map >"$out/setup.log" 2>&1 ||
  fail "screens.sh could not build the dream40 store"
base="$out/base-data"
cp -r "$out/store/dream_map-data" "$base"
sqlite3 "$base/settings.sqlite" \
  "insert or replace into settings (key, type, value) values ('showDreamDashLevelGuide', 'bool', 0);"

# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 90:1_lobby_icon 190:2_map 300:3_board 360:4_dice 700:5_landed

board="$out/board-data"
cp -r "$base" "$board"
run --data-dir "$board" --frames 700 --script "$script" >"$out/board.log" 2>&1
[ "$(stored "$board" showDreamDashLevelGuide)" = 1 ] || fail "the icon did not open the map"
[ "$(stored "$board" dice_count)" = 2 ] || fail "dice $(stored "$board" dice_count), not 3 - 1"
[ "$(stored "$board" m_arrowIndex)" = 6 ] || fail "the first throw left the marker on $(stored "$board" m_arrowIndex), not 6"
money=$(stored "$board" collect_money)
[ "$money" -gt 0 ] || fail "the throw put no money in the meter"
keys() {
  sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key LIKE 'dream%' OR key LIKE 'dice%'
    OR key IN ('m_arrowIndex', 'collect_money', 'show_reward_times', 'firstDashTool', 'showDreamDashLevelGuide',
    'showDreamDashGuide', 'showDiceLevelAni', 'bCompleteAllBoards') ORDER BY key"
}
{ echo "# before"; keys "$base"; echo "# after the map, the board and one throw"; keys "$board"; } >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "dream-tour.sh: the icon opened the map, its first board the board, and a throw walked to index" \
  "$(stored "$board" m_arrowIndex) with $money in the meter"
