#!/usr/bin/env bash
# Gives a store the season passes' claims waiting, so the next lobby rounds meet them: the
# month's pass with 45 levels counted (slots 0 to 3 reached, nothing claimed) and its VIP track
# bought, and the farm pass's first season with its VIP track bought and nothing claimed (at
# level 70 its six stages are open: three free and six VIP rewards). Today's daily reward is
# marked claimed, the map's quest given a target no run reaches before its end two days on
# (the longest a quest runs) and the pass's guide seen, so besides the passes only the level
# wins pay.
#   host/desktop/scripts/seed-passes.sh DATA_DIR
# The store must exist (a short run at level 70 made it). The month and the day follow the
# game's clock (seconds since the start of 2000 in years of 366 days, local time): CLOCK gives
# it (835272000 for a run with --seed), else it is now; MONTH gives the month (1..12, default
# this month's).
set -euo pipefail
db=$1/settings.sqlite
[ -e "$db" ] || { echo "seed-passes.sh: no store at $db" >&2; exit 2; }
read -r year yday hour minute second month <<<"$(date '+%Y %j %H %M %S %m')"
clock=${CLOCK:-$(( (year - 2000) * 31622400 + (10#$yday - 1) * 86400 + 10#$hour * 3600 + 10#$minute * 60 + 10#$second ))}
month=${MONTH:-$((10#$month))}
sqlite3 "$db" "
  insert or replace into settings (key, type, value) values ('monthly_index', 'int', $month);
  insert or replace into settings (key, type, value) values ('monthly_finished_level', 'int', 45);
  insert or replace into settings (key, type, value) values ('monthly_vip', 'int', 1);
  insert or replace into settings (key, type, value) values ('monthly_guide', 'int', 2);
  insert or replace into settings (key, type, value) values ('monthly_collected', 'string', '');
  insert or replace into settings (key, type, value) values ('monthly_collected_vip', 'string', '');
  insert or replace into settings (key, type, value) values ('flower_show_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('flower_vip0', 'int', 1);
  insert or replace into settings (key, type, value) values ('flower_collect_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('flower_vcollect_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('flower_reset', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_day', 'int', $((10#$yday - 1)));
  insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
  insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((clock / 86400)));
  insert or replace into settings (key, type, value) values ('quest_type', 'int', 0);
  insert or replace into settings (key, type, value) values ('quest_end_time', 'int', $((clock + 172000)));
  insert or replace into settings (key, type, value) values ('quest_finish_count', 'int', 1000000);
  insert or replace into settings (key, type, value) values ('quest_current_count', 'int', 0);
  insert or replace into settings (key, type, value) values ('quest_next_finish_count', 'int', 0);"
# The jigsaw event, which the lobby starts at level 70, has shown its guide: the bot taps guide
# steps, and the guide's step on the throw button would throw dice whose rewards no claim pays.
sqlite3 "$db" "insert or replace into settings (key, type, value) values ('jigsaw_config', 'string', '0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*3');"
