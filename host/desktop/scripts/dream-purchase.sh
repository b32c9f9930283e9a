#!/usr/bin/env bash
# Buys the dream board's first dice pack (product 20) through the runner's own store: the lobby
# at level 40 during a run (screens.sh's dream40 store, seeded by its dream_icon screen: 4 dice
# in hand), the dice shop over it (the dream_shop gallery scene) and its first buy button
# (host/desktop/check/store/buy_dream_pack.script). Three stores side by side:
#   complete  --store complete:30: 6 dice, 5 plus-five bubbles and 9 undos arrive with the
#             purchase (the pack-bought popup shows them) and a relaunch adds nothing;
#   decline   --store decline: the store says so and nothing stored changes;
#   pending   --store pending: the request stays unanswered and nothing stored changes.
#   host/desktop/scripts/dream-purchase.sh RUNNER OUT_DIR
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
    ('booster_count1', 'booster_count2', 'dice_count', 'item_bought20') ORDER BY key"
}

play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  DREAM_DICE=4 bash "$here/screens.sh" "$runner" "$dir/seed" dream_icon >"$dir/setup.log" 2>&1
  mv "$dir/seed/dream_icon-data" "$dir/data"
  run() { "$runner" --headless --size 720x1280 --seed 1 --data-dir "$dir/data" "$@"; }
  state "$dir/data" >"$dir/before.state"
  run --frames 300 --store "$answer" --scene dream_shop --script "$here/../check/store/buy_dream_pack.script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  state "$dir/data" >"$dir/bought.state"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=dream-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 decline:decline pending:pending

before="dice_count|4"
paid=$'booster_count1|8\nbooster_count2|12\ndice_count|10\nitem_bought20|0'
expectPurchaseAnswers "$out/" 20 "$before" "$paid"
[ $status = 0 ] && echo "dream-purchase.sh: the first dream dice pack paid once, and a declined or pending one changed nothing"
exit $status
