#!/usr/bin/env bash
# The treasure express as a player meets it, headless from a store at level 40 whose first lobby
# visit is over, today's daily reward claimed and a run of the express twelve hours from its
# end with 5 tickets:
#   1_lobby_icon   the lobby shows the express's icon with its countdown, no spin badge yet;
#   bot/           the bot plays level 40 from the lobby and wins it with the board's ticket
#                  bubbles; the win credits the level's tickets and the tickets popup shows them
#                  counting up before the level-complete panel (tickets_popup: the popup as
#                  its count ends, taken in a replay of the bot's run);
#   2_badge        back in the lobby, the icon's badge counts the spin the tickets now pay for;
#   3_panel        the icon opens the panel;
#   4_spin         its spin button spends ten tickets and the cursor runs round the ring;
#   5_landed       the cell's reward is in the first wagon.
# Then it checks the stored keys the express changed: the tickets after the win minus the ten
# of the spin, the cursor on the landing cell, one wagon filled with it, the run number kept.
#   host/desktop/scripts/express-tour.sh RUNNER OUT_DIR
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
run() { "$runner" --headless --size 720x1280 --seed 1 "$@"; }
fail() { echo "express-tour.sh: $*" >&2; exit 1; }
config() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = 'treasure_express_config'"; }

base="$out/base-data"
run --data-dir "$base" --level 40 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$screens/lobby.script" >>"$out/setup.log" 2>&1
sqlite3 "$base/settings.sqlite" "
  insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1);
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((835272000 / 86400)));
  insert or replace into settings (key, type, value) values ('te_guide', 'int', 3);
  -- The treasure wheel's last run ended a minute ago, so its rest keeps the scheduler from
  -- starting one whose icon would stand above the express's.
  insert or replace into settings (key, type, value) values ('treasure_wheel_endtime', 'double', $((835272000 - 60)));
  -- The shell tower rests too (its icon would stand above the express's), and so does the
  -- property board, which would start in the tower's place with its own ticket bubbles.
  insert or replace into settings (key, type, value) values ('shell_endTime', 'double', $((835272000 - 60)));
  insert or replace into settings (key, type, value) values ('monopoly_endTime', 'double', $((835272000 - 60)));
  insert or replace into settings (key, type, value) values ('treasure_express_endtime', 'double', $((835272000 + 43200)));
  insert or replace into settings (key, type, value) values ('treasure_express_config', 'string', '5*1*8*0*0*0*0*0*1');"
run --data-dir "$base" --frames 120 --screenshot "$out/1_lobby_icon.png" >"$out/1_lobby_icon.log" 2>&1

# The level, won by the bot from the lobby.
won="$out/won-data"
cp -r "$base" "$won"
run --data-dir "$won" --bot 1 --bot-screens "$out/bot" >"$out/bot.log" 2>&1 || fail "the bot did not win level 40"
# The tickets popup just before the bot goes on from it, its count done.
answered=$(sed -n 's/.*answered LayerTreasureExpressTickets with btn_ok at frame \([0-9]*\).*/\1/p' "$out/bot.log")
[ -n "$answered" ] || fail "the won level showed no tickets popup"
rm -rf "$out/shot-data"
cp -r "$base" "$out/shot-data"
run --data-dir "$out/shot-data" --bot 1 --frames $((answered - 1)) --screenshot "$out/tickets_popup.png" >"$out/tickets_popup.log" 2>&1
rm -rf "$out/shot-data"
afterWin=$(config "$won")
tickets=${afterWin%%\**}
[ "$tickets" -ge 10 ] || fail "the won level credited too few tickets for a spin: $afterWin"
run --data-dir "$won" --frames 120 --screenshot "$out/2_badge.png" >"$out/2_badge.log" 2>&1

# The panel from the icon, and a spin.
# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$won" "$screens/express_spin.script" 300:3_panel 330:4_spin 700:5_landed
spun="$out/spun-data"
cp -r "$won" "$spun"
run --data-dir "$spun" --frames 700 --script "$screens/express_spin.script" >"$out/spin.log" 2>&1
IFS='*' read -r -a slots <<<"$(config "$spun")"
[ "${slots[0]}" = $((tickets - 10)) ] || fail "the spin did not spend ten tickets: $(config "$spun")"
[ "${slots[3]}" = 1 ] || fail "the spin did not fill the first wagon: $(config "$spun")"
[ "${slots[4]}" = "${slots[2]}" ] || fail "the first wagon does not hold the cell the cursor stopped on: $(config "$spun")"
[ "${slots[8]}" = 1 ] || fail "the run number changed: $(config "$spun")"
sqlite3 "$spun/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key LIKE 'treasure_express%' ORDER BY key" \
  >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "express-tour.sh: level 40 won with $((tickets - 5)) tickets, the icon's badge counted the spin, and the spin filled wagon 0 with cell ${slots[2]}"
