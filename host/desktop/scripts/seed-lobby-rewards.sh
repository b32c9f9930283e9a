#!/usr/bin/env bash
# Gives a store what the lobby's rewards wait on, so the next lobby rounds meet their popups:
# a full piggy bank, an unread mail of MAIL_COINS coins (default 12000), the daily reward due
# and the level chest one win short; the day's rotating sale (if one runs) has opened already.
#   host/desktop/scripts/seed-lobby-rewards.sh DATA_DIR
# The store must exist (a short run made it). The mail's time and the piggy bank's cycle follow
# the game's clock (seconds since the start of 2000 in years of 366 days, local time): CLOCK
# gives it (835272000 for a run with --seed, whose clock starts at 2026-06-01 12:00), else it
# is now. The bank's cycle then has five days left, so the full bank is not a new cycle's
# empty one.
set -euo pipefail
db=$1/settings.sqlite
mail_coins=${MAIL_COINS:-12000}
[ -e "$db" ] || { echo "seed-lobby-rewards.sh: no store at $db" >&2; exit 2; }
read -r year yday hour minute second <<<"$(date '+%Y %j %H %M %S')"
clock=${CLOCK:-$(( (year - 2000) * 31622400 + (10#$yday - 1) * 86400 + 10#$hour * 3600 + 10#$minute * 60 + 10#$second ))}
sqlite3 "$db" "
  insert or replace into settings (key, type, value) values ('piggy_coins', 'int', 65000);
  insert or replace into settings (key, type, value) values ('piggy_endtime', 'double', $((clock + 432000)));
  insert or replace into settings (key, type, value) values ('inbox_mails', 'string', '1*$mail_coins*0*$clock');
  insert or replace into settings (key, type, value) values ('level_chest_level', 'int', 19);
  insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1);
  delete from settings where key in ('daily_time_day', 'daily_time_index');"
