#!/usr/bin/env bash
# The lobby's rewards as a player meets them, headless from a store at level 30 whose first
# lobby visit is over and which holds a full piggy bank, an unread mail of 12,000 coins and a
# daily reward due (seed-lobby-rewards.sh):
#   1 launch      the daily reward arrives at launch (1_daily_arrives.png) and is claimed
#                 (2_daily_claimed.png); the lobby then shows the icons and badges
#                 (3_lobby_icons.png: the piggy bank's countdown, the chests, the free coins,
#                 the gear's unread-mail badge); the gear and the Mail button open the mailbox
#                 (4_mailbox.png), its mail is claimed (5_mail_claimed.png: the coins flying
#                 in), and the piggy bank's icon opens its panel (6_piggy_bank.png);
#   2 a won level the bot plays level 30 and continues: the lobby's arrival after the win is the
#                 piggy bank's panel (7_piggy_after_win.png), which marks itself shown.
# Then it checks the stored keys (stored-keys.txt): the day claimed once with its 2,000 coins,
# the mail read and its 12,000 coins credited once (wallet 5,000 -> 19,000), the bank still
# full and not bought; after the win, the bank's panel shown ("piggy_show" 1).
#   host/desktop/scripts/rewards-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00.
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/rewards/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size 720x1280 --seed 1 "$@"; }
fail() { echo "rewards-tour.sh: $*" >&2; exit 1; }

base="$out/base-data"
run --data-dir "$base" --level 30 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$here/../check/screens/lobby.script" >>"$out/setup.log" 2>&1
CLOCK=835272000 bash "$here/seed-lobby-rewards.sh" "$base"
# The treasure express, which its scheduler starts at the won level's lobby, has shown its guide
# already: the tour meets the rewards' popups, not the express's first steps.
sqlite3 "$base/settings.sqlite" "insert or replace into settings (key, type, value) values ('te_guide', 'int', 3);"
# The jigsaw event, started there too, has shown its guide as well (its record keeps the step
# through the run's reset).
sqlite3 "$base/settings.sqlite" "insert or replace into settings (key, type, value) values ('jigsaw_config', 'string', '0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*3');"

# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 190:1_daily_arrives 500:2_daily_claimed 700:3_lobby_icons \
  1000:4_mailbox 1080:5_mail_claimed 1700:6_piggy_bank

data="$out/data"
cp -r "$base" "$data"
run --data-dir "$data" --frames 1800 --script "$script" >"$out/launch.log" 2>&1
# The same store, a won level later: the bot stops after the lobby's arrivals.
after="$out/after-win-data"
cp -r "$data" "$after"
run --data-dir "$after" --bot 2 --frames 2600 --screenshot "$out/7_piggy_after_win.png" >"$out/win.log" 2>&1

keys() {
  sqlite3 "$1/settings.sqlite" "SELECT key, value FROM settings WHERE key IN ('goldCount', 'inbox_mails',
    'daily_time_day', 'daily_time_index', 'piggy_coins', 'piggy_buy', 'piggy_show', 'level_chest_level', 'levelId')
    ORDER BY key"
}
{ echo "# after the launch"; keys "$data"; echo "# after the won level"; keys "$after"; } >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"

value() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }
[ "$(value "$data" goldCount)" = 19000 ] || fail "wallet $(value "$data" goldCount), not 5,000 + 2,000 + 12,000"
[ "$(value "$data" daily_time_day)" = 151 ] || fail "the day's claim is not stored"
[ "$(value "$data" inbox_mails)" = "1*12000*1*835272000" ] || fail "the mail is not stored as read"
[ "$(value "$data" piggy_coins)" = 65000 ] || fail "the piggy bank lost its coins"
[ "$(value "$data" piggy_buy)" = 0 ] || fail "the piggy bank was bought without a purchase"
[ "$(value "$after" piggy_show)" -ge 1 ] || fail "the piggy bank's panel did not arrive after the won level"
echo "rewards-tour.sh: the daily reward, the mailbox and the piggy bank paid and stored as expected"
