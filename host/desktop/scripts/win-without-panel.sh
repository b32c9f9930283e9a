#!/bin/sh
# Wins level 1 with the runner's aiming bot on a copy of the assets that lacks the
# level-complete panel's layout: the win is paid as the board is cleared, the load-failure
# panel stands in for the panel, and its button continues to level 2.
#   host/desktop/scripts/win-without-panel.sh RUNNER RUNTIME_DIR OUT_DIR
# OUT_DIR receives the trimmed assets (links into RUNTIME_DIR), the data folder and the run's
# log; the script fails unless the log names the missing layout and the store holds level 2.
set -eu
runner=$1
runtime=$(cd "$2" && pwd)
out=$3
rm -rf "$out"
mkdir -p "$out/assets"
for entry in "$runtime"/* "$runtime"/.[!.]*; do
  [ -e "$entry" ] && ln -s "$entry" "$out/assets/"
done
rm "$out/assets/level_complete.layout.json"
SDL_AUDIODRIVER=dummy "$runner" --headless --size 450x800 --assets "$out/assets" --data-dir "$out/data" \
  --level 1 --bot 1 >"$out/run.log" 2>&1 || { cat "$out/run.log"; exit 1; }
grep -q "asset layout level_complete: missing" "$out/run.log" || { echo "the layout was not missing" >&2; exit 1; }
grep -q "the bot continued 1 of 1 levels" "$out/run.log" || { cat "$out/run.log"; exit 1; }
"$runner" --check-store --data-dir "$out/data" | tee "$out/store.txt"
grep -q "levelId 2 " "$out/store.txt"
