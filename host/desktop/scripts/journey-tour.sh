#!/usr/bin/env bash
# The board journey as a player meets it, headless from screens.sh's journey40 store (level 40,
# the lobby's guides and today's daily reward seen, the timed sales resting, a run 20 hours from
# its end with five dice, the traveller on the start and the last face 2, its arrival shown):
#   1_lobby_icon     the lobby's icon with its countdown and its dice badge;
#   2_map            the icon opens the map, scrolled to the traveller;
#   3_throw          its die thrown, the traveller on his way;
#   4_landed         the traveller has landed, the die showing the face thrown.
# Then it checks the stored record (one die spent, the traveller moved forward, the last face
# stored) and prints the journey's keys before and after (stored-keys.txt).
#   host/desktop/scripts/journey-tour.sh RUNNER OUT_DIR
# Needs sqlite3. Every run is seeded, so its clock starts at 2026-06-01 12:00 (835272000).
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../check/journey/tour.script"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
run() { "$runner" --headless --size "${SIZE:-720x1280}" --seed 1 "$@"; }
fail() { echo "journey-tour.sh: $*" >&2; exit 1; }
stored() { sqlite3 "$1/settings.sqlite" "SELECT value FROM settings WHERE key = '$2'"; }
# Slot N (0 first) of the journey's record, a '*'-separated list.
slot() { stored "$1" asiajourney_config | cut -d '*' -f $(($2 + 1)); }

# The screens' journey40 store, taken from the run of its lobby's screen.
bash "$here/screens.sh" "$runner" "$out/store" journey_lobby >"$out/setup.log" 2>&1 ||
  fail "screens.sh could not build the journey40 store"
base="$out/base-data"
cp -r "$out/store/journey_lobby-data" "$base"

# shellcheck source=tour-shots.sh
. "$here/tour-shots.sh"
replayShots "$base" "$script" 90:1_lobby_icon 190:2_map 250:3_throw 420:4_landed

thrown="$out/thrown-data"
cp -r "$base" "$thrown"
run --data-dir "$thrown" --frames 420 --script "$script" >"$out/thrown.log" 2>&1
# The record's slots: 1 the dice, 2 the last face (0..7), 4 the traveller's point.
diceBefore=$(slot "$base" 1)
diceAfter=$(slot "$thrown" 1)
[ "$diceAfter" = $((diceBefore - 1)) ] || fail "dice $diceAfter after the throw, not $diceBefore - 1"
pointBefore=$(slot "$base" 4)
pointAfter=$(slot "$thrown" 4)
[ "$pointAfter" -gt "$pointBefore" ] || fail "the traveller stands on $pointAfter after the throw, not past $pointBefore"
face=$(slot "$thrown" 2)
[ "$face" -ge 0 ] && [ "$face" -le 7 ] || fail "the stored face $face is no face of the die"
# The first throw of the seeded run: the face whose side is 10.
[ "$face" = 6 ] || fail "the seeded throw stored face $face, not 6"
# The die's sides by face; the first point it reaches holds no chest, so no balloon lifts him on.
sides=(1 2 3 4 5 6 10 20)
[ "$pointAfter" = $((pointBefore + sides[face])) ] ||
  fail "the traveller went from $pointBefore to $pointAfter on a throw of ${sides[face]}"
keys() {
  sqlite3 "$1/settings.sqlite" "SELECT key || '|' || value FROM settings WHERE key LIKE 'asiajourney%' ORDER BY key"
}
{ echo "# before"; keys "$base"; echo "# after the map and one throw"; keys "$thrown"; } >"$out/stored-keys.txt"
cat "$out/stored-keys.txt"
echo "journey-tour.sh: the icon opened the map and a throw of face $face moved the traveller from" \
  "$pointBefore to $pointAfter with $diceAfter dice left"
