# Sourced by the scripts that play one run per answer of the runner's store or video host side
# by side (store-purchase.sh, piggy-purchase.sh, passes-purchase.sh, free-coins-video.sh) and
# then compare what each stored. The sourcing script defines play CASE ANSWER and sets
# `checker` to its own name.
#   playCases CASE:ANSWER...  plays every case at once and waits for all of them
#   fail MESSAGE              reports a failed check; `status` ends as 1
#   expect FILE TEXT          fails unless FILE holds exactly TEXT
#   expectPurchaseAnswers PREFIX PRODUCT BEFORE PAID
#                             the store-answer cases PREFIX{complete,decline,pending} (each with
#                             before.state, bought.state, relaunch.state and buy.log): all start
#                             at BEFORE, the completed one holds PAID after the purchase and after
#                             its relaunch and reports one payment of PRODUCT, the declined and
#                             the pending ones saw the request and still hold BEFORE
status=0
playCases() {
  local pids=() entry
  for entry in "$@"; do
    play "${entry%%:*}" "${entry#*:}" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
}
fail() { echo "$checker: $*" >&2; status=1; }
expect() {
  [ "$(cat "$1")" = "$2" ] || fail "$1 reads '$(tr '\n' ' ' <"$1")', expected '$(echo "$2" | tr '\n' ' ')'"
}
expectPurchaseAnswers() {
  local prefix=$1 product=$2 before=$3 paid=$4 case
  for case in complete decline pending; do expect "${prefix}$case/before.state" "$before"; done
  expect "${prefix}complete/bought.state" "$paid"
  expect "${prefix}complete/relaunch.state" "$paid"
  [ "$(grep -c "store: product $product paid" "${prefix}complete/buy.log")" = 1 ] ||
    fail "${prefix}complete: the store did not report one payment of product $product"
  grep -q "store: product $product declined" "${prefix}decline/buy.log" ||
    fail "${prefix}decline: the declining store did not see the purchase request"
  grep -q "store: product $product left pending" "${prefix}pending/buy.log" ||
    fail "${prefix}pending: the pending store did not see the purchase request"
  for case in decline pending; do
    expect "${prefix}$case/bought.state" "$before"
    expect "${prefix}$case/relaunch.state" "$before"
  done
}
