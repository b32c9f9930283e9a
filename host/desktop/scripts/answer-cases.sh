# Sourced by the scripts that play one run per answer of the runner's store or video host side
# by side (store-purchase.sh, piggy-purchase.sh, passes-purchase.sh, free-coins-video.sh) and
# then compare what each stored. The sourcing script defines play CASE ANSWER and sets
# `checker` to its own name.
#   playCases CASE:ANSWER...  plays every case at once and waits for all of them
#   fail MESSAGE              reports a failed check; `status` ends as 1
#   expect FILE TEXT          fails unless FILE holds exactly TEXT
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
