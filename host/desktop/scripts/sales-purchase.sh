#!/usr/bin/env bash
# Buys the rotating sale's wild bubble pack (kind 3, product 14) through the runner's own store,
# as a player does: the lobby at level 20 during the sale, its icon, the panel's buy button
# (host/desktop/check/store/buy_sale.script). The store is made as screens.sh makes
# sale_panel_3, whose panel opened by itself then. Three stores side by side:
#   complete  --store complete:30: 11 wild bubbles and 96,000 coins arrive with the purchase
#             (the complete popup shows them) and a relaunch on that store adds nothing;
#   decline   --store decline: the store says so and nothing stored changes;
#   pending   --store pending: the request stays unanswered and nothing stored changes.
#   host/desktop/scripts/sales-purchase.sh RUNNER OUT_DIR
# OUT_DIR/CASE/ keeps the data folder, the screenshot of the run's last frame (bought.png) and
# what each run printed. Needs sqlite3.
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"

# The keys the purchase may change, one "key|value" a line.
state() {
  sqlite3 "$1/settings.sqlite" "SELECT key, value FROM settings WHERE key IN
    ('goldCount', 'booster_count0', 'item_bought14', 'sales_type', 'sales_canshow') ORDER BY key"
}

play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  bash "$here/screens.sh" "$runner" "$dir/seed" sale_panel_3 >"$dir/setup.log" 2>&1
  mv "$dir/seed/sale_panel_3-data" "$dir/data"
  run() { "$runner" --headless --size 720x1280 --seed 1 --data-dir "$dir/data" "$@"; }
  state "$dir/data" >"$dir/before.state"
  run --frames 400 --store "$answer" --script "$here/../check/store/buy_sale.script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  state "$dir/data" >"$dir/bought.state"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=sales-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 decline:decline pending:pending

# A new store holds 5,000 coins and 3 wild bubbles without storing them.
before=$'sales_canshow|1\nsales_type|3'
paid=$'booster_count0|14\ngoldCount|101000\nitem_bought14|0\nsales_canshow|1\nsales_type|3'
expectPurchaseAnswers "$out/" 14 "$before" "$paid"
[ $status = 0 ] && echo "sales-purchase.sh: the wild bubble pack paid once, and a declined or pending one changed nothing"
exit $status
