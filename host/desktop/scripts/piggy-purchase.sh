#!/usr/bin/env bash
# Buys the piggy bank through the runner's own store, as a player does: the lobby at level 30
# with 45,000 coins in the bank, its icon, the panel's buy button
# (host/desktop/check/store/buy_piggy.script). Three stores side by side:
#   complete  --store complete:30: the bank's coins reach the wallet with the purchase
#             ("goldCount" 5,000 -> 50,000, "piggy_buy" 1, nothing pending) and a relaunch on
#             that store adds nothing;
#   decline   --store decline: the store says so and nothing stored changes;
#   pending   --store pending: the request stays unanswered and nothing stored changes.
#   host/desktop/scripts/piggy-purchase.sh RUNNER OUT_DIR
# OUT_DIR/CASE/ keeps the data folder, the screenshot of the run's last frame (bought.png: the
# payout panel, or the bank's panel as it was) and what each run printed. Needs sqlite3.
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
    ('goldCount', 'piggy_buy', 'piggy_coins', 'item_bought18') ORDER BY key"
}

# play CASE STORE_ANSWER: a store at level 30 with a bank that can be bought, the purchase,
# then a relaunch.
play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  run() { "$runner" --headless --size 720x1280 --seed 30 --data-dir "$dir/data" "$@"; }
  run --level 30 --frames 5 >"$dir/setup.log" 2>&1
  # The first lobby starts the bank's cycle; then it holds 45,000 coins and the wallet 5,000.
  run --frames 5 >>"$dir/setup.log" 2>&1
  sqlite3 "$dir/data/settings.sqlite" "UPDATE settings SET value = 45000 WHERE key = 'piggy_coins';
    INSERT OR REPLACE INTO settings (key, type, value) VALUES ('goldCount', 'int', 5000)"
  state "$dir/data" >"$dir/before.state"
  run --frames 800 --store "$answer" --script "$here/../check/store/buy_piggy.script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  state "$dir/data" >"$dir/bought.state"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=piggy-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 decline:decline pending:pending

before=$'goldCount|5000\npiggy_buy|0\npiggy_coins|45000'
paid=$'goldCount|50000\nitem_bought18|0\npiggy_buy|1\npiggy_coins|45000'
expectPurchaseAnswers "$out/" 18 "$before" "$paid"
[ $status = 0 ] && echo "piggy-purchase.sh: the bank paid once, and a declined or pending one changed nothing"
exit $status
