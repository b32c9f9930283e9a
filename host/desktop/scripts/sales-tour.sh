#!/usr/bin/env bash
# The rotating sale as a player meets it, headless from a store at level 20 whose first lobby
# visit is over, today's daily reward claimed and no sale run yet, so one is due:
#   1_sale_arrives   the lobby starts the sale (kind 0, the super sale: no kind shown yet) and
#                    its arrival opens the panel by itself;
#   2_lobby_icon     closed, the lobby shows the sales icon with its countdown;
#   3_sale_panel     the icon opens the panel again;
#   4_purchase_complete  its buy button asks the runner's store (--store complete:30), which
#                    reports product 17 paid; the delivery closes the panel, grants the bundle
#                    and shows the super sale's purchase-complete popup;
#   5_lobby_after    the popup's OK closes it.
# Then it checks every stored key the run changed (stored-keys.txt): the sale (its kind, its
# count, its end half an hour after the start and its panel marked shown), two of each of the
# seven boosters and 70,000 coins granted once, and nothing pending. A relaunch on the same
# store adds nothing.
#   host/desktop/scripts/sales-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (835272000).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/sales/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size 720x1280 --seed 1 --store complete:30 "$@"; }
fail() { echo "sales-tour.sh: $*" >&2; exit 1; }

base="$out/base-data"
run --data-dir "$base" --level 20 --frames 5 >"$out/setup.log" 2>&1
run --data-dir "$base" --frames 200 --script "$here/../check/screens/lobby.script" >>"$out/setup.log" 2>&1
sqlite3 "$base/settings.sqlite" "
  delete from settings where key like 'sales\_%' escape '\\';
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((835272000 / 86400)));"
# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 120:1_sale_arrives 230:2_lobby_icon 340:3_sale_panel 520:4_purchase_complete \
  640:5_lobby_after

data="$out/data"
cp -r "$base" "$data"
run --data-dir "$data" --frames 700 --script "$script" >"$out/tour.log" 2>&1
keys() { sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key <> 'start_times' ORDER BY key"; }
diff <(keys "$base") <(keys "$data") | sed -n 's/^> //p' >"$out/stored-keys.txt" || true
cat "$out/stored-keys.txt"
relaunched="$out/relaunch-data"
cp -r "$data" "$relaunched"
run --data-dir "$relaunched" --frames 200 >"$out/relaunch.log" 2>&1

# A new store holds 5,000 coins and 3 of each booster without storing them.
{
  echo "goldCount|75000"
  for item in 0 1 2 3 4 5 6; do echo "booster_count$item|5"; done
  echo "item_bought17|0"
  echo "sales_canshow|1"
  echo "sales_endtime|835273800.0"
  echo "sales_show_times0|1"
  echo "sales_type|0"
} | sort >"$out/expected-keys.txt"
diff "$out/expected-keys.txt" "$out/stored-keys.txt" || fail "the run stored other keys than the sale, its bundle and its paid mark"
[ "$(grep -c 'store: product 17 paid' "$out/tour.log")" = 1 ] || fail "the store did not report one payment of product 17"
[ "$(keys "$relaunched")" = "$(keys "$data")" ] || fail "a relaunch changed the stored keys"
echo "sales-tour.sh: the sale arrived, its icon reopened it, and its bundle was bought and paid once"
