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
