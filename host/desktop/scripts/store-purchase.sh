#!/usr/bin/env bash
# Buys the coin store's first pack (15,000 coins) through the runner's own store, as a player
# does: the lobby at level 30, its coin counter, the pack's price button
# (host/desktop/check/store/buy_pack.script). Two stores side by side:
#   complete  --store complete:30: the coins arrive once ("goldCount" 5,000 -> 20,000, the
#             pending count back at 0) and a relaunch on that store adds nothing;
#   decline   --store decline: the store says so and nothing stored changes.
# "goldCount" is read with the store check (game_store_check, next to the runner).
#   host/desktop/scripts/store-purchase.sh RUNNER OUT_DIR
# OUT_DIR/CASE/ keeps the data folder, the screenshot of the run's last frame (bought.png: the
# purchase panel over the store, or the store as it was) and what each run printed.
set -euo pipefail
runner=$1
out=$2
check="$(dirname "$runner")/game_store_check"
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"

# play CASE STORE_ANSWER: a store at level 30, the purchase, then a relaunch.
play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  run() { "$runner" --headless --size 720x1280 --seed 30 --data-dir "$dir/data" "$@"; }
  run --level 30 --frames 5 >"$dir/setup.log" 2>&1
  "$check" "$dir/data" >"$dir/before.check"
  run --frames 800 --store "$answer" --script "$here/../check/store/buy_pack.script" \
    --screenshot "$dir/bought.png" >"$dir/buy.log" 2>&1
  "$check" "$dir/data" >"$dir/bought.check"
  run --frames 200 --store "$answer" >"$dir/relaunch.log" 2>&1
  "$check" "$dir/data" >"$dir/relaunch.check"
}
checker=store-purchase.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 decline:decline

expect "$out/complete/before.check" "store ok levelId 30 goldCount none"
expect "$out/complete/bought.check" "store ok levelId 30 goldCount 20000"
expect "$out/complete/relaunch.check" "store ok levelId 30 goldCount 20000"
[ "$(grep -c 'store: product 1 paid' "$out/complete/buy.log")" = 1 ] || fail "the complete store did not report one payment"
if command -v sqlite3 >/dev/null 2>&1; then
  pending=$(sqlite3 "$out/complete/data/settings.sqlite" "SELECT value FROM settings WHERE key = 'item_bought1'")
  [ "$pending" = 0 ] || fail "the pack is still counted as pending: '$pending'"
fi
expect "$out/decline/bought.check" "$(cat "$out/decline/before.check")"
expect "$out/decline/relaunch.check" "$(cat "$out/decline/before.check")"
grep -q "store: product 1 declined" "$out/decline/buy.log" || fail "the declining store did not see the purchase request"
[ $status = 0 ] && echo "store-purchase.sh: the pack paid once, and a declined one changed nothing"
exit $status
