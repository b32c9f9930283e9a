#!/usr/bin/env bash
# Buys the jigsaw event's first dice pack (product 37) through the runner's own store: the lobby
# at level 40 during a run (screens.sh's jigsaw40 store, seeded by its jigsaw_icon screen, with
# the record below: 3 dice in hand, ten pieces), the dice shop over it
# (the jigsaw_shop gallery scene) and its first buy button
# (host/desktop/check/store/buy_jigsaw_pack.script). Three stores side by side:
#   complete  --store complete:30: 20,000 coins, 2 plus-five bubbles and 3 dice arrive with the
#             purchase (the purchase-complete popup shows them) and a relaunch adds nothing;
#   decline   --store decline: the store says so and nothing stored changes;
#   pending   --store pending: the request stays unanswered and nothing stored changes.
#   host/desktop/scripts/jigsaw-purchase.sh RUNNER OUT_DIR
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
    ('goldCount', 'booster_count1', 'item_bought37', 'jigsaw_config') ORDER BY key"
}

record=0*3*0*1*1*1*1*1*1*1*1*1*1*0*0*0*0*0*0*0*3
play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  JIGSAW_CONFIG=$record bash "$here/screens.sh" "$runner" "$dir/seed" jigsaw_icon >"$dir/setup.log" 2>&1
  mv "$dir/seed/jigsaw_icon-data" "$dir/data"
  run() { "$runner" --headless --size 720x1280 --seed 1 --data-dir "$dir/data" "$@"; }
  state "$dir/data" >"$dir/before.state"
  run --frames 300 --store "$answer" --scene jigsaw_shop --script "$here/../check/store/buy_jigsaw_pack.script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  state "$dir/data" >"$dir/bought.state"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=jigsaw-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 decline:decline pending:pending

before="jigsaw_config|$record"
paid=$'booster_count1|5\ngoldCount|25000\nitem_bought37|0\njigsaw_config|0*6*0*1*1*1*1*1*1*1*1*1*1*0*0*0*0*0*0*0*3'
expectPurchaseAnswers "$out/" 37 "$before" "$paid"
[ $status = 0 ] && echo "jigsaw-purchase.sh: the first jigsaw dice pack paid once, and a declined or pending one changed nothing"
exit $status
