#!/usr/bin/env bash
# Buys each season pass's VIP track through the runner's own store, as a player does: the
# pass's lobby icon, its VIP offer and the offer's buy button. The monthly pass at level 70
# (product 19, host/desktop/check/screens/monthly_complete.script) and the farm pass at level
# 45 (product 29, farm_vip_bought.script), each on three stores side by side:
#   complete  the track is bought ("monthly_vip" 1, or the season's "flower_vip" key 1), the
#             notice opens, and a relaunch on that store adds nothing;
#   decline   the store says so and nothing stored changes;
#   pending   the request stays unanswered and nothing stored changes.
#   host/desktop/scripts/passes-purchase.sh RUNNER OUT_DIR
# OUT_DIR/PASS-CASE/ keeps the data folder, the screenshot of the run's last frame (bought.png)
# and what each run printed. The stores are made as screens.sh makes monthly_icon and
# farm_lobby. Needs sqlite3.
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"

# The keys a purchase may change, one "key|value" a line.
state() {
  sqlite3 "$1/settings.sqlite" "SELECT key, value FROM settings WHERE key IN
    ('goldCount', 'monthly_vip', 'item_bought19', 'item_bought29') OR key LIKE 'flower_vip%' ORDER BY key"
}

# play PASS-CASE STORE_ANSWER
play() {
  local dir="$out/$1" answer=$2 pass=${1%%-*}
  local screen=monthly_icon script=monthly_complete.script
  if [ "$pass" = farm ]; then screen=farm_lobby script=farm_vip_bought.script; fi
  mkdir -p "$dir"
  bash "$here/screens.sh" "$runner" "$dir/seed" "$screen" >"$dir/setup.log" 2>&1
  mv "$dir/seed/$screen-data" "$dir/data"
  run() { "$runner" --headless --size 720x1280 --seed 1 --data-dir "$dir/data" "$@"; }
  state "$dir/data" >"$dir/before.state"
  run --frames 600 --store "$answer" --script "$here/../check/screens/$script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  state "$dir/data" >"$dir/bought.state"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=passes-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases monthly-complete:complete:19 monthly-decline:decline monthly-pending:pending \
  farm-complete:complete:30 farm-decline:decline farm-pending:pending

# What each store holds of those keys before, and after the purchase paid: the track's key at
# 1 (the farm pass's first season is season 0) and the delivery's mark of the product done.
declare -A before=([monthly]='monthly_vip|0' [farm]='')
declare -A paid=([monthly]=$'item_bought19|0\nmonthly_vip|1' [farm]=$'flower_vip0|1\nitem_bought29|0')
declare -A product=([monthly]=19 [farm]=29)
for pass in monthly farm; do
  expectPurchaseAnswers "$out/$pass-" "${product[$pass]}" "${before[$pass]}" "${paid[$pass]}"
done
[ $status = 0 ] && echo "passes-purchase.sh: each pass's VIP track was bought once, and a declined or pending purchase changed nothing"
exit $status
