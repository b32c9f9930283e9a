#!/usr/bin/env bash
# Home decoration as a player meets it, headless from a store at level 40 in room building's
# second room with its last piece still to buy and 10 stars (the lobby's first visit over,
# today's daily reward claimed):
#   1_lobby.png          the lobby with the build button ("Room 2", 14/15, one to buy);
#   2_build_mode.png     build mode, entered from the build button;
#   3_build_select.png   the purchase popup offering the last piece;
#   4_build_style.png    the piece bought (6 stars), its looks to choose from;
#   5_room_reward.png    the finished room's reward;
#   6_villa_room.png     the villa opened behind the map, its first room with the pet;
#   7_villa_panel.png    the hint over the first piece opened its panel (3 stars);
#   8_villa_bought.png   the piece bought and the view moved on to the next hint.
# Then it checks the stored keys (stored-keys.txt: every key the run changed): the room's last
# piece and its reward's paid mark, the reward's goods (5,000 coins, four boosters, three
# timed boosters), the villa's first piece, 10 - 6 - 3 = 1 star, and the pet's spot.
#   host/desktop/scripts/home-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00.
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/home/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size 720x1280 --seed 1 "$@"; }
fail() { echo "home-tour.sh: $*" >&2; exit 1; }

# Room 1 built in its looks and paid; room 2 with its pieces 0..13 built, the last not yet.
record="1*1$(printf '*2%.0s' $(seq 19))$(printf '*2%.0s' $(seq 14))*0*1"
base="$out/base-data"
run --data-dir "$base" --level 40 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$here/../check/screens/lobby.script" >>"$out/setup.log" 2>&1
sqlite3 "$base/settings.sqlite" "
  insert or replace into settings (key, type, value) values ('build_config', 'string', '$record');
  insert or replace into settings (key, type, value) values ('top_star_num', 'int', 10);
  insert or replace into settings (key, type, value) values ('build_reward_paid_0', 'int', 1);
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((835272000 / 86400)));
  insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1);"
# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 120:1_lobby 200:2_build_mode 320:3_build_select 560:4_build_style \
  900:5_room_reward 1500:6_villa_room 1580:7_villa_panel 1900:8_villa_bought

data="$out/data"
cp -r "$base" "$data"
run --data-dir "$data" --frames 1900 --script "$script" >"$out/tour.log" 2>&1
keys() { sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key <> 'start_times' ORDER BY key"; }
diff <(keys "$base") <(keys "$data") | sed -n 's/^> //p' >"$out/stored-keys.txt" || true
cat "$out/stored-keys.txt"

expect() { grep -Fqx "$1" "$out/stored-keys.txt" || fail "the run did not store $1"; }
expect "build_config|1*1$(printf '*2%.0s' $(seq 33))*1*1"
expect "build_reward_paid_1|1"
expect "goldCount|10000"
for booster in 0 1 2 6; do expect "booster_count$booster|4"; done
for timed in 7 8 9; do grep -q "^unlimitied_booster_end_time$timed|" "$out/stored-keys.txt" || fail "no timed booster $timed"; done
expect "furnitureIndex_0|1"
expect "top_star_num|1"
grep -q "^villa_game_cat_pos_x_0|" "$out/stored-keys.txt" || fail "the pet's spot was not stored"
[ "$(wc -l <"$out/stored-keys.txt")" = 15 ] || fail "the run stored more than the purchases, the reward and the pet"
echo "home-tour.sh: the room's last piece, its reward and the villa's first piece paid once and stored"
