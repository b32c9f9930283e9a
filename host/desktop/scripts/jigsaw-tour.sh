#!/usr/bin/env bash
# The jigsaw event as a player meets it, headless from screens.sh's jigsaw40 store (level 40, the
# lobby's guides and today's daily reward seen, the other timed sales and events resting, a
# jigsaw run 20 hours from its end with 7 tickets, 3 dice and six pieces):
#   1_lobby_icon     the lobby's icon with its countdown and its dice badge;
#   2_layer          the icon opens the layer: the picture, the milestones, the dice and tickets;
#   3_rolling        its throw button rolls the 3-D die;
#   4_settled        the die has settled and the reward's popup shows what the throw paid;
#   5_claimed        the popup claimed, the layer shows the throw's face on the flat die;
#   bot/             a new launch: the bot plays level 40 from the lobby and wins it; the win
#                    stores its stars as tickets and the jigsaw's strip in the level-complete
#                    panel's column runs them on the bar of ten, past ten;
#   win_strip        the panel once the strip's bar has run (a replay of the bot's run), also at
#                    450x800, on a tall screen, in German and in Japanese.
# Then it checks the stored record and prints the jigsaw_* keys (stored-keys.txt): the throw's
# die spent, the record's tickets after the win 7 and the level's stars.
#   host/desktop/scripts/jigsaw-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (835272000).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/jigsaw/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size "${SIZE:-720x1280}" --seed 1 "$@"; }
fail() { echo "jigsaw-tour.sh: $*" >&2; exit 1; }
stored() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }
# Field n of the stored record: 1 the tickets, 2 the dice, 3 the last thrown face.
recordSlot() { stored "$1" jigsaw_config | cut -d '*' -f "$2"; }

# The screens' jigsaw40 store, taken from the run of its lobby icon's screen.
bash "$here/screens.sh" "$runner" "$out/store" jigsaw_icon >"$out/setup.log" 2>&1 ||
  fail "screens.sh could not build the jigsaw40 store"
base="$out/base-data"
cp -r "$out/store/jigsaw_icon-data" "$base"
[ "$(recordSlot "$base" 1)" = 7 ] && [ "$(recordSlot "$base" 2)" = 3 ] ||
  fail "the store's record is $(stored "$base" jigsaw_config), not 7 tickets and 3 dice"

# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 90:1_lobby_icon 190:2_layer 250:3_rolling 400:4_settled 700:5_claimed

thrown="$out/thrown-data"
cp -r "$base" "$thrown"
run --data-dir "$thrown" --frames 800 --script "$script" >"$out/thrown.log" 2>&1
[ "$(recordSlot "$thrown" 2)" = 2 ] || fail "dice $(recordSlot "$thrown" 2) after the throw, not 3 - 1"
[ "$(recordSlot "$thrown" 1)" = 7 ] || fail "tickets $(recordSlot "$thrown" 1) after the throw, not 7"

won="$out/won-data"
winStripShots "$thrown" "$won"

tickets=$(recordSlot "$won" 1)
[ "$tickets" -gt 7 ] && [ "$tickets" -le 10 ] || fail "the win stored $tickets tickets, not 7 and its stars"
[ "$(recordSlot "$won" 2)" = 2 ] || fail "the win changed the dice: $(recordSlot "$won" 2), not 2"
keys() { sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key LIKE 'jigsaw%' ORDER BY key"; }
{ echo "# after the throw"; keys "$thrown"; echo "# after the won level"; keys "$won"; } >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "jigsaw-tour.sh: a throw spent a die and showed its face ($(recordSlot "$thrown" 3));" \
  "level 40 won with $((tickets - 7)) stars, stored as tickets and shown by the strip"
