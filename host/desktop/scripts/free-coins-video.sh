#!/usr/bin/env bash
# Watches a free-coins video through the runner's own video host, as a player does: the lobby
# at level 31, its free-coins icon, the panel's watch button
# (host/desktop/check/store/watch_free_coins.script). Three stores side by side:
#   complete  --video complete:30: the video is reported watched, one view is used and the
#             offer's coins reach the wallet together, and a relaunch on that store adds
#             nothing;
#   cancel    --video cancel: the player closes the video early; nothing stored changes;
#   none      --video none: no video can be shown, so the panel has no watch button and
#             nothing stored changes.
#   host/desktop/scripts/free-coins-video.sh RUNNER OUT_DIR
# OUT_DIR/CASE/ keeps the data folder, the screenshot of the run's last frame (watched.png)
# and what each run printed. Needs sqlite3.
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"

# The wallet and the views, one "key|value" a line (no views stored: four).
state() {
  sqlite3 "$1/settings.sqlite" "SELECT key, value FROM settings WHERE key IN ('goldCount', 'free_coins_w_times')
    ORDER BY key"
}

play() {
  local dir="$out/$1" answer=$2
  mkdir -p "$dir"
  run() { "$runner" --headless --size 720x1280 --seed 31 --data-dir "$dir/data" "$@"; }
  run --level 31 --frames 5 >"$dir/setup.log" 2>&1
  sqlite3 "$dir/data/settings.sqlite" "INSERT OR REPLACE INTO settings (key, type, value) VALUES ('goldCount', 'int', 5000)"
  state "$dir/data" >"$dir/before.state"
  run --frames 900 --video "$answer" --script "$here/../check/store/watch_free_coins.script" \
    --screenshot "$dir/watched.png" >"$dir/watch.log" 2>&1
  state "$dir/data" >"$dir/watched.state"
  run --frames 200 --video "$answer" >"$dir/relaunch.log" 2>&1
  state "$dir/data" >"$dir/relaunch.state"
}
checker=free-coins-video.sh
# shellcheck source=answer-cases.sh
. "$here/answer-cases.sh"
playCases complete:complete:30 cancel:cancel none:none

before='goldCount|5000'
for case in complete cancel none; do expect "$out/$case/before.state" "$before"; done
paid=$(cat "$out/complete/watched.state")
gold=$(sed -n 's/^goldCount|//p' <<<"$paid")
views=$(sed -n 's/^free_coins_w_times|//p' <<<"$paid")
[ "$views" = 3 ] || fail "the watched video left ${views:-no} views stored, not 3"
[ "${gold:-0}" -gt 5000 ] || fail "the watched video paid no coins (wallet ${gold:-none})"
expect "$out/complete/relaunch.state" "$paid"
[ "$(grep -c 'video: watched to the end' "$out/complete/watch.log")" = 1 ] || fail "the video host did not report one watched video"
grep -q "video: closed before its end" "$out/cancel/watch.log" || fail "the cancelling host did not see the video request"
grep -q "video:" "$out/none/watch.log" && fail "a video was asked for with none to show"
for case in cancel none; do
  expect "$out/$case/watched.state" "$before"
  expect "$out/$case/relaunch.state" "$before"
done
[ $status = 0 ] && echo "free-coins-video.sh: the watched video paid once, and a closed or missing one changed nothing"
exit $status
