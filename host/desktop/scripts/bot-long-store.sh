#!/usr/bin/env bash
# Lets the aiming bot play four levels on a store like one a player has kept for a while, and
# fails when it does not continue all four within the frames, so a popup or guide step it
# cannot answer shows as a stalled run.
#   host/desktop/scripts/bot-long-store.sh RUNNER OUT_DIR LEVEL [EXPECTED]
# The store: made by a short run at LEVEL (as the screens are), launched a few times more, and
# aged by three days: the install, the last win, the quest and every event's run end moved
# back, as on a phone where the game was last played days ago. EXPECTED, when given, is text
# the run must print too (e.g. "answered LayerRateUs"), so the test shows the popup it is about
# was met. With REWARDS=1 the store is also given what the lobby's rewards wait on
# (seed-lobby-rewards.sh: a full piggy bank, a mail, the daily reward due, the level chest one
# win short), so the four rounds go through their popups. OUT_DIR/LEVEL/ keeps the store, the
# run's stderr (bot.err) and its last frame.
set -euo pipefail
runner=$1
out=$2/$3
level=$3
expected=${4:-}
frames=20000
# Every run is seeded (SEED, default 1), so a failure replays as it was seen.
seed=${SEED:-1}
rm -rf "$out"
mkdir -p "$out"
data="$out/data"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

"$runner" --headless --seed "$seed" --level "$level" --frames 5 --data-dir "$data" 2>"$out/seed.err"
for _ in 1 2 3; do "$runner" --headless --seed "$seed" --frames 5 --data-dir "$data" 2>>"$out/seed.err"; done
days=3
sqlite3 "$data/settings.sqlite" "update settings set value = value - $days * 86400
  where key in ('start_time', 'last_win_time', 'quest_end_time', 'lose_lives_time') or key like '%endtime';"
if [ "${REWARDS:-0}" = 1 ]; then bash "$(dirname "$0")/seed-lobby-rewards.sh" "$data"; fi

"$runner" --headless --seed "$seed" --size 450x800 --bot 4 --frames "$frames" --data-dir "$data" --screenshot "$out/end.png" \
  2>"$out/bot.err" || true
grep "the bot" "$out/bot.err" || true
if ! grep -q "the bot continued 4 of 4 levels" "$out/bot.err"; then
  echo "bot-long-store.sh: the bot stalled on the level-$level store (last frame: $out/end.png)" >&2
  exit 1
fi
if [ -n "$expected" ] && ! grep -q -- "$expected" "$out/bot.err"; then
  echo "bot-long-store.sh: the run on the level-$level store never printed '$expected'" >&2
  exit 1
fi
