#!/usr/bin/env bash
# Two runs with one seed must replay exactly: level 1500 shot at by a script, and the bot's first
# two levels from a fresh launch. Each pair runs side by side on fresh stores; their screenshot,
# tree dump, host log, sound log and what they printed must be byte-identical.
#   host/desktop/scripts/replay.sh RUNNER OUT_DIR
set -euo pipefail
runner=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
# run NAME COPY FLAGS...: one run into OUT_DIR/NAME/COPY.
run() {
  local dir="$out/$1/$2"
  shift 2
  mkdir -p "$dir"
  "$runner" --headless --size 450x800 --data-dir "$dir/data" --screenshot "$dir/shot.png" --dump-tree "$dir/tree.json" \
    --host-log "$dir/host.log" --sound-log "$dir/sound.log" "$@" >"$dir/stdout" 2>"$dir/stderr"
}
level1500=(--seed 1500 --level 1500 --frames 460 --script "$here/../check/replay/level1500.script")
bot=(--seed 2 --bot 2)
pids=()
for copy in a b; do
  run level1500 "$copy" "${level1500[@]}" & pids+=($!)
  run bot "$copy" "${bot[@]}" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
status=0
for name in level1500 bot; do
  for file in shot.png tree.json host.log sound.log stdout stderr; do
    if ! cmp -s "$out/$name/a/$file" "$out/$name/b/$file"; then
      echo "replay.sh: two $name runs with one seed differ in $file" >&2
      status=1
    fi
  done
done
grep -q "the bot continued 2 of 2" "$out/bot/a/stderr" || { echo "replay.sh: the bot did not win its two levels" >&2; status=1; }
[ $status = 0 ] && echo "replay.sh: both pairs of runs replay exactly"
exit $status
