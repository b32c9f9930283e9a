#!/usr/bin/env bash
# The property board as a player meets it, headless from screens.sh's board40 store (level 40,
# the lobby's guides and today's daily reward seen, the timed sales resting, a board run 40 hours
# from its end, its automatic opening done, three dice) with 2,000 board cash and 11 tickets:
#   1_lobby_icon     the lobby's icon with its countdown and its dice badge;
#   2_board          the icon opens the board;
#   3_dice           its throw button rolls the two dice;
#   4_walk           the token walks, each hop's cash above its cell;
#   5_landed         the token has landed, the hops' cash on the board cash;
#   6_built          the build button, now affordable, buys the first building: its popup shows
#                    the coins, the item and the die it paid;
#   bot/             a new launch: the bot plays level 40 from the lobby and wins it; the win
#                    stores its stars as tickets and the board's strip in the level-complete
#                    panel's column runs them on the bar of twelve, past the dozen;
#   win_strip        the panel once the strip's bar has run (a replay of the bot's run), also at
#                    450x800, on a tall screen, in German and in Japanese.
# Then it checks the stored keys and prints the monopoly_* ones (stored-keys.txt): one building,
# the throw's die spent and the building's die won, the board cash less the price, and after the
# win 11 tickets and the level's stars.
#   host/desktop/scripts/board-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (835272000).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/board/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size "${SIZE:-720x1280}" --seed 1 "$@"; }
fail() { echo "board-tour.sh: $*" >&2; exit 1; }
stored() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }

# The screens' board40 store, taken from the run of its lobby icon's screen.
BOARD_CASH=2000 bash "$here/screens.sh" "$runner" "$out/store" board_icon >"$out/setup.log" 2>&1 ||
  fail "screens.sh could not build the board40 store"
base="$out/base-data"
cp -r "$out/store/board_icon-data" "$base"
sqlite3 "$base/settings.sqlite" \
  "insert or replace into settings (key, type, value) values ('monopoly_ticket', 'int', 11);"

# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 90:1_lobby_icon 190:2_board 300:3_dice 345:4_walk 700:5_landed 900:6_built

board="$out/board-data"
cp -r "$base" "$board"
run --data-dir "$board" --frames 1000 --script "$script" >"$out/board.log" 2>&1
[ "$(stored "$board" monopoly_finish_count)" = 1 ] || fail "the throw's cash bought no building"
[ "$(stored "$board" monopoly_dice_count)" = 3 ] || fail "dice $(stored "$board" monopoly_dice_count), not 3 - 1 + 1"
cash=$(stored "$board" monopoly_cash_count)
# Two dice walk 2 to 12 hops of 185 to 214 cash each; the building cost 3,000.
[ "$cash" -ge $((2000 + 2 * 185 - 3000)) ] && [ "$cash" -le $((2000 + 12 * 214 - 3000)) ] ||
  fail "board cash $cash, not 2,000 and the hops' cash less 3,000"

won="$out/won-data"
winStripShots "$board" "$won"

tickets=$(stored "$won" monopoly_ticket)
[ "$tickets" -gt 11 ] && [ "$tickets" -le 14 ] || fail "the win stored $tickets tickets, not 11 and its stars"
keys() { sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key LIKE 'monopoly%' ORDER BY key"; }
{ echo "# after the throw and the build"; keys "$board"; echo "# after the won level"; keys "$won"; } >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "board-tour.sh: a throw walked to cell $(stored "$board" monopoly_user_pos) and built the first building;" \
  "level 40 won with $((tickets - 11)) stars, stored as tickets and shown by the strip"
