#!/usr/bin/env bash
# The property board's tickets as a player meets them, headless from a store at level 40 whose
# first lobby visit is over, today's daily reward claimed, the timed sales resting and a board
# run under way (its automatic opening just done) with 10 tickets and the three start dice:
#   bot/             the bot plays level 40 from the lobby and wins it; the win stores its stars
#                    as tickets and the board's strip in the level-complete panel's column runs
#                    them on its bar of twelve;
#   win_strip        the panel once the strip's bar has run (a replay of the bot's run), also at
#                    450x800, on a tall screen, in German and in Japanese.
# Then it checks the stored keys: the tickets after the win are 10 and the level's stars.
#   host/desktop/scripts/board-tour.sh RUNNER OUT_DIR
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
run() { "$runner" --headless --size "${SIZE:-720x1280}" --seed 1 "$@"; }
fail() { echo "board-tour.sh: $*" >&2; exit 1; }
stored() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }

base="$out/base-data"
run --data-dir "$base" --level 40 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$screens/lobby.script" >>"$out/setup.log" 2>&1
rest=""
for key in magical_sale_endtime wonder_deals_endtime flower_sale_endtime treasure_wheel_endtime treasure_express_endtime; do
  rest+="insert or replace into settings (key, type, value) values ('$key', 'double', $((clock - 60)));"
done
sqlite3 "$base/settings.sqlite" "$rest
  insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1);
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((clock / 86400)));
  insert or replace into settings (key, type, value) values ('monopoly_endTime', 'double', $((clock + 300000)));
  insert or replace into settings (key, type, value) values ('monopoly_showtime', 'int', $clock);
  insert or replace into settings (key, type, value) values ('monopoly_ticket', 'int', 10);"

won="$out/won-data"
cp -r "$base" "$won"
run --data-dir "$won" --bot 1 --bot-screens "$out/bot" >"$out/bot.log" 2>&1 || fail "the bot did not win level 40"
shown=$(sed -n 's/.*the level-complete panel shows at frame \([0-9]*\).*/\1/p' "$out/bot.log")
[ -n "$shown" ] || fail "the bot's won level showed no level-complete panel"
# The strip opens with the panel's first star and its bar has run before the bot goes on.
stripDone=$((shown + 320))
shoot() {
  local name=$1
  shift
  rm -rf "$out/shot-data"
  cp -r "$base" "$out/shot-data"
  "$@" --data-dir "$out/shot-data" --bot 1 --frames "$stripDone" --screenshot "$out/$name.png" >"$out/$name.log" 2>&1
  if grep -E "asset picture .*: missing|too long" "$out/$name.log"; then fail "$name: missing pictures or texts too long"; fi
}
shoot win_strip run
SIZE=450x800 shoot win_strip_450x800 run
SIZE=720x1440 shoot win_strip_tall run
shoot win_strip_de run --language 2
shoot win_strip_ja run --language 7
rm -rf "$out/shot-data"

tickets=$(stored "$won" monopoly_ticket)
[ "$tickets" -gt 10 ] && [ "$tickets" -le 13 ] || fail "the win stored $tickets tickets, not 10 and its stars"
sqlite3 "$won/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key LIKE 'monopoly%' ORDER BY key" \
  >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "board-tour.sh: level 40 won with $((tickets - 10)) stars, stored as tickets and shown by the strip"
