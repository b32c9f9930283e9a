#!/usr/bin/env bash
# Buys the board journey's first extra-coins pack (product 40) through the runner's own store:
# the lobby at level 40 during a run (screens.sh's journey40 store, seeded by its
# journey_shop_coins screen: 4 dice in hand), the extra-coins shop over it (the
# journey_shop_coins gallery scene) and its first buy button
# (host/desktop/check/store/buy_journey_pack.script). Three stores side by side:
#   complete  --store complete:30: the half-hour boost, 5 undos, 3 plus-five bubbles, the pack's
#             5 dice and the notice's 5 arrive with the purchase, stored before the popup shows,
#             and a relaunch adds nothing;
#   decline   --store decline: the store says so and nothing stored changes;
#   pending   --store pending: the request stays unanswered and nothing stored changes.
#   host/desktop/scripts/journey-purchase.sh RUNNER OUT_DIR
# OUT_DIR/CASE/ keeps the data folder, the screenshot of the run's last frame (bought.png) and
# what each run printed. Needs sqlite3.
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"

# The keys the purchase may change, one "key|value" a line; of the record, the dice (slot 1)
# and whether the extra-coins boost got an end (slot 5).
state() {
  sqlite3 "$1/settings.sqlite" "SELECT key, value FROM settings WHERE key IN
    ('booster_count1', 'booster_count2', 'item_bought40') ORDER BY key"
  local record
  record=$(sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = 'asiajourney_config'")
  echo "dice|$(echo "$record" | cut -d'*' -f2)"
  echo "boost|$([ "$(echo "$record" | cut -d'*' -f6)" != 0 ] && echo running || echo none)"
}

play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  JOURNEY_DICE=4 bash "$here/screens.sh" "$runner" "$dir/seed" journey_shop_coins >"$dir/setup.log" 2>&1
  mv "$dir/seed/journey_shop_coins-data" "$dir/data"
  run() { "$runner" --headless --size 720x1280 --seed 1 --data-dir "$dir/data" "$@"; }
  state "$dir/data" >"$dir/before.state"
  run --frames 300 --store "$answer" --scene journey_shop_coins --script "$here/../check/store/buy_journey_pack.script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  state "$dir/data" >"$dir/bought.state"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=journey-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 decline:decline pending:pending

before=$'dice|4\nboost|none'
paid=$'booster_count1|6\nbooster_count2|8\nitem_bought40|0\ndice|14\nboost|running'
expectPurchaseAnswers "$out/" 40 "$before" "$paid"
[ $status = 0 ] && echo "journey-purchase.sh: the first extra-coins pack paid once, and a declined or pending one changed nothing"
exit $status
