#!/usr/bin/env bash
# Kills the game again and again while the aiming bot plays, always on the same store, and
# checks after every kill what a relaunch would find: a whole database, a current level that
# never goes back, a wallet that is never negative and never jumps (a first launch cut short
# must not look like an old install whose coins get multiplied), and no level paid twice.
# A second store goes through the lobby's rewards: at level 30, with a full piggy bank, an
# unread mail, the daily reward due and the level chest one win short, so every lobby round
# meets their popups (which the bot claims or closes) while it is killed. A third store goes
# through the season passes' claims: at level 70 in a running month and farm season, both VIP
# tracks bought, with four monthly slots of each track and the farm pass's six stages waiting,
# so the bot opens each pass from its lobby icon and claims while it is killed; after every
# kill each kind of goods the passes pay must have grown since the seed by at least what the
# claimed marks pay (no mark without its goods) and by no more (a claim paid twice), coins
# give or take the bot's level wins.
#   host/desktop/scripts/crash-consistency.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR defaults to build/default, OUT_DIR to /tmp/crash-consistency; OUT_DIR/data,
# OUT_DIR/rewards-data and OUT_DIR/passes-data are the stores, OUT_DIR/runs/K.stderr and
# K.check what run K printed and what its check found.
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
# The passes store: three rounds, each on the claims seeded afresh (the checks count from each
# seed). The first launch after a seed writes some thirty times before the bot opens the
# monthly pass; a relaunch four, and then a claim comes every three writes or so (its mark and
# goods in one, the icon and the list after), the farm pass's one claim after the monthly
# pass's eight. So the first round lets the launch settle, then kills each relaunch a write or
# a few after its first claim, walking through the claims; the second kills by frame through
# the claims' reward lists (a claim about every 180 frames from frame 210), the panels'
# closing and the level after; the third lets levels be won, so the monthly pass reaches its
# next slot (20000 coins on the VIP track) and the farm pass its next stage.
pass_write_kills=(w:30 w:4 w:5 w:6 w:5 w:6 w:7 w:6 w:7 w:8 w:9 w:10 w:12 w:14 w:17 w:20)
pass_frame_kills=(f:150 f:230 f:260 f:300 f:400 f:500 f:600 f:800 f:1000 f:1200 f:1500 f:1800 f:2100 f:3000)
pass_win_kills=(f:5000 w:70 f:9000 w:90 f:12000)
# What one won level pays at most around level 70 (the level's reward with the month's coin
# bonus and the board's coins): the coins a claim did not pay may grow by that much a win.
win_coins=900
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
# Set to 1 while the passes store is played: its checks also read the passes' line.
passes=0
check_args=()
# value_of KEY TEXT sets REPLY to the word after " KEY " in TEXT ("" when there is none). Bash
# alone, without a process per value: the loop checks some sixty runs.
value_of() {
  local pattern=" $1 ([^[:space:]]*)"
  REPLY=""
  if [[ " $2" =~ $pattern ]]; then REPLY=${BASH_REMATCH[1]}; fi
}

# pass_ledger TEXT fills pass_paid[K] and pass_held[K] from the "passes" line of the store check TEXT
# (what the claimed marks paid of item K, and the count held); false when it has none.
declare -A pass_paid pass_held pass_paid_seed pass_held_seed pass_paid_last pass_held_last
pass_ledger() {
  local words i
  pass_paid=() pass_held=()
  [[ $1 == *$'\n'"passes "[0-9]* ]] || return 1
  read -ra words <<<"${1#*$'\n'passes }"
  for ((i = 0; i + 2 < ${#words[@]}; i += 3)); do
    pass_paid[${words[i]}]=${words[i + 1]}
    pass_held[${words[i]}]=${words[i + 2]}
  done
}
# seed_ledger copies the last ledger read as the seed's and the last run's.
seed_ledger() {
  local k
  pass_paid_seed=() pass_held_seed=() pass_paid_last=() pass_held_last=()
  for k in "${!pass_paid[@]}"; do
    pass_paid_seed[$k]=${pass_paid[$k]} pass_held_seed[$k]=${pass_held[$k]}
    pass_paid_last[$k]=${pass_paid[$k]} pass_held_last[$k]=${pass_held[$k]}
  done
}
# check_ledger WHERE WINS_SINCE_SEED WINS_OF_RUN: every kind grew since the seed by what the
# claimed marks paid (coins by up to win_coins more a win), and the coins of this run alike.
check_ledger() {
  local where=$1 k gain owed slack
  for k in "${!pass_paid_seed[@]}"; do
    gain=$((pass_held[$k] - pass_held_seed[$k]))
    owed=$((pass_paid[$k] - pass_paid_seed[$k]))
    slack=0
    [ "$k" != 14 ] || slack=$(($2 * win_coins))
    [ "$gain" -ge "$owed" ] || fail "$where: item $k: the claimed marks paid $owed since the seed, the goods grew by $gain"
    [ "$gain" -le $((owed + slack)) ] ||
      fail "$where: item $k grew by $gain since the seed, the claimed marks paid $owed (and the wins at most $slack)"
  done
  gain=$((pass_held[14] - pass_held_last[14]))
  owed=$((pass_paid[14] - pass_paid_last[14]))
  [ "$gain" -le $((owed + $3 * win_coins)) ] ||
    fail "$where: the coins grew by $gain in one run, its claims paid $owed (and its wins at most $(($3 * win_coins)))"
  pass_paid_last=() pass_held_last=()
  for k in "${!pass_paid[@]}"; do
    pass_paid_last[$k]=${pass_paid[$k]} pass_held_last[$k]=${pass_held[$k]}
  done
}

start=$EPOCHREALTIME
killed=0
check=""
run=0
# kill_runs DATA KILL... plays on the store DATA, killed at each KILL in turn, and checks the
# store after each.
kill_runs() {
  local data=$1 kill flag where status level coins base pass_coins level_seed=0
  shift
  local level_before=0  # a store without "levelId" counts as before level 1
  local coins_before=none
  [ ! -e "$data/settings.sqlite" ] || {
    check=$("$checker" "$data" "${check_args[@]}")
    value_of levelId "$check"; level_before=$REPLY
    value_of goldCount "$check"; coins_before=$REPLY
  }
  if [ "$passes" = 1 ]; then
    pass_ledger "$check" || fail "the passes store's seed has no passes line: $check"
    seed_ledger
    level_seed=$level_before
  fi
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
    check=$("$checker" "$data" "${check_args[@]}" 2>>"$out/runs/$run.check") || status=$?
    echo "$check" >>"$out/runs/$run.check"
    where="run $run ($kill)"
    [ "$status" -eq 0 ] || fail "$where: the store is damaged: $check"
    value_of levelId "$check"
    level=$REPLY
    value_of goldCount "$check"
    coins=$REPLY
    # What the passes' claims paid in coins this run may come on top of the wins.
    pass_coins=0
    if [ "$passes" = 1 ] && [ "$status" -eq 0 ]; then
      if pass_ledger "$check"; then
        pass_coins=$((pass_paid[14] - pass_paid_last[14]))
        # A level is won at most once a run, and the win paid before the kill may not have
        # raised the level yet.
        check_ledger "$where" $((${level:-0} - level_seed + 1)) $((${level:-0} - level_before + 1))
      else
        fail "$where: no passes line in: $check"
      fi
    fi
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
         [ "$coins" -le $((base + max_run_gain + pass_coins)) ] || fail "$where: \"goldCount\" jumped from $base to $coins"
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
reward_runs=$run
reward_check=$check

# The passes store, made by a short run at level 70, given the claims anew before each round.
pass_data="$out/passes-data"
"$runner" --headless --level 70 --frames 5 --data-dir "$pass_data" 2>"$out/passes-seed.err"
passes=1
check_args=(passes)
for round in pass_write_kills pass_frame_kills pass_win_kills; do
  bash "$here/seed-passes.sh" "$pass_data"
  declare -n round_kills=$round
  kill_runs "$pass_data" "${round_kills[@]}"
done
passes=0
check_args=()
pass_check=$check
elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')

# The game logs each paid win once; a level paid again after a relaunch shows twice on its
# store.
paid_wins() {
  local k
  for ((k = $1; k <= $2; k++)); do cat "$out/runs/$k.stderr"; done | sed -n 's/^game: level \([0-9]*\) win paid.*/\1/p' | sort -n
}
paid=$(paid_wins 1 "$first_runs")
reward_paid=$(paid_wins $((first_runs + 1)) "$reward_runs")
pass_paid_wins=$(paid_wins $((reward_runs + 1)) "$run")
twice=$(uniq -d <<<"$paid" | tr '\n' ' ')
[ -z "$twice" ] || fail "levels paid more than once: $twice"
twice=$(uniq -d <<<"$reward_paid" | tr '\n' ' ')
[ -z "$twice" ] || fail "levels paid more than once on the rewards store: $twice"
twice=$(uniq -d <<<"$pass_paid_wins" | tr '\n' ' ')
[ -z "$twice" ] || fail "levels paid more than once on the passes store: $twice"

asked=$((${#kills[@]} + ${#reward_kills[@]} + ${#pass_write_kills[@]} + ${#pass_frame_kills[@]} + ${#pass_win_kills[@]}))
[ "$killed" -ge 85 ] || fail "only $killed runs were killed (the lists ask for $asked)"
value_of levelId "$first_check"
final_level=$REPLY
value_of goldCount "$first_check"
printf 'kills %d, %s s, final levelId %s, goldCount %s, paid wins %d\n' "$killed" "$elapsed" \
  "$final_level" "$REPLY" "$(grep -c . <<<"$paid" || true)"
value_of levelId "$reward_check"
final_level=$REPLY
value_of goldCount "$reward_check"
printf 'rewards store: final levelId %s, goldCount %s, paid wins %d\n' "$final_level" "$REPLY" \
  "$(grep -c . <<<"$reward_paid" || true)"
value_of levelId "$pass_check"
final_level=$REPLY
value_of goldCount "$pass_check"
printf 'passes store: final levelId %s, goldCount %s, paid wins %d, %s\n' "$final_level" "$REPLY" \
  "$(grep -c . <<<"$pass_paid_wins" || true)" "${pass_check#*$'\n'}"
[ "$failures" -eq 0 ]
