#!/usr/bin/env bash
# Kills the game again and again while the aiming bot plays, always on the same store, and
# checks after every kill what a relaunch would find: a whole database, a current level that
# never goes back, a wallet that is never negative and never jumps (a first launch cut short
# must not look like an old install whose coins get multiplied), and no level paid twice.
# A second store goes through the lobby's rewards: at level 30, with a full piggy bank, an
# unread mail, the daily reward due and the level chest one win short, so every lobby round
# meets their popups (which the bot claims or closes) while it is killed.
#   host/desktop/scripts/crash-consistency.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR defaults to build/default, OUT_DIR to /tmp/crash-consistency; OUT_DIR/data and
# OUT_DIR/rewards-data are the stores, OUT_DIR/runs/K.stderr and K.check what run K printed
# and what its check found.
# Kills are chosen by the number of store writes (--kill-after-writes) or by frame
# (--kill-at-frame), never by time, so every run stops at the same point of its own work.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build/default}
out=${2:-/tmp/crash-consistency}
runner="$build/host/desktop/game_runner"
# What `game_runner --check-store` prints, from a program that does not load SDL's libraries.
checker="$build/host/desktop/game_store_check"
[ -x "$runner" ] && [ -x "$checker" ] || { echo "no runner or store check in $build (build first)" >&2; exit 2; }

# w:N kills right after the run's Nth store write, f:N once frame N has run. A relaunch
# writes its launch count first; the first launch then writes its install keys. A level's
# board writes a few keys while it is played, its win a handful more, the level-complete panel
# a few on its coin and star steps and at the continue (a won level 1 shows the panel around
# frame 1000 and is continued some 330 frames later); from level 5 on the lobby writes more
# before and after each level. How many writes come before a win depends on the level, so the
# list sweeps the write counts through that window at several levels. It starts on a fresh
# store with the first launch, then cuts levels 1 to 4 (board to board), then the lobby
# rounds, with runs long enough in between to win levels.
kills=(
  w:1 w:2 w:3 w:4 w:5 w:6 w:7
  f:0 f:400 w:2 w:3 w:4 w:5 w:6 w:7 w:8 w:9 w:10 w:11 w:12
  f:900 f:1000 f:1100 f:1200 f:1300 f:1400 f:1500 f:1700
  w:4 w:5 w:6 w:7 w:8 w:9 w:10 w:11 w:12 w:14 f:2500
  w:2 w:3 w:4 w:5 w:6 w:7 w:8 w:9 w:10 w:12 f:1000 f:1300
  w:16 f:3000 w:20 f:4500 w:30 f:6000 w:40 f:9000
)
# The rewards store: every run starts in the lobby, where the daily reward opens at once and
# the piggy bank and the chest come after the wins; the writes and frames sweep the launch,
# the claims and the first lobby rounds.
reward_kills=(
  w:2 w:4 w:6 w:8 w:10 w:12 w:14 w:16 w:18 w:20
  f:60 f:120 f:180 f:240 f:300 f:400 f:600 f:900
  w:24 w:28 w:32 w:40 f:1500 f:2500 f:4000 w:60 f:6000
)
# The mail the rewards store holds: a double payment of it passes the largest gain of a run.
mail_coins=12000
# A run the kill did not reach ends here (the bot never stops by itself before it).
frames_limit=12000
# A fresh wallet reads as 5000 coins; no run of the list earns more than a few thousand (wins
# and a chest), far from the hundredfold of an old install's conversion.
fresh_coins=5000
max_run_gain=20000

rm -rf "$out"
mkdir -p "$out/runs"
data="$out/data"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# value_of KEY TEXT sets REPLY to the word after " KEY " in TEXT ("" when there is none). Bash
# alone, without a process per value: the loop checks some sixty runs.
value_of() {
  local pattern=" $1 ([^[:space:]]*)"
  REPLY=""
  if [[ " $2" =~ $pattern ]]; then REPLY=${BASH_REMATCH[1]}; fi
}

start=$EPOCHREALTIME
killed=0
check=""
run=0
# kill_runs DATA KILL... plays on the store DATA, killed at each KILL in turn, and checks the
# store after each.
kill_runs() {
  local data=$1 kill flag where status level coins base
  shift
  local level_before=0  # a store without "levelId" counts as before level 1
  local coins_before=none
  [ ! -e "$data/settings.sqlite" ] || {
    check=$("$checker" "$data")
    value_of levelId "$check"; level_before=$REPLY
    value_of goldCount "$check"; coins_before=$REPLY
  }
  for kill in "$@"; do
    run=$((run + 1))
    case $kill in
      w:*) flag=(--kill-after-writes "${kill#w:}") ;;
      f:*) flag=(--kill-at-frame "${kill#f:}") ;;
    esac
    err="$out/runs/$run.stderr"
    # The subshell waits for the runner, so its "Killed" report goes to /dev/null, not the terminal.
    ( "$runner" --headless --skip-drawing --bot 1000 --frames "$frames_limit" --data-dir "$data" "${flag[@]}" \
      2>"$err" || true ) 2>/dev/null
    if grep -q "^game_runner: killed " "$err"; then killed=$((killed + 1)); fi

    status=0
    check=$("$checker" "$data" 2>>"$out/runs/$run.check") || status=$?
    echo "$check" >>"$out/runs/$run.check"
    where="run $run ($kill)"
    [ "$status" -eq 0 ] || fail "$where: the store is damaged: $check"
    value_of levelId "$check"
    level=$REPLY
    value_of goldCount "$check"
    coins=$REPLY
    case $level in
      none) [ "$level_before" -eq 0 ] || fail "$where: \"levelId\" is gone (it was $level_before)" ;;
      ''|*[!0-9]*) fail "$where: no level in: $check" ;;
      *) [ "$level" -ge "$level_before" ] || fail "$where: \"levelId\" went back from $level_before to $level"
         level_before=$level ;;
    esac
    case $coins in
      none) [ "$coins_before" = none ] || fail "$where: \"goldCount\" is gone (it was $coins_before)" ;;
      -*) fail "$where: \"goldCount\" is negative: $coins" ;;
      ''|*[!0-9]*) fail "$where: no coins in: $check" ;;
      *) base=$coins_before
         [ "$base" != none ] || base=$fresh_coins
         [ "$coins" -le $((base + max_run_gain)) ] || fail "$where: \"goldCount\" jumped from $base to $coins"
         coins_before=$coins ;;
    esac
  done
}

kill_runs "$data" "${kills[@]}"
first_check=$check
first_runs=$run

# The rewards store, made by a short run at level 30 and then given what the lobby's rewards
# wait on.
rewards="$out/rewards-data"
"$runner" --headless --level 30 --frames 5 --data-dir "$rewards" 2>"$out/rewards-seed.err"
MAIL_COINS=$mail_coins bash "$here/seed-lobby-rewards.sh" "$rewards"
kill_runs "$rewards" "${reward_kills[@]}"
elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')

# The game logs each paid win once; a level paid again after a relaunch shows twice on its
# store.
paid_wins() {
  local k
  for ((k = $1; k <= $2; k++)); do cat "$out/runs/$k.stderr"; done | sed -n 's/^game: level \([0-9]*\) win paid.*/\1/p' | sort -n
}
paid=$(paid_wins 1 "$first_runs")
reward_paid=$(paid_wins $((first_runs + 1)) "$run")
twice=$(uniq -d <<<"$paid" | tr '\n' ' ')
[ -z "$twice" ] || fail "levels paid more than once: $twice"
twice=$(uniq -d <<<"$reward_paid" | tr '\n' ' ')
[ -z "$twice" ] || fail "levels paid more than once on the rewards store: $twice"

[ "$killed" -ge 60 ] || fail "only $killed runs were killed (the lists ask for $((${#kills[@]} + ${#reward_kills[@]})))"
value_of levelId "$first_check"
final_level=$REPLY
value_of goldCount "$first_check"
printf 'kills %d, %s s, final levelId %s, goldCount %s, paid wins %d\n' "$killed" "$elapsed" \
  "$final_level" "$REPLY" "$(grep -c . <<<"$paid" || true)"
value_of levelId "$check"
final_level=$REPLY
value_of goldCount "$check"
printf 'rewards store: final levelId %s, goldCount %s, paid wins %d\n' "$final_level" "$REPLY" \
  "$(grep -c . <<<"$reward_paid" || true)"
[ "$failures" -eq 0 ]
