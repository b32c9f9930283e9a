#!/usr/bin/env bash
# The shell tower as a player meets it, headless from a store at level 40 whose first lobby visit
# is over, today's daily reward claimed, the timed sales and the property board resting and a
# tower run under way (its automatic opening already made) with the ten tickets of a climb:
#   1_lobby_icon   the lobby shows the tower's icon with its countdown;
#   2_start        the icon opens the tower before a climb;
#   3_picked       the climb started, the first shell picked shows what the four held;
#   4_floor4       four floors climbed, their finds in the reward bar;
#   5_quit         the main button asks whether to stop climbing;
#   6_collect      leaving opens the collect dialog with the finds;
#   7_collected    collected: the finds flew off and the tower shows its start again;
#   bot/           the bot plays level 40 from the lobby and wins it; the level-complete panel's
#                  strip shows the ticket the win brought (level_complete.png).
# Then it checks the stored keys: four floors climbed with finds, then collected (no floor,
# thirteen zero counts) and the one ticket of the won level; the shell tower's keys are printed.
#   host/desktop/scripts/tower-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (835272000).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
screens="$here/../check/screens"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
clock=835272000
run() { "$runner" --headless --size 720x1280 --seed 1 "$@"; }
fail() { echo "tower-tour.sh: $*" >&2; exit 1; }
stored() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }

base="$out/base-data"
run --data-dir "$base" --level 40 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$screens/lobby.script" >>"$out/setup.log" 2>&1
rest=""
for key in magical_sale_endtime wonder_deals_endtime flower_sale_endtime treasure_wheel_endtime treasure_express_endtime monopoly_endTime; do
  rest+="insert or replace into settings (key, type, value) values ('$key', 'double', $((clock - 60)));"
done
sqlite3 "$base/settings.sqlite" "$rest
  insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1);
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((clock / 86400)));
  insert or replace into settings (key, type, value) values ('shell_endTime', 'double', $((clock + 100000)));
  insert or replace into settings (key, type, value) values ('last_shell_showtime', 'int', $((clock - 60)));
  insert or replace into settings (key, type, value) values ('shell_ticket', 'int', 10);"
run --data-dir "$base" --frames 120 --screenshot "$out/1_lobby_icon.png" >"$out/1_lobby_icon.log" 2>&1

# The climb, its picks and the collect through the dialogs.
# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
tour="$screens/tower_tour.script"
replayShots "$base" "$tour" 200:2_start 350:3_picked 790:4_floor4 860:5_quit 970:6_collect 1150:7_collected
climbed="$out/climbed-data"
cp -r "$base" "$climbed"
run --data-dir "$climbed" --frames 790 --script "$tour" >"$out/climbed.log" 2>&1
[ "$(stored "$climbed" shell_floor)" = 4 ] || fail "four picks did not climb four floors: floor $(stored "$climbed" shell_floor)"
finds=$(stored "$climbed" shell_rewards)
[ "$finds" != "0*0*0*0*0*0*0*0*0*0*0*0*0" ] || fail "four floors climbed and nothing found"
collected="$out/collected-data"
cp -r "$base" "$collected"
run --data-dir "$collected" --frames 1150 --script "$tour" >"$out/climb.log" 2>&1
[ "$(stored "$collected" shell_floor)" = -1 ] || fail "the climb did not end: floor $(stored "$collected" shell_floor)"
[ "$(stored "$collected" shell_rewards)" = "0*0*0*0*0*0*0*0*0*0*0*0*0" ] ||
  fail "the finds were not collected: $(stored "$collected" shell_rewards)"

# The level, won by the bot from the lobby, brings a ticket shown on the level-complete strip.
won="$out/won-data"
cp -r "$collected" "$won"
run --data-dir "$won" --bot 1 --bot-screens "$out/bot" >"$out/bot.log" 2>&1 || fail "the bot did not win level 40"
[ -f "$out/bot/level_complete.png" ] || fail "the bot took no level-complete picture"
[ "$(stored "$won" shell_ticket)" = 1 ] || fail "the won level stored $(stored "$won" shell_ticket) tickets, not 1"
if grep -E "asset picture .*: missing|too long" "$out"/*.log; then fail "missing pictures or texts too long"; fi

sqlite3 "$won/settings.sqlite" \
  "SELECT key || '|' || value FROM settings WHERE key LIKE 'shell%' OR key IN ('ghost_floor', 'treat_idx', 'last_shell_showtime') ORDER BY key" \
  >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "tower-tour.sh: four floors climbed, their finds ($finds) collected, level 40 won with one ticket on the strip"
