#!/usr/bin/env bash
# The season passes as a player meets them, headless from a store at level 70 in a pass
# season: the lobby's first visit over, today's daily reward claimed, 57 levels counted on the
# monthly pass this month (its first five slots reached) and the farm pass six stages into its
# first season, nothing claimed on either:
#   1_lobby_icons.png        the monthly pass icon (7/10, five to claim) and the farm pass icon
#                            (9/10, three to claim);
#   2_monthly_pass.png       the monthly pass panel opened from its icon;
#   3_monthly_claim.png      its first slot's free 1,000 coins claimed, the reward list over it;
#   4_monthly_claimed.png    the slot marked claimed once the reward list has gone;
#   5_farm_pass.png          the farm pass opened from its icon;
#   6_farm_claim.png         its claim button taking every open free stage, the reward list
#                            showing the three boosters.
# Then it checks the stored keys (stored-keys.txt: every key the run changed): the slot's
# mark and its coins (wallet 5,000 -> 6,000) once, the farm pass's claim index at the six
# stages reached and one of each of its three boosters.
#   host/desktop/scripts/passes-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (June: month 6).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/passes/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size 720x1280 --seed 1 "$@"; }
fail() { echo "passes-tour.sh: $*" >&2; exit 1; }

base="$out/base-data"
run --data-dir "$base" --level 70 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$here/../check/screens/lobby.script" >>"$out/setup.log" 2>&1
sqlite3 "$base/settings.sqlite" "
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((835272000 / 86400)));
  insert or replace into settings (key, type, value) values ('monthly_finished_level', 'int', 57);
  insert or replace into settings (key, type, value) values ('monthly_index', 'int', 6);
  insert or replace into settings (key, type, value) values ('monthly_guide', 'int', 2);
  insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1);"

# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 90:1_lobby_icons 300:2_monthly_pass 420:3_monthly_claim \
  600:4_monthly_claimed 900:5_farm_pass 1000:6_farm_claim

data="$out/data"
cp -r "$base" "$data"
run --data-dir "$data" --frames 1300 --script "$script" >"$out/tour.log" 2>&1
keys() { sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key <> 'start_times' ORDER BY key"; }
diff <(keys "$base") <(keys "$data") | sed -n 's/^> //p' >"$out/stored-keys.txt" || true
cat "$out/stored-keys.txt"

expect() { grep -Fqx "$1" "$out/stored-keys.txt" || fail "the run did not store $1"; }
expect "goldCount|6000"
expect "monthly_collected|1$(printf '*0%.0s' $(seq 29))"
expect "flower_collect_index|6"
for booster in 3 4 6; do expect "booster_count$booster|4"; done
[ "$(wc -l <"$out/stored-keys.txt")" = 6 ] || fail "the run stored more than the two claims"
echo "passes-tour.sh: the monthly pass's slot and the farm pass's open stages paid once and stored"
