# Sourced by the tours (rewards-tour.sh, passes-tour.sh), which define `out`, `run` and `fail`.
#   replayShots BASE SCRIPT FRAMES:NAME...
# Each picture is the same seeded launch from a copy of the store BASE, playing SCRIPT and
# stopped at its frame, so the pictures replay one run: OUT/NAME.png and what it printed in
# OUT/NAME.log. A picture that asked for one the runtime tree lacks fails the tour.
replayShots() {
  local base=$1 script=$2 shot frames name
  shift 2
  for shot in "$@"; do
    frames=${shot%%:*}
    name=${shot#*:}
    rm -rf "$out/shot-data"
    cp -r "$base" "$out/shot-data"
    run --data-dir "$out/shot-data" --frames "$frames" --script "$script" --screenshot "$out/$name.png" \
      >"$out/$name.log" 2>&1
    if grep "asset picture .*: missing" "$out/$name.log"; then
      fail "$name asked for pictures the runtime tree does not have"
    fi
  done
  rm -rf "$out/shot-data"
}

#   winStripShots FROM WON
# A new launch from a copy of the store FROM, kept as WON: the bot plays the lobby's level and
# wins it (its pictures in OUT/bot, its output in OUT/bot.log). Then OUT/win_strip*.png, each a
# replay of the bot's run from FROM stopped once the event strips of the level-complete panel
# have run: at the tour's size, 450x800, tall (720x1440), in German and in Japanese. A picture
# that lacks pictures or has a text too long for its box fails the tour.
winStripShots() {
  local from=$1 won=$2 shown
  cp -r "$from" "$won"
  run --data-dir "$won" --bot 1 --bot-screens "$out/bot" >"$out/bot.log" 2>&1 || fail "the bot did not win its level"
  shown=$(sed -n 's/.*the level-complete panel shows at frame \([0-9]*\).*/\1/p' "$out/bot.log")
  [ -n "$shown" ] || fail "the bot's won level showed no level-complete panel"
  # The strips open with the panel's first star and their bars have run before the bot goes on.
  stripShot() {
    local name=$1
    shift
    rm -rf "$out/shot-data"
    cp -r "$from" "$out/shot-data"
    "$@" --data-dir "$out/shot-data" --bot 1 --frames $((shown + 320)) --screenshot "$out/$name.png" >"$out/$name.log" 2>&1
    if grep -E "asset picture .*: missing|too long" "$out/$name.log"; then fail "$name: missing pictures or texts too long"; fi
  }
  stripShot win_strip run
  SIZE=450x800 stripShot win_strip_450x800 run
  SIZE=720x1440 stripShot win_strip_tall run
  stripShot win_strip_de run --language 2
  stripShot win_strip_ja run --language 7
  rm -rf "$out/shot-data"
}
