#!/usr/bin/env bash
# Takes one of the game's screens headless at 720 x 1280 for people to look at, as a player
# reaches it, and fails when the run asked for a picture the runtime tree does not have.
#   host/desktop/scripts/screens.sh RUNNER OUT_DIR NAME [WxH]
# WxH (default 720x1280) takes the screen at another size: the files are then NAME_WxH.png and
# NAME_WxH.log, so the sizes of one screen sit side by side. Every run is seeded (SEED, default
# 1), so a screen comes out the same each time it is taken. GAME_LANGUAGE=N (0..29,
# docs/tables.md) takes it in that language: every run gets --language N and the files are
# NAME_langN.png (NAME_langN_WxH.png); the run then also fails when the store no longer holds
# that language, when a text is too long for its box or when a font is missing.
# NAME: video_offer video_offer_reward (the video x2 offer)
#       magical_sale_icon magical_sale_stage magical_sale_celebration magical_sale_done
#       magical_sale_complete (the magical sale)
#       shell_tickets (the shell tower: a won level's ticket strip, SHELL_TICKETS waiting before)
#       both_strips (a won level with the shell tower's and the property board's strips, both40)
#       three_strips (a won level with the tower's, the board's and the jigsaw's strips, all40)
#       jigsaw_icon, jigsaw_panel, jigsaw_rolling, jigsaw_settled, jigsaw_piece, jigsaw_milestone,
#       jigsaw_shop, jigsaw_guide, jigsaw_guide_throw, jigsaw_tip (the jigsaw event's lobby
#       icon, its layer, its die mid-roll and settled with the reward's popup, a piece flown
#       into the picture after its reward is claimed, the fifth piece's reward, the dice shop
#       opened from the layer, the guide's steps on the icon and on the throw button, the last
#       chest's tip)
#       dream_board, dream_nodice, dream_walk, dream_landed, dream_bonus (the dream board's layer
#       with dice and with none, its first throw mid-walk and landed, the bonus-dice popup)
#       dream_guide, dream_tips, dream_meter_tip (the dream board's first-visit welcome, the
#       tips after the first throw, the meter tip)
#       dream_map, dream_map_guide, dream_map_change, dream_prize, dream_milestone, dream_complete (the dream
#       board's map, a board opening on it, the all-boards prize counted up, the milestone and
#       the board-complete popups)
#       tower_icon, tower_start, tower_refill, tower_climb, tower_caught, tower_top (the shell
#       tower's lobby icon and its views)
#       tower_quit, tower_leave, tower_giveup, tower_collect (the shell tower's dialogs: stop
#       climbing from floor 9 and from floor 0, give up while caught, collect at the top)
#       first_launch level1_aim level_won level_lost out_of_shots leave_confirm lobby30
#       lobby_quest_tip lobby_chest_tip quest_progress quest_reward settings language_picker
#       level_start coin_store lives_refill level1500 level2101 skeleton_poses
#       free_coins_icon free_coins free_coins_novideo free_coins_reward free_coins_countdown
#       daily_reward daily_reward_claimed mailbox mailbox_claimed chest_open piggy_panel piggy_help
#       piggy_payout piggy_deposit piggy_deposit_first mailbox_empty mailbox_1 mailbox_5
#       reward_list_3 reward_list_9 monthly_icon monthly_pass monthly_vip_offer monthly_complete
#       villa_room villa_room2 villa_panel villa_purchase (the villa room, docs/running.md)
#       villa_pet villa_pet_edge villa_overview_1 villa_overview_2 villa_locked villa_overview_3 villa_unlock
#       villa_guide_1 villa_guide_2 villa_guide_3 (villa_locked: the notice after a tap on a
#       locked room) build_mode build_select build_flight build_style build_not_enough build_reward
#       build_collect; wonder_icon wonder_panel wonder_taken wonder_advanced wonder_paid
#       wonder_complete (wonder deals: the lobby icon, its panel, a free deal taken, the row moved
#       on, the row at a paid deal, the popup of that deal bought through the host);
#       flower_icon flower_choice flower_panel flower_choice_four flower_complete (the flower
#       sale: its lobby icon, the panel with the choice popup of a new run, the panel with its
#       choices made, bundle 2's four-option popup, the popup of bundle 2 bought);
#       wheel_icon wheel_panel wheel_bought wheel_spinning wheel_result wheel_elite wheel_leave
#       jigsaw_shop jigsaw_help jigsaw_reward jigsaw_convert jigsaw_complete (the jigsaw event's
#       popups over the lobby: its dice shop, help, a piece's reward, convert and pack 3 bought);
#       jigsaw_help_open jigsaw_last_die (the help from the event's button, and the shop that
#       opens by itself after the last die's reward is claimed);
#       four_strips (a won level with the dream board's, the tower's, the board's and the
#       jigsaw's strips, all40 and the dream board's keys)
#       journey_shop_coins journey_shop_dice journey_coins_bought journey_dice_bought
#       journey_shop_complete (the board journey's shops, its largest packs' popups, the notice)
#       dream_icon dream_shop dream_help dream_pack_bought (the dream board: its lobby icon, and
#       over the lobby its dice shop, help page and the popup of its largest pack bought);
#       wheel_confirm wheel_help (the treasure wheel: the lobby icon, its panel, a spin, its result,
#       the elite mark, the leave offer, the close confirmation and the help).
#       journey_lobby (the lobby with the board journey running, journey40's store).
#       journey_icon journey_map journey_rolling journey_landed journey_tasks journey_boost
#       journey_landmark (the board journey: its lobby icon, the map it opens, the die thrown with
#       the traveller mid-move and landed, the task list, the map with extra coins running and
#       with the landmark built under the traveller); journey_building journey_building_done
#       journey_chest journey_reward journey_restart journey_task_expired journey_help
#       journey_build_help (its panels over the map in the state that shows them);
#       journey_strip (a won level's column with the journey's strip).
#       language_picker is the picker opened from the settings panel in the lobby, level_start
#       the lobby's level-start popup of level 30.
#       Writes OUT_DIR/NAME.png (and OUT_DIR/NAME.log, what the run printed); quest_progress is
#       the lobby at level 30 as a won level's seven quest bubbles count into the quest card and
#       quest_reward the popup of a completed quest over it; level_won also writes
#       level_won_opening.png, the panel under its win burst, and
#       skeleton_poses writes one skeleton at three times of one animation, NAME_<frame>.png;
#       the free_coins screens are the lobby of level 31 with the runner's videos: its icon, the
#       panel with four views (none: no video can be shown), the reward popup of a watched
#       video and the panel with all four used, counting down to the next; daily_reward is the
#       daily reward as it arrives at launch (daily_reward_claimed: 5.7 s after its claim, the
#       rewards flying and the close button up), mailbox the mailbox opened from the settings
#       panel with an unread mail of 12000 coins (mailbox_claimed: the mail claimed, its coins
#       flying) and chest_open the level chest opened from its full icon; these start from a
#       store whose first lobby visit is over and is given what the rewards wait on
#       (scripts/seed-lobby-rewards.sh), and all but the daily_reward screens from a day whose
#       daily reward is claimed; the piggy screens are the lobby of level 30 with PIGGY_COINS
#       (default 52000) in the bank (set with sqlite3 once its cycle runs): the panel opened from
#       the icon, its help page, the payout panel of a purchase the runner's store completes, and
#       the deposit popup of a won level over the board, later deposits counting (piggy_deposit) and the first waiting
#       on its tap over the introduction (piggy_deposit_first); mailbox_empty, mailbox_1 and
#       mailbox_5 are the mailbox's gallery scenes over the lobby of level 30 (no mail, one, five);
#       reward_list_3 and reward_list_9 the season passes' reward list over that lobby with 3
#       and 9 kinds, open with its icons about to fly (REWARD_LIST_FRAMES, default 50, takes it
#       later: 90 shows them on their way).
#       The farm pass screens (farm_lobby farm_pass farm_pass_vip farm_pass_claimed farm_vip_offer
#       farm_vip_bought farm_season_end) start from level FARM_LEVEL (default 45, four stages
#       into season 0) with its quest guide seen and today's daily reward claimed: the lobby with
#       the pass's icon, the pass opened from it (farm_pass_vip: with the VIP track bought), the
#       pass after its claim button, the VIP offer from the pass's VIP button, the notice of a
#       purchase the runner's store completes from the offer, and, at level 201, the season-end
#       popup the lobby shows on arrival from a left level (a gallery scene of that lobby).
#       The rotating sale's screens (the shop: sale_panel_0 .. sale_panel_4, sale_complete_0 ..
#       sale_complete_4, sales_icon) start from level 20 with the lobby's guides and today's
#       daily reward seen and no sale run yet, the other kinds shown once so the next lobby
#       starts kind K: its panel opened by itself on arrival, the purchase-complete popup once the
#       runner's store completes the panel's buy, and the lobby's sales icon after the panel closed.
set -euo pipefail
runner=$1
out=$2
name=$3
size=${4:-720x1280}
here=$(cd "$(dirname "$0")" && pwd)
scripts="$here/../check/screens"
language=${GAME_LANGUAGE:-}
shot=$name
languageFlag=()
if [ -n "$language" ]; then
  shot="${shot}_lang$language"
  languageFlag=(--language "$language")
fi
# TALL_SCREEN=1 runs it as a tall screen (the host answers 1 for value 1; take it at 720x1440):
# the files are then NAME_tall_WxH.png.
tallFlag=()
if [ -n "${TALL_SCREEN:-}" ]; then
  shot="${shot}_tall"
  tallFlag=(--host-values 1=1)
fi
[ "$size" = 720x1280 ] || shot="${shot}_$size"
data="$out/$shot-data"
rm -rf "$data"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
run() {
  "$runner" --headless --size "$size" --seed "${SEED:-1}" --data-dir "$data" ${languageFlag[@]+"${languageFlag[@]}"} \
    ${tallFlag[@]+"${tallFlag[@]}"} "$@" \
    >>"$out/$shot.log" 2>&1
}
: >"$out/$shot.log"
# A store whose current level is 30, for the lobby screens (the lobby opens past level 4).
seed30() { run --level 30 --frames 5; }
seed31() { run --level 31 --frames 5; }
# The lobby's first visit seen: its guides, and (the shop) the day's rotating sale, whose panel
# opened by itself then, so only its icon shows.
guideSeen() {
  run --frames 200 --script "$scripts/lobby.script"
  sqlite3 "$data/settings.sqlite" "insert or replace into settings (key, type, value) values ('sales_canshow', 'int', 1)"
}
# The seeded runs' clock starts at 2026-06-01 12:00 (in the game's clock, whose years have 366
# days): the rewards are seeded for it, and its day's daily reward is marked claimed.
seededClock=835272000
rewardsSeeded() { CLOCK=$seededClock bash "$here/seed-lobby-rewards.sh" "$data"; }
# The timed sales' last runs ended a minute ago, so their rest keeps the lobby's scheduler from
# starting one that the store did not ask for, whose icon would move the others in the column. A
# store that wants one of them running writes that sale's end after this.
restTimedSales() {
  local key keys=""
  # The shell tower's run rests with the sales (its icon stands in their column), and the
  # property board, the jigsaw event, the dream board and the board journey with it, which
  # would start in the tower's place.
  for key in magical_sale_endtime wonder_deals_endtime flower_sale_endtime treasure_wheel_endtime treasure_express_endtime shell_endTime monopoly_endTime jigsaw_endtime dream_endTime asiajourney_endtime; do
    keys+="insert or replace into settings (key, type, value) values ('$key', 'double', $((seededClock - 60)));"
  done
  sqlite3 "$data/settings.sqlite" "$keys"
}
dailySeen() {
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
    insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
    insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((seededClock / 86400)));"
}
lobbyRewards() { seed30; guideSeen; rewardsSeeded; }
# The rotating sale (shop): level 20, the lobby's guides and today's daily reward seen, no sale
# run yet and every kind but $1 shown once, so the next lobby starts a sale of kind $1.
saleDue() {
  run --level 20 --frames 5; guideSeen; dailySeen
  local kinds="" kind
  for kind in 0 1 2 3 4; do
    [ "$kind" = "$1" ] || kinds="$kinds insert into settings (key, type, value) values ('sales_show_times$kind', 'int', 1);"
  done
  sqlite3 "$data/settings.sqlite" "delete from settings where key like 'sales\_%' escape '\\'; $kinds"
}
# Level 30 with its quest guide seen, the piggy bank's cycle running, holding PIGGY_COINS, and
# today's daily reward claimed (day 151 of the seeded runs' year, 1 June), so that the icon is
# what the lobby shows.
piggy30() {
  seed30; guideSeen; dailySeen
  sqlite3 "$data/settings.sqlite" "update settings set value = ${PIGGY_COINS:-52000} where key = 'piggy_coins'"
}
# The video x2 offer (shop): level 60 with the lobby's guides and today's daily reward seen, the
# piggy bank's opening popup shown, and the offer asked twelve times already.
videoOffer60() {
  run --level 60 --frames 5; guideSeen; dailySeen
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('piggy_show', 'int', 4);
    insert or replace into settings (key, type, value) values ('watchx2', 'int', 12);"
}
# The magical sale: level 40 with the lobby's guides and today's daily reward seen, the piggy
# bank's opening popup shown, the sale's run ending a day ahead and its slots MAGICAL_SLOTS.
magicalSale40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('piggy_show', 'int', 4);
    insert or replace into settings (key, type, value) values ('magical_sale_endtime', 'double', $((seededClock + 86400)));
    insert or replace into settings (key, type, value) values ('magical_sale_config', 'string', '$MAGICAL_SLOTS');"
}
# wonder deals: level 40 with its guides seen and today's daily reward claimed, a run of the
# deals ending 30 hours after the seeded clock, and the row at deal WONDER_DEAL (default 0).
wonder40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('wonder_deals_endtime', 'double', $((seededClock + 108000)));
    insert or replace into settings (key, type, value) values ('wonderdeals_config', 'string', '${WONDER_DEAL:-0}*0*0');"
}
# The flower sale: level 40 with its guides seen and today's daily reward claimed, a run of the
# sale with FLOWER_LEFT seconds left (default 20 hours: nothing due on arrival) and its entries
# FLOWER_CONFIG (default: a new run, nothing chosen).
flower40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('flower_sale_endtime', 'double', $((seededClock + ${FLOWER_LEFT:-72000})));
    insert or replace into settings (key, type, value) values ('flower_sale_config', 'string', '${FLOWER_CONFIG:--1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*4}');"
}
# The treasure wheel: level 40 with its guides seen and today's daily reward claimed, a run of
# the wheel ending 20 hours after the seeded clock, its panel already opened by itself once,
# WHEEL_OWED spins owed (default 0), WHEEL_BOUGHT purchases made (default WHEEL_OWED) and the
# elite flags WHEEL_ELITE (default none).
wheel40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('piggy_show', 'int', 4);
    insert or replace into settings (key, type, value) values ('treasure_wheel_endtime', 'double', $((seededClock + 72000)));
    insert or replace into settings (key, type, value) values ('treasure_wheel_canshow', 'int', 1);
    insert or replace into settings (key, type, value) values ('treasure_wheel_bought', 'int', ${WHEEL_OWED:-0});
    insert or replace into settings (key, type, value) values ('treasure_wheel_bought_times', 'int', ${WHEEL_BOUGHT:-${WHEEL_OWED:-0}});
    insert or replace into settings (key, type, value) values ('treasure_wheel_elite', 'string', '${WHEEL_ELITE:-}');"
}
# The treasure wheel: the taps on a tall screen, where the lobby's icons and the panel stand higher.
wheelScript() { echo "$scripts/wheel_$1${TALL_SCREEN:+_tall}.script"; }
# treasure express: level 40 with the lobby's guides, its own guide and today's daily reward
# seen, a run ending 12 hours after the seeded clock and the stored state EXPRESS_CONFIG
# (default: 25 tickets, the free refresh, the cursor on cell 8, an empty train, run 1).
express40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('te_guide', 'int', 3);
    insert or replace into settings (key, type, value) values ('treasure_express_endtime', 'double', $((seededClock + 43200)));
    insert or replace into settings (key, type, value) values ('treasure_express_config', 'string', '${EXPRESS_CONFIG:-25*1*8*0*0*0*0*0*1}');"
}
# The shell tower (its screens below): level 40 during a run, every timed sale at rest so none
# moves its icon, the tower's stored state from TOWER_FLOOR (-1 before a climb), TOWER_TICKETS,
# TOWER_REWARDS (the thirteen counts) and TOWER_CAUGHT; shown once already, so it waits for the
# icon's tap.
tower40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales; towerKeys
}
towerKeys() {
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('shell_endTime', 'double', $((seededClock + 100000)));
    insert or replace into settings (key, type, value) values ('last_shell_showtime', 'int', $((seededClock - 60)));
    insert or replace into settings (key, type, value) values ('shell_ticket', 'int', ${TOWER_TICKETS:-10});
    insert or replace into settings (key, type, value) values ('shell_floor', 'int', ${TOWER_FLOOR:--1});
    insert or replace into settings (key, type, value) values ('shell_ghost_caught', 'int', ${TOWER_CAUGHT:-0});
    insert or replace into settings (key, type, value) values ('shell_rewards', 'string', '${TOWER_REWARDS:-0*0*0*0*0*0*0*0*0*0*0*0*0}');"
}
# ---- property board: level 40 with its guides seen and today's daily reward claimed, no other
# timed sale running, a run of the board ending 40 hours after the seeded clock with BOARD_DICE
# dice (default 3), the token on BOARD_CELL (default 0), BOARD_CASH board cash (default 0) and
# BOARD_BUILT buildings (default 0), a box pick owed when BOARD_BOX is 1, its automatic opening
# already made.
board40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales; boardKeys
}
boardKeys() {
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('monopoly_endTime', 'double', $((seededClock + 144000)));
    insert or replace into settings (key, type, value) values ('monopoly_showtime', 'int', $((seededClock)));
    insert or replace into settings (key, type, value) values ('monopoly_dice_count', 'int', ${BOARD_DICE:-3});
    insert or replace into settings (key, type, value) values ('monopoly_user_pos', 'int', ${BOARD_CELL:-0});
    insert or replace into settings (key, type, value) values ('monopoly_cash_count', 'int', ${BOARD_CASH:-0});
    insert or replace into settings (key, type, value) values ('monopoly_finish_count', 'int', ${BOARD_BUILT:-0});
    insert or replace into settings (key, type, value) values ('monopoly_box_pick', 'bool', ${BOARD_BOX:-0});"
}
# ---- property board strip: the shell tower's and the property board's runs together (tower40's
# and board40's keys at once), so a won level shows both strips in the level-complete panel's
# column; TOWER_TICKETS (default 9) and BOARD_TICKETS (default 11) wait before the win.
both40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales
  TOWER_TICKETS=${TOWER_TICKETS:-9} towerKeys
  boardKeys
  sqlite3 "$data/settings.sqlite" \
    "insert or replace into settings (key, type, value) values ('monopoly_ticket', 'int', ${BOARD_TICKETS:-11});"
}
# ---- jigsaw event: level 40 with its guides seen and today's daily reward claimed, no other
# timed sale or event running, a run of the jigsaw ending 20 hours after the seeded clock with
# its record JIGSAW_CONFIG (default: 7 tickets, 3 dice, last face 0, six pieces, the guide's
# steps done) and its arrival shown (JIGSAW_SHOWN=0: due, so a lobby entered from a level opens
# the layer by itself).
jigsaw40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales; jigsawKeys
}
jigsawKeys() {
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('jigsaw_endtime', 'double', $((seededClock + 72000)));
    insert or replace into settings (key, type, value) values ('jigsaw_shown_end', 'int', ${JIGSAW_SHOWN:-$((seededClock + 72000))});
    insert or replace into settings (key, type, value) values ('jigsaw_config', 'string', '${JIGSAW_CONFIG:-7*3*0*1*0*1*1*0*0*1*0*0*1*0*0*0*1*0*0*0*3}');"
}
# ---- dream board: level 40 with its guides seen and today's daily reward claimed, no other
# timed sale or event running, a run of the dream board ending 20 hours after the seeded clock
# with DREAM_DICE dice (default 4) and DREAM_TICKETS tickets (default 7), its map seen
# (DREAM_MAP_SEEN=0: not yet, so the icon opens the map) and its arrival shown; the marker on
# index DREAM_MARKER (default 0, the start) and DREAM_MONEY in the meter (default 0).
dream40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales; dreamKeys
}
dreamKeys() {
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('dream_endTime', 'double', $((seededClock + 72000)));
    insert or replace into settings (key, type, value) values ('dream_showtime', 'int', $seededClock);
    insert or replace into settings (key, type, value) values ('dice_count', 'int', ${DREAM_DICE:-4});
    insert or replace into settings (key, type, value) values ('dream_ticket', 'int', ${DREAM_TICKETS:-7});
    insert or replace into settings (key, type, value) values ('showDreamDashLevelGuide', 'bool', ${DREAM_MAP_SEEN:-1});
    insert or replace into settings (key, type, value) values ('showDreamDashGuide', 'bool', ${DREAM_GUIDE_SEEN:-1});
    insert or replace into settings (key, type, value) values ('m_arrowIndex', 'int', ${DREAM_MARKER:-0});
    insert or replace into settings (key, type, value) values ('collect_money', 'int', ${DREAM_MONEY:-0});"
}
# ---- board journey: level 40 with its guides seen and today's daily reward claimed, no other
# timed sale or event running, a run of the journey ending 20 hours after the seeded clock with
# its record JOURNEY_CONFIG (default: JOURNEY_TICKETS tickets, 7, JOURNEY_DICE dice, 5, the last
# face 2, the traveller on point JOURNEY_POINT, 0 the start, the buildings' progress JOURNEY_BUILT
# (eight counts, the landmark's last; none begun), no boost (JOURNEY_COINS_BOOST_END: the extra
# coins' end), the map's
# guide done, a task to throw the die 15 times with 6 throws made and 20 hours left, one task
# claimed, the task and balloon guides done) and its arrival shown at the seeded clock (the
# record's last slot; JOURNEY_SHOWN=0 makes it due, so the lobby opens the map by itself).
journey40() {
  run --level 40 --frames 5; guideSeen; dailySeen; restTimedSales; journeyKeys
}
journeyKeys() {
  local end=$((seededClock + 72000))
  local config="${JOURNEY_TICKETS:-7}*${JOURNEY_DICE:-5}*2*6*${JOURNEY_POINT:-0}*${JOURNEY_COINS_BOOST_END:-0}*0*${JOURNEY_BUILT:-0*0*0*0*0*0*0*0}*0*$end*1*15*6*1*0*0*0*0*0*0*0*0*1*1*${JOURNEY_SHOWN:-$seededClock}"
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('asiajourney_endtime', 'double', $end);
    insert or replace into settings (key, type, value) values ('asiajourney_config', 'string', '${JOURNEY_CONFIG:-$config}');"
}
# ---- dream board map: dream40's store with the map's progress: cycle DREAM_CYCLE (default 1),
# its board DREAM_BOARD (default 2: two done, the third current), the board finished last
# DREAM_OLD (default 1) and the board change due when DREAM_CHANGE is 1, the all-boards prize
# due when DREAM_PRIZE is 1, the map not seen yet (its guide due) when DREAM_MAP_SEEN is 0, and a reward popup owed when DREAM_POPUP is 1 (a second milestone:
# 1500 gold stars, 2 dice, 1 bomb) or 2 (board 1 finished: 16500 coins with 4500 gold stars).
dreamMap40() {
  dream40
  local cycle=${DREAM_CYCLE:-1}
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('dice_index', 'int', $cycle);
    insert or replace into settings (key, type, value) values ('dice_level_$cycle', 'int', ${DREAM_BOARD:-2});
    insert or replace into settings (key, type, value) values ('dice_level_old', 'int', ${DREAM_OLD:-1});
    insert or replace into settings (key, type, value) values ('showDiceLevelAni', 'bool', ${DREAM_CHANGE:-0});
    insert or replace into settings (key, type, value) values ('bCompleteAllBoards', 'bool', ${DREAM_PRIZE:-0});
    insert or replace into settings (key, type, value) values ('showDreamDashLevelGuide', 'bool', ${DREAM_MAP_SEEN:-1});"
  local slots
  case "${DREAM_POPUP:-0}" in
    1) slots="2 22 1500 21 2 3 1 0 0 0" ;;
    2) slots="1 0 0 0 0 0 0 16500 4500 0" ;;
    *) return ;;
  esac
  local keys="insert or replace into settings (key, type, value) values ('dream_popup', 'int', $DREAM_POPUP);" n=0 v
  for v in $slots; do
    keys+="insert or replace into settings (key, type, value) values ('dream_popup_$n', 'int', $v);"
    n=$((n + 1))
  done
  sqlite3 "$data/settings.sqlite" "$keys"
}
# ---- jigsaw strip: the shell tower, the property board and the jigsaw all running (both40's
# keys, then jigsaw40's with JIGSAW_TICKETS tickets, default 8, and two dice), so a won level
# shows the column of three strips in the level-complete panel.
all40() {
  both40
  JIGSAW_CONFIG=${JIGSAW_TICKETS:-8}*2*0*1*1*1*1*1*1*1*1*1*1*0*0*0*0*0*0*0*3 jigsawKeys
}
# The farm pass: level FARM_LEVEL with its quest guide seen and today's daily reward claimed.
farm() {
  run --level "${FARM_LEVEL:-45}" --frames 5; guideSeen
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('daily_time_day', 'int', 151);
    insert or replace into settings (key, type, value) values ('daily_time_index', 'int', 0);
    insert or replace into settings (key, type, value) values ('daily_time_stamp', 'int', $((seededClock / 86400)));"
}
# The monthly pass: level 70 with the lobby's guides seen and today's daily reward claimed,
# 57 levels counted this month (June of the seeded clock), the free rewards of slots 0 and 1
# and the VIP reward of slot 0 claimed; MONTHLY_VIP=1 has the VIP track bought.
monthly70() {
  run --level 70 --frames 5; guideSeen; dailySeen
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('monthly_finished_level', 'int', 57);
    insert or replace into settings (key, type, value) values ('monthly_index', 'int', 6);
    insert or replace into settings (key, type, value) values ('monthly_guide', 'int', 2);
    insert or replace into settings (key, type, value) values ('monthly_vip', 'int', ${MONTHLY_VIP:-0});
    insert or replace into settings (key, type, value) values ('monthly_collected', 'string', '1*1*0');
    insert or replace into settings (key, type, value) values ('monthly_collected_vip', 'string', '1');"
}
# villa room: level 40 with both build areas built, the lobby's guides and today's daily reward
# seen, the villa guide shown, VILLA_STARS (default 40) stars, room VILLA_ROOM (default 0) the
# newest with VILLA_BOUGHT (default 10) of its pieces bought and the rooms before it complete.
villa() {
  run --level 40 --frames 5; guideSeen; dailySeen
  local room=${VILLA_ROOM:-0} r sql=""
  for ((r = 0; r < room; r++)); do
    sql+="insert or replace into settings (key, type, value) values ('complete_pet_$r', 'int', 1);
          insert or replace into settings (key, type, value) values ('villaCollectTimes_$r', 'int', 1);
          insert or replace into settings (key, type, value) values ('unlock_pet_$((r + 1))', 'int', 1);
          insert or replace into settings (key, type, value) values ('furnitureIndex_$r', 'int', 30);"
  done
  sqlite3 "$data/settings.sqlite" "$sql
    insert or replace into settings (key, type, value) values ('build_config', 'string', '1*1$(printf '*2%.0s' $(seq 34))*1');
    insert or replace into settings (key, type, value) values ('top_star_num', 'int', ${VILLA_STARS:-40});
    insert or replace into settings (key, type, value) values ('maxPetIndex', 'int', $room);
    insert or replace into settings (key, type, value) values ('furnitureIndex_$room', 'int', ${VILLA_BOUGHT:-10});
    insert or replace into settings (key, type, value) values ('firstClearHouse', 'int', 1);"
}
# The villa as it shows for the first time: level 40 with both build areas built, the lobby's
# guides and today's daily reward seen, nothing of the villa bought and VILLA_STARS (default 10)
# stars, so that the lobby's arrival opens the villa guide over the room.
villaFirst() {
  run --level 40 --frames 5; guideSeen; dailySeen
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('build_config', 'string', '1*1$(printf '*2%.0s' $(seq 34))*1');
    insert or replace into settings (key, type, value) values ('top_star_num', 'int', ${VILLA_STARS:-10});"
}
# Room building: level 30 with the lobby's guides seen and today's daily reward claimed,
# BUILD_STARS stars (default 7) and the build record BUILD_CONFIG (default: the first room with
# its sofa, floor lamp, coffee table and window, in several looks).
build30() {
  seed30; guideSeen; dailySeen
  sqlite3 "$data/settings.sqlite" "
    insert or replace into settings (key, type, value) values ('top_star_num', 'int', ${BUILD_STARS:-7});
    insert or replace into settings (key, type, value) values ('build_config', 'string',
      '${BUILD_CONFIG:-0*0*1*2*0*3*0*0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0}');"
}
# wonder deals: the taps on a tall screen, where the lobby's icons and the panel stand higher.
wonderPanelScript="$scripts/wonder_panel${TALL_SCREEN:+_tall}.script"
wonderTakeScript="$scripts/wonder_take${TALL_SCREEN:+_tall}.script"
# The flower sale: the icon's tap (tall: the lobby's icons stand higher) and a run with every
# slot chosen and bundle 0 bought once.
flowerPanelScript="$scripts/flower_panel${TALL_SCREEN:+_tall}.script"
flowerChosen='1*2*-1*0*1*-1*3*0*1*1*0*0*4'
# treasure express: the taps on a tall screen, where the lobby's icons and the panel stand higher.
expressPanelScript="$scripts/express_panel${TALL_SCREEN:+_tall}.script"
expressSpinScript="$scripts/express_spin${TALL_SCREEN:+_tall}.script"
expressBuyScript="$scripts/express_buy${TALL_SCREEN:+_tall}.script"
expressHelpScript="$scripts/express_help${TALL_SCREEN:+_tall}.script"
# The shell tower: its icon's tap (tall: the lobby's icons stand higher) and a climb's finds.
towerScript="$scripts/tower_open${TALL_SCREEN:+_tall}.script"
towerFinds='3*1*2*0*1*0*0*1*0*0*1*0*0'
# shell tower's dialogs: the taps that open them from the tower.
towerMainScript="$scripts/tower_main${TALL_SCREEN:+_tall}.script"
towerGiveUpScript="$scripts/tower_giveup${TALL_SCREEN:+_tall}.script"
towerCloseScript="$scripts/tower_close${TALL_SCREEN:+_tall}.script"
# ---- property board: its icon opens the board; then its throw button.
boardPanelScript="$scripts/board_panel${TALL_SCREEN:+_tall}.script"
boardThrowScript="$scripts/board_throw${TALL_SCREEN:+_tall}.script"
boardBuildScript="$scripts/board_build${TALL_SCREEN:+_tall}.script"
boardBoxScript="$scripts/board_box${TALL_SCREEN:+_tall}.script"
boardHelpScript="$scripts/board_help${TALL_SCREEN:+_tall}.script"
# ---- board journey: its icon's tap (tall: the lobby's icons stand higher), then the map's die
# or its task icon.
journeyOpenScript="$scripts/journey_open${TALL_SCREEN:+_tall}.script"
journeyThrowScript="$scripts/journey_throw${TALL_SCREEN:+_tall}.script"
journeyTasksScript="$scripts/journey_tasks${TALL_SCREEN:+_tall}.script"
jigsawPanelScript="$scripts/jigsaw_panel${TALL_SCREEN:+_tall}.script"
jigsawThrowScript="$scripts/jigsaw_throw${TALL_SCREEN:+_tall}.script"
jigsawClaimScript="$scripts/jigsaw_claim${TALL_SCREEN:+_tall}.script"
jigsawShopScript="$scripts/jigsaw_shop${TALL_SCREEN:+_tall}.script"
jigsawTipScript="$scripts/jigsaw_tip${TALL_SCREEN:+_tall}.script"
# The purchase taps, on a tall screen where the purchase popup stands higher.
buyScript="$scripts/build_buy${TALL_SCREEN:+_tall}.script"
# The first room with every piece but item 16 built, in the three looks by turns.
buildRoomAlmostDone=0*0*1*2*3*1*2*3*1*2*3*1*2*3*1*2*3*1*0*2*3*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0
case "$name" in
  # The treasure wheel: the lobby icon (wheel_icon), its panel before a purchase (wheel_panel)
  # and with a spin owed (wheel_bought), the wheels turning (wheel_spinning), the result popup
  # (wheel_result), the elite mark flying onto its slot after the result closed (wheel_elite),
  # the leave offer (wheel_leave, first close with only slot 0 elite), the close confirmation
  # (wheel_confirm, first close with three elite slots) and the help (wheel_help).
  wheel_icon) wheel40; run --frames 120 --screenshot "$out/$shot.png" ;;
  wheel_panel) wheel40; run --frames 240 --script "$(wheelScript panel)" --screenshot "$out/$shot.png" ;;
  wheel_bought) WHEEL_OWED=1 wheel40; run --frames 240 --script "$(wheelScript panel)" --screenshot "$out/$shot.png" ;;
  wheel_spinning) WHEEL_OWED=1 wheel40; run --frames 330 --script "$(wheelScript spin)" --screenshot "$out/$shot.png" ;;
  wheel_result) WHEEL_OWED=1 wheel40; run --frames 700 --script "$(wheelScript spin)" --screenshot "$out/$shot.png" ;;
  wheel_elite) WHEEL_OWED=1 wheel40; run --frames 695 --script "$(wheelScript claim)" --screenshot "$out/$shot.png" ;;
  wheel_leave) wheel40; run --frames 300 --script "$(wheelScript close)" --screenshot "$out/$shot.png" ;;
  wheel_confirm) WHEEL_ELITE='1*1*0*1' WHEEL_BOUGHT=2 wheel40; run --frames 300 --script "$(wheelScript close)" --screenshot "$out/$shot.png" ;;
  wheel_help) wheel40; run --frames 300 --script "$(wheelScript help)" --screenshot "$out/$shot.png" ;;
  # villa room: the room behind the lobby's map, its info panel opened from the hint, and a
  # purchase's stars on their way from the counter to the hint.
  villa_room) villa; run --frames 200 --screenshot "$out/$shot.png" ;;
  villa_room2) VILLA_ROOM=2 VILLA_BOUGHT=12 villa; run --frames 200 --screenshot "$out/$shot.png" ;;
  villa_panel) villa; run --frames 300 --script "$scripts/villa_panel.script" --screenshot "$out/$shot.png" ;;
  villa_purchase) villa; run --frames ${VILLA_FRAMES:-300} --script "$scripts/villa_purchase.script" --screenshot "$out/$shot.png" ;;
  # Room building: build mode from the lobby's build button, its purchase popup, the
  # not-enough-stars popup of a purchase two stars short, and the first room's reward after its
  # last piece is bought and its look confirmed.
  build_mode) build30; run --frames 260 --script "$scripts/build_mode.script" --screenshot "$out/$shot.png" ;;
  build_select) build30; run --frames 320 --script "$scripts/build_select.script" --screenshot "$out/$shot.png" ;;
  # The stars of a purchase on their way from the star counter to the buy button, the first
  # one landed.
  build_flight) build30; run --frames 386 --script "$buyScript" --screenshot "$out/$shot.png" ;;
  build_not_enough) BUILD_STARS=1 build30; run --frames 400 --script "$buyScript" --screenshot "$out/$shot.png" ;;
  build_style) build30; run --frames 560 --script "$buyScript" --screenshot "$out/$shot.png" ;;
  build_reward)
    BUILD_STARS=3 BUILD_CONFIG=$buildRoomAlmostDone build30
    run --frames 880 --script "$buyScript" --screenshot "$out/$shot.png" ;;
  # The rewards collected, on their way to the top of the screen, the first ones landed.
  build_collect)
    BUILD_STARS=3 BUILD_CONFIG=$buildRoomAlmostDone build30
    run --frames 1050 --script "$scripts/build_collect${TALL_SCREEN:+_tall}.script" --screenshot "$out/$shot.png" ;;
  first_launch) run --frames 200 --screenshot "$out/$shot.png" ;;
  level1_aim) run --frames 520 --script "$scripts/level1_aim.script" --screenshot "$out/$shot.png" ;;
  level_won)
    run --bot 1 --script "$here/../check/level1.script" --bot-screens "$data/bot"
    cp "$data/bot/level_complete.png" "$out/$shot.png"
    cp "$data/bot/level_complete_opening.png" "$out/${shot}_opening.png" ;;
  # shell tower: the won level's ticket strip in the level-complete panel's column, the ninth
  # ticket of a run filling in to ten (the bot wins level 1 while a run lasts).
  # ---- property board strip: a level won by the bot with the shell tower and the property board
  # running, both strips in the level-complete panel's column once their bars have run.
  both_strips)
    both40
    run --bot 1 --bot-screens "$data/bot"
    cp "$data/bot/level_complete.png" "$out/$shot.png" ;;
  # ---- jigsaw strip: the column of three strips once their bars have run.
  three_strips)
    all40
    run --bot 1 --bot-screens "$data/bot"
    cp "$data/bot/level_complete.png" "$out/$shot.png" ;;
  # ---- dream board strip: the column of four strips (the dream board's first) once their bars
  # have run.
  four_strips)
    all40; DREAM_TICKETS=${DREAM_TICKETS:-10} dreamKeys
    run --bot 1 --bot-screens "$data/bot"
    cp "$data/bot/level_complete.png" "$out/$shot.png" ;;
  shell_tickets)
    run --frames 1
    sqlite3 "$data/settings.sqlite" "
      insert or replace into settings (key, type, value) values ('shell_endTime', 'double', $((seededClock + 100000)));
      insert or replace into settings (key, type, value) values ('shell_ticket', 'int', ${SHELL_TICKETS:-9});"
    run --bot 1 --script "$here/../check/level1.script" --bot-screens "$data/bot"
    cp "$data/bot/level_complete.png" "$out/$shot.png" ;;
  level_lost) run --level 8 --frames 3600 --script "$scripts/level_lost.script" --screenshot "$out/$shot.png" ;;
  # The same way out of level 8, stopped at the offer of more shots and at the confirmation.
  out_of_shots) run --level 8 --frames 3290 --script "$scripts/level_lost.script" --screenshot "$out/$shot.png" ;;
  leave_confirm) run --level 8 --frames 3410 --script "$scripts/level_lost.script" --screenshot "$out/$shot.png" ;;
  lobby30) seed30; run --frames 600 --script "$scripts/lobby.script" --screenshot "$out/$shot.png" ;;
  lobby_quest_tip) seed30; run --frames 185 --script "$scripts/lobby_quest_tip.script" --screenshot "$out/$shot.png" ;;
  lobby_chest_tip) seed30; run --frames 460 --script "$scripts/lobby_chest_tip.script" --screenshot "$out/$shot.png" ;;
  # The quest guide of the first visit is tapped away first, as a player who played a level has.
  quest_progress) seed30; guideSeen; run --frames 110 --scene quest_progress --screenshot "$out/$shot.png" ;;
  quest_reward) seed30; guideSeen; run --frames 150 --scene quest_reward --screenshot "$out/$shot.png" ;;
  settings) seed30; run --frames 660 --script "$scripts/settings.script" --screenshot "$out/$shot.png" ;;
  language_picker) seed30; run --frames 860 --script "$scripts/language_picker.script" --screenshot "$out/$shot.png" ;;
  level_start) seed30; run --frames 420 --script "$scripts/level_start.script" --screenshot "$out/$shot.png" ;;
  coin_store) seed30; run --frames 660 --script "$scripts/coin_store.script" --screenshot "$out/$shot.png" ;;
  free_coins_icon) seed31; run --video complete:30 --frames 450 --script "$scripts/lobby.script" --screenshot "$out/$shot.png" ;;
  free_coins) seed31; run --video complete:30 --frames 700 --script "$scripts/free_coins.script" --screenshot "$out/$shot.png" ;;
  free_coins_novideo) seed31; run --video none --frames 700 --script "$scripts/free_coins.script" --screenshot "$out/$shot.png" ;;
  free_coins_reward) seed31; run --video complete:30 --frames 780 --script "$scripts/free_coins_watch.script" --screenshot "$out/$shot.png" ;;
  free_coins_countdown) seed31; run --video complete:30 --frames 1900 --script "$scripts/free_coins_watch.script" --screenshot "$out/$shot.png" ;;
  daily_reward) lobbyRewards; run --frames 200 --screenshot "$out/$shot.png" ;;
  daily_reward_claimed) lobbyRewards; run --frames 400 --script "$scripts/daily_reward_claim.script" --screenshot "$out/$shot.png" ;;
  mailbox) lobbyRewards; dailySeen; run --frames 450 --script "$scripts/mailbox.script" --screenshot "$out/$shot.png" ;;
  mailbox_claimed) lobbyRewards; dailySeen; run --frames 520 --script "$scripts/mailbox.script" --screenshot "$out/$shot.png" ;;
  chest_open)
    lobbyRewards; dailySeen
    sqlite3 "$data/settings.sqlite" "update settings set value = 20 where key = 'level_chest_level'"
    run --frames 600 --script "$scripts/chest_open.script" --screenshot "$out/$shot.png" ;;
  piggy_panel) piggy30; run --frames 400 --script "$scripts/piggy_panel.script" --screenshot "$out/$shot.png" ;;
  piggy_help) piggy30; run --frames 520 --script "$scripts/piggy_help.script" --screenshot "$out/$shot.png" ;;
  piggy_payout) piggy30; run --store complete:30 --frames 700 --script "$scripts/piggy_payout.script" --screenshot "$out/$shot.png" ;;
  piggy_deposit) seed30; run --frames 55 --scene piggy_deposit --screenshot "$out/$shot.png" ;;
  piggy_deposit_first) seed30; run --frames 120 --scene piggy_deposit_first --screenshot "$out/$shot.png" ;;
  monthly_icon) monthly70; run --frames 200 --screenshot "$out/$shot.png" ;;
  # The lobby's guide to the pass, the first time the icon is there.
  monthly_guide)
    monthly70; sqlite3 "$data/settings.sqlite" "update settings set value = 0 where key = 'monthly_guide'"
    run --frames 200 --screenshot "$out/$shot.png" ;;
  monthly_pass) monthly70; run --frames 300 --script "$scripts/monthly_pass.script" --screenshot "$out/$shot.png" ;;
  monthly_vip_offer) monthly70; run --frames 400 --script "$scripts/monthly_vip_offer.script" --screenshot "$out/$shot.png" ;;
  monthly_complete) monthly70; run --store complete:19 --frames 520 --script "$scripts/monthly_complete.script" --screenshot "$out/$shot.png" ;;
  mailbox_empty) seed30; run --frames 150 --scene mailbox --screenshot "$out/$shot.png" ;;
  mailbox_1|mailbox_5) seed30; run --frames 150 --scene "$name" --screenshot "$out/$shot.png" ;;
  # The season passes' reward list: open, its icons about to fly.
  reward_list_3|reward_list_9) seed30; run --frames "${REWARD_LIST_FRAMES:-50}" --scene "$name" --screenshot "$out/$shot.png" ;;
  # ---- The farm pass
  farm_lobby) farm; run --frames 200 --screenshot "$out/$shot.png" ;;
  farm_pass) farm; run --frames 300 --script "$scripts/farm_pass.script" --screenshot "$out/$shot.png" ;;
  farm_pass_vip)
    farm
    sqlite3 "$data/settings.sqlite" "
      insert or replace into settings (key, type, value) values ('flower_vip0', 'int', 1);
      insert or replace into settings (key, type, value) values ('flower_vcollect_index', 'int', 0);"
    run --frames 300 --script "$scripts/farm_pass.script" --screenshot "$out/$shot.png" ;;
  farm_pass_claimed) farm; run --frames 420 --script "$scripts/farm_pass_claim.script" --screenshot "$out/$shot.png" ;;
  farm_vip_offer) farm; run --frames 420 --script "$scripts/farm_vip_offer.script" --screenshot "$out/$shot.png" ;;
  farm_vip_bought) farm; run --store complete:30 --frames 560 --script "$scripts/farm_vip_bought.script" --screenshot "$out/$shot.png" ;;
  farm_season_end) FARM_LEVEL=201 farm; run --frames 300 --scene farm_season_end --screenshot "$out/$shot.png" ;;
  lives_refill) run --frames 150 --scene lives_refill --screenshot "$out/$shot.png" ;;
  level1500) run --level 1500 --frames 240 --screenshot "$out/$shot.png" ;;
  level2101) run --level 2101 --frames 240 --screenshot "$out/$shot.png" ;;
  skeleton_poses)
    for frame in 10 45 100; do
      run --skeleton sus_young/sus_alarmclock/villain.skel --animation win1 --skeleton-scale 2.5 --frames $frame \
        --screenshot "$out/${shot}_$frame.png"
    done
    cp "$out/${shot}_45.png" "$out/$shot.png" ;;
  # The villa pet in an empty room, dancing after a touch and saying its longest line; at the
  # screen's right edge its bubble opens to its left.
  villa_pet|villa_pet_edge) seed30; run --frames 70 --scene "$name" --screenshot "$out/$shot.png" ;;
  # Villa overview and villa guide: the overview with one room open and with three (its
  # third being furnished), the overview right after room 2's completion as room 3 unlocks,
  # and the guide's steps as the lobby opens it over the villa's first showing: the hint, the
  # open panel after a tap on it, the purchase's stars on their way after a tap on the buy spot.
  villa_overview_1) villa; run --frames 150 --script "$scripts/villa_overview.script" --screenshot "$out/$shot.png" ;;
  # The overview's first showing with the second room open, which marks "guide_villa2".
  villa_overview_2) VILLA_ROOM=1 VILLA_BOUGHT=3 villa; run --frames 150 --script "$scripts/villa_overview.script" --screenshot "$out/$shot.png" ;;
  villa_locked) villa; run --frames 170 --script "$scripts/villa_locked.script" --screenshot "$out/$shot.png" ;;
  villa_overview_3) VILLA_ROOM=2 VILLA_BOUGHT=11 villa; run --frames 150 --script "$scripts/villa_overview.script" --screenshot "$out/$shot.png" ;;
  villa_unlock) VILLA_BOUGHT=23 villa; run --frames 400 --script "$scripts/villa_unlock.script" --screenshot "$out/$shot.png" ;;
  villa_guide_1) villaFirst; run --frames 120 --script "$scripts/villa_guide.script" --screenshot "$out/$shot.png" ;;
  villa_guide_2) villaFirst; run --frames 200 --script "$scripts/villa_guide.script" --screenshot "$out/$shot.png" ;;
  villa_guide_3) villaFirst; run --frames 250 --script "$scripts/villa_guide.script" --screenshot "$out/$shot.png" ;;
  # The video x2 offer (shop): a lobby at level 60 entered after a win, its offer's thirteenth
  # question due (the piggy bank shown already this cycle); the watch button then brings the
  # reward once the runner's video host reports the video.
  video_offer) videoOffer60; run --video complete:30 --frames 200 --scene lobby --screenshot "$out/$shot.png" ;;
  video_offer_reward)
    videoOffer60
    run --video complete:30 --frames 330 --scene lobby --script "$scripts/video_offer_watch.script" --screenshot "$out/$shot.png" ;;
  # The magical sale: a lobby at level 40 entered after a win, with the run's second day ahead
  # (magical_sale_icon: nothing due, its icon counting down in the left column);
  # the panel opens by itself with a full bar and completes a stage (magical_sale_stage: the
  # first, its star lighting up; magical_sale_celebration: the same stage's burst and "+60%"
  # over the panel as the bonus box shows 60%; magical_sale_done: the last, settled, buy open),
  # and the bundle bought through the runner's store brings its popup over the panel
  # (magical_sale_complete).
  magical_sale_icon)
    MAGICAL_SLOTS='0*1*0*0' magicalSale40
    run --frames 320 --scene lobby --script "$scripts/level_start_close${TALL_SCREEN:+_tall}.script" --screenshot "$out/$shot.png" ;;
  magical_sale_stage) MAGICAL_SLOTS='0*1*2*0' magicalSale40; run --frames 130 --scene lobby --screenshot "$out/$shot.png" ;;
  magical_sale_celebration)
    MAGICAL_SLOTS='0*1*2*0' magicalSale40; run --frames 335 --scene lobby --screenshot "$out/$shot.png" ;;
  magical_sale_done) MAGICAL_SLOTS='3*2*1*3' magicalSale40; run --frames 480 --scene lobby --screenshot "$out/$shot.png" ;;
  magical_sale_complete)
    MAGICAL_SLOTS='3*2*1*3' magicalSale40
    run --store complete:30 --frames 560 --scene lobby --script "$scripts/magical_sale_buy${TALL_SCREEN:+_tall}.script" --screenshot "$out/$shot.png" ;;
  # wonder deals: the lobby icon, the panel from it, a free deal taken (its goods flying), the
  # row after the move, the row at a paid deal and its purchase's popup
  # treasure express: the lobby icon with its spin badge, the panel from it, a spin under way,
  # the spin landed, a full train, the help, and the popup of that train bought through the host.
  # ---- property board: the lobby with its icon, the board opened from it, the dice rolled, a throw mid-walk and
  # landed, the board with no dice left, an owed box pick (and three boxes opened), a building's
  # reward, every building standing (the big reward) and the help.
  board_icon) board40; run --frames 120 --screenshot "$out/$shot.png" ;;
  board_panel) board40; run --frames 300 --script "$boardPanelScript" --screenshot "$out/$shot.png" ;;
  board_dice) board40; run --frames 240 --script "$boardThrowScript" --screenshot "$out/$shot.png" ;;
  board_walk) board40; run --frames 345 --script "$boardThrowScript" --screenshot "$out/$shot.png" ;;
  board_landed) board40; run --frames 700 --script "$boardThrowScript" --screenshot "$out/$shot.png" ;;
  board_nodice) BOARD_DICE=0 board40; run --frames 300 --script "$boardPanelScript" --screenshot "$out/$shot.png" ;;
  board_big_reward) BOARD_BUILT=12 board40; run --frames 300 --script "$boardPanelScript" --screenshot "$out/$shot.png" ;;
  board_box_pick) BOARD_BOX=1 board40; run --frames 300 --script "$boardPanelScript" --screenshot "$out/$shot.png" ;;
  board_box_opened) BOARD_BOX=1 board40; run --frames 300 --script "$boardBoxScript" --screenshot "$out/$shot.png" ;;
  board_help) board40; run --frames 300 --script "$boardHelpScript" --screenshot "$out/$shot.png" ;;
  board_build_reward) BOARD_CASH=3000 board40; run --frames 300 --script "$boardBuildScript" --screenshot "$out/$shot.png" ;;
  # ---- property board landings: the seeded throw walks five cells, so from cell 22 it stops on a
  # surprise cell (the random reward's popup), from cell 4 on the 1,000 coins (mid-flight) and
  # from cell 19 on the 3,000 board cash (rising over the cell, with the landing's sparkles).
  board_random) BOARD_CELL=22 board40; run --frames 460 --script "$boardThrowScript" --screenshot "$out/$shot.png" ;;
  board_coins) BOARD_CELL=4 board40; run --frames 375 --script "$boardThrowScript" --screenshot "$out/$shot.png" ;;
  board_cash) BOARD_CELL=19 board40; run --frames 370 --script "$boardThrowScript" --screenshot "$out/$shot.png" ;;
  # The first building rising on its site, before its reward shows.
  board_building) BOARD_CASH=3000 board40; run --frames 215 --script "$boardBuildScript" --screenshot "$out/$shot.png" ;;
  jigsaw_icon) jigsaw40; run --frames 120 --screenshot "$out/$shot.png" ;;
  jigsaw_panel) jigsaw40; run --frames 300 --script "$jigsawPanelScript" --screenshot "$out/$shot.png" ;;
  jigsaw_rolling) jigsaw40; run --frames 250 --script "$jigsawThrowScript" --screenshot "$out/$shot.png" ;;
  jigsaw_settled) jigsaw40; run --frames 400 --script "$jigsawThrowScript" --screenshot "$out/$shot.png" ;;
  # The seed whose throw lands on a piece face.
  jigsaw_piece) SEED=${SEED:-3}; jigsaw40; run --frames 520 --script "$jigsawClaimScript" --screenshot "$out/$shot.png" ;;
  # The guide's first steps: on the lobby icon, then on the throw button of the layer it opens.
  jigsaw_guide) JIGSAW_CONFIG=7*3*0*1*0*1*1*0*0*1*0*0*1*0*0*0*1*0*0*0*0 jigsaw40; run --frames 120 --screenshot "$out/$shot.png" ;;
  jigsaw_guide_throw) JIGSAW_CONFIG=7*3*0*1*0*1*1*0*0*1*0*0*1*0*0*0*1*0*0*0*0 jigsaw40
    run --frames 300 --script "$jigsawPanelScript" --screenshot "$out/$shot.png" ;;
  jigsaw_tip) jigsaw40; run --frames 230 --script "$jigsawTipScript" --screenshot "$out/$shot.png" ;;
  jigsaw_shop) jigsaw40; run --frames 300 --script "$jigsawShopScript" --screenshot "$out/$shot.png" ;;
  # The same throw on four pieces: the fifth piece's milestone reward flies in after it.
  jigsaw_milestone) SEED=${SEED:-3}; JIGSAW_CONFIG=7*3*0*1*1*1*1*0*0*0*0*0*0*0*0*0*0*0*0*0*3 jigsaw40
    run --frames 640 --script "$jigsawClaimScript" --screenshot "$out/$shot.png" ;;
  # ---- jigsaw event popups: the help from the layer's button and the shop after the last die's
  # reward, as a player meets them; each popup also as a gallery scene over the lobby (the help,
  # a piece's reward, the convert popup and pack 3 bought).
  # As a player meets them: the help from the event's help button, and the shop that opens by
  # itself once the reward of the last die is claimed.
  jigsaw_help_open) jigsaw40; run --frames 330 --script "$scripts/jigsaw_help_open.script" --screenshot "$out/$shot.png" ;;
  jigsaw_last_die) JIGSAW_CONFIG=0*1*0*1*1*1*1*1*1*0*0*0*0*0*0*0*0*0*0*0*3 jigsaw40
    run --frames 500 --script "$scripts/jigsaw_last_die.script" --screenshot "$out/$shot.png" ;;
  # ---- dream board: its layer over the lobby (a gallery scene until the lobby icon opens it),
  # with dice and with none (the no-dice panel with its tickets).
  dream_board) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} DREAM_MONEY=${DREAM_MONEY:-500} DREAM_MARKER=${DREAM_MARKER:-6} dream40
    run --frames 120 --scene dream_board --screenshot "$out/$shot.png" ;;
  dream_nodice) DREAM_DICE=0 DREAM_TICKETS=${DREAM_TICKETS:-7} dream40
    run --frames 120 --scene dream_board --screenshot "$out/$shot.png" ;;
  # The first throw ever (2 and 4): the marker mid-walk with money flying, then landed on the
  # money square of square 6 with its money on the way to the meter.
  dream_walk) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} dream40; run --frames 290 --scene dream_board --script "$scripts/dream_throw.script" --screenshot "$out/$shot.png" ;;
  dream_landed) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} dream40; run --frames 390 --scene dream_board --script "$scripts/dream_throw.script" --screenshot "$out/$shot.png" ;;
  # Five bonus dice owed (the day's first pack): their popup over the board.
  dream_bonus) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} dream40; sqlite3 "$data/settings.sqlite" "insert or replace into settings (key, type, value) values ('dream_bonus_dice', 'int', 5)"
    run --frames 120 --scene dream_board --screenshot "$out/$shot.png" ;;
  # ---- dream board gifts: the timed gift standing on square 8 with 7:05 left of its window.
  dream_timed_gift) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} DREAM_MARKER=${DREAM_MARKER:-4} dream40
    sqlite3 "$data/settings.sqlite" "
      insert or replace into settings (key, type, value) values ('showGiftTime', 'bool', 1);
      insert or replace into settings (key, type, value) values ('getGiftTime', 'bool', 0);
      insert or replace into settings (key, type, value) values ('timeGiftPos', 'int', 8);
      insert or replace into settings (key, type, value) values ('giftTime_endTime', 'int', $((seededClock + 425)));"
    run --frames 120 --scene dream_board --screenshot "$out/$shot.png" ;;
  # ... and the random gift's popup over the board, its sparkles bursting.
  dream_gift) DREAM_DICE=${DREAM_DICE:-2} DREAM_TICKETS=${DREAM_TICKETS:-0} dream40
    run --frames 40 --scene dream_gift --screenshot "$out/$shot.png" ;;
  # ---- dream board guides: a first visit's welcome (the throw button never pressed), the tips
  # owed after the first throw (the board closed before they showed), and the short tip over
  # the meter at a later opening.
  dream_guide) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} DREAM_GUIDE_SEEN=0 dream40
    run --frames 90 --scene dream_board --screenshot "$out/$shot.png" ;;
  dream_tips) DREAM_DICE=${DREAM_DICE:-2} DREAM_TICKETS=${DREAM_TICKETS:-0} DREAM_MARKER=${DREAM_MARKER:-6} dream40
    sqlite3 "$data/settings.sqlite" "insert or replace into settings (key, type, value) values ('firstDashTool', 'bool', 1)"
    run --frames 90 --scene dream_board --screenshot "$out/$shot.png" ;;
  dream_meter_tip) DREAM_DICE=${DREAM_DICE:-3} DREAM_TICKETS=${DREAM_TICKETS:-0} DREAM_MONEY=${DREAM_MONEY:-500} dream40
    run --frames 90 --scene dream_board --screenshot "$out/$shot.png" ;;
  # ---- dream board map: two boards done, the third current; the board change mid-way (board 4
  # opening after board 3); the all-boards prize counted up; the popups a throw leaves owed.
  dream_map) dreamMap40; run --frames 90 --scene dream_map --screenshot "$out/$shot.png" ;;
  dream_map_guide) DREAM_BOARD=0 DREAM_OLD=0 DREAM_MAP_SEEN=0 dreamMap40
    run --frames 90 --scene dream_map --screenshot "$out/$shot.png" ;;
  dream_map_change) DREAM_BOARD=3 DREAM_OLD=2 DREAM_CHANGE=1 dreamMap40
    run --frames 70 --scene dream_map --screenshot "$out/$shot.png" ;;
  dream_prize) DREAM_CYCLE=2 DREAM_BOARD=0 DREAM_OLD=4 DREAM_PRIZE=1 dreamMap40
    run --frames 240 --scene dream_map --screenshot "$out/$shot.png" ;;
  dream_milestone) DREAM_POPUP=1 dreamMap40; run --frames 60 --scene dream_milestone --screenshot "$out/$shot.png" ;;
  dream_complete) DREAM_POPUP=2 dreamMap40; run --frames 200 --scene dream_complete --screenshot "$out/$shot.png" ;;
  jigsaw_help|jigsaw_reward|jigsaw_convert|jigsaw_complete)
    jigsaw40; run --frames 150 --scene "$name" --screenshot "$out/$shot.png" ;;
  express_icon) express40; run --frames 120 --screenshot "$out/$shot.png" ;;
  express_panel) express40; run --frames 300 --script "$expressPanelScript" --screenshot "$out/$shot.png" ;;
  express_spin) express40; run --frames 330 --script "$expressSpinScript" --screenshot "$out/$shot.png" ;;
  express_landed) express40; run --frames 700 --script "$expressSpinScript" --screenshot "$out/$shot.png" ;;
  express_full) EXPRESS_CONFIG=5*0*2*4*2*5*9*0*1 express40; run --frames 300 --script "$expressPanelScript" --screenshot "$out/$shot.png" ;;
  express_help) express40; run --frames 330 --script "$expressHelpScript" --screenshot "$out/$shot.png" ;;
  express_complete) EXPRESS_CONFIG=5*0*2*4*2*5*9*0*1 express40; run --store complete:33 --frames 420 --script "$expressBuyScript" --screenshot "$out/$shot.png" ;;
  # The shell tower: the lobby icon; the tower from it before a climb (full tickets, then four
  # with their refill price), climbing on floor 9 with finds, caught by the ghost, at the top.
  tower_icon) tower40; run --frames 120 --screenshot "$out/$shot.png" ;;
  tower_start) tower40; run --frames 260 --script "$towerScript" --screenshot "$out/$shot.png" ;;
  tower_refill) TOWER_TICKETS=4 tower40; run --frames 260 --script "$towerScript" --screenshot "$out/$shot.png" ;;
  tower_climb) TOWER_FLOOR=9 TOWER_REWARDS=$towerFinds tower40
    run --frames 260 --script "$towerScript" --screenshot "$out/$shot.png" ;;
  tower_caught) TOWER_FLOOR=12 TOWER_CAUGHT=1 TOWER_REWARDS=$towerFinds tower40
    run --frames 260 --script "$towerScript" --screenshot "$out/$shot.png" ;;
  tower_top) TOWER_FLOOR=29 TOWER_REWARDS=$towerFinds tower40
    run --frames 260 --script "$towerScript" --screenshot "$out/$shot.png" ;;
  # shell tower's dialogs: stop climbing (from the main button on floor 9, from the close button
  # on floor 0), give up (the ghost panel's button) and collect (the main button at the top).
  tower_quit) TOWER_FLOOR=9 TOWER_REWARDS=$towerFinds tower40
    run --frames 300 --script "$towerMainScript" --screenshot "$out/$shot.png" ;;
  tower_leave) TOWER_FLOOR=0 TOWER_TICKETS=0 tower40
    run --frames 300 --script "$towerCloseScript" --screenshot "$out/$shot.png" ;;
  tower_giveup) TOWER_FLOOR=12 TOWER_CAUGHT=1 TOWER_REWARDS=$towerFinds tower40
    run --frames 300 --script "$towerGiveUpScript" --screenshot "$out/$shot.png" ;;
  tower_collect) TOWER_FLOOR=29 TOWER_REWARDS=$towerFinds tower40
    run --frames 300 --script "$towerMainScript" --screenshot "$out/$shot.png" ;;
  wonder_icon) wonder40; run --frames 120 --screenshot "$out/$shot.png" ;;
  wonder_panel) wonder40; run --frames 300 --script "$wonderPanelScript" --screenshot "$out/$shot.png" ;;
  wonder_taken) wonder40; run --frames 270 --script "$wonderTakeScript" --screenshot "$out/$shot.png" ;;
  wonder_advanced) wonder40; run --frames 360 --script "$wonderTakeScript" --screenshot "$out/$shot.png" ;;
  wonder_paid) WONDER_DEAL=4 wonder40; run --frames 300 --script "$wonderPanelScript" --screenshot "$out/$shot.png" ;;
  wonder_complete) WONDER_DEAL=4 wonder40; run --store complete:30 --frames 420 --script "$wonderTakeScript" --screenshot "$out/$shot.png" ;;
  # The flower sale: the lobby icon, the panel from it with the choice popup it opens for a new
  # run, the panel with its choices made, the four-option popup of bundle 2, and the popup of
  # bundle 2 bought through the runner's store.
  flower_icon) flower40; run --frames 120 --screenshot "$out/$shot.png" ;;
  flower_choice) flower40; run --frames 260 --script "$flowerPanelScript" --screenshot "$out/$shot.png" ;;
  flower_panel) FLOWER_CONFIG=$flowerChosen flower40; run --frames 260 --script "$flowerPanelScript" --screenshot "$out/$shot.png" ;;
  flower_choice_four) FLOWER_CONFIG=$flowerChosen flower40
    run --frames 320 --script "$scripts/flower_choose${TALL_SCREEN:+_tall}.script" --screenshot "$out/$shot.png" ;;
  flower_complete) FLOWER_CONFIG=$flowerChosen flower40
    run --store complete:30 --frames 420 --script "$scripts/flower_buy${TALL_SCREEN:+_tall}.script" --screenshot "$out/$shot.png" ;;
  # The rotating sale (shop).
  sale_panel_[0-4]) saleDue "${name#sale_panel_}"; run --frames 420 --screenshot "$out/$shot.png" ;;
  sale_complete_[0-4]) saleDue "${name#sale_complete_}"
    run --store complete:30 --frames 600 --script "$scripts/sale_buy.script" --screenshot "$out/$shot.png" ;;
  sales_icon) saleDue 0; run --frames 240 --script "$scripts/sales_icon.script" --screenshot "$out/$shot.png" ;;
  # ---- dream board: the lobby icon, and its side panels over the lobby (the dice shop, the help
  # page and the popup of its largest pack bought).
  dream_icon) dream40; run --frames 120 --screenshot "$out/$shot.png" ;;
  journey_lobby|journey_icon) journey40; run --frames 120 --screenshot "$out/$shot.png" ;;
  # ---- board journey: the map opened from the lobby's icon, its die thrown (the traveller mid-move
  # and landed), the task list from the map's task icon; the map with the extra coins running
  # (the coin markers lit, the boost icon counting down) and with the traveller on the built
  # landmark.
  journey_map) journey40; run --frames 200 --script "$journeyOpenScript" --screenshot "$out/$shot.png" ;;
  journey_rolling) journey40; run --frames 250 --script "$journeyThrowScript" --screenshot "$out/$shot.png" ;;
  journey_landed) journey40; run --frames 420 --script "$journeyThrowScript" --screenshot "$out/$shot.png" ;;
  journey_tasks) journey40; run --frames 300 --script "$journeyTasksScript" --screenshot "$out/$shot.png" ;;
  journey_boost) JOURNEY_COINS_BOOST_END=$((seededClock + 5400)) journey40
    run --frames 200 --script "$journeyOpenScript" --screenshot "$out/$shot.png" ;;
  # The traveller on the landmark part built: its bar and its scaffolding.
  journey_landmark) JOURNEY_POINT=375 JOURNEY_BUILT="60*60*60*60*60*60*60*60" journey40
    run --frames 200 --script "$journeyOpenScript" --screenshot "$out/$shot.png" ;;
  journey_reward) JOURNEY_POINT=375 JOURNEY_BUILT="60*60*60*60*60*60*60*100" journey40
    run --frames 330 --script "$journeyOpenScript" --screenshot "$out/$shot.png" ;;
  # The panels over the map in the state that shows them (gallery scenes): a building part way
  # built, its completion after the throw that finishes it, a chest opened, the restart and
  # task-expired notices and the two help pages.
  journey_building|journey_restart|journey_task_expired|journey_help|journey_build_help)
    journey40; run --frames 150 --scene "$name" --screenshot "$out/$shot.png" ;;
  # The chest open, its reward still in it (it flies out by itself soon after).
  journey_chest) journey40; run --frames 70 --scene "$name" --screenshot "$out/$shot.png" ;;
  journey_building_done)
    journey40; run --frames 420 --scene "$name" --script "$scripts/journey_build.script" --screenshot "$out/$shot.png" ;;
  # The level-complete column with the journey's strip, a level won by the bot.
  journey_strip)
    journey40
    run --bot 1 --bot-screens "$data/bot"
    cp "$data/bot/level_complete.png" "$out/$shot.png" ;;
  dream_shop|dream_help|dream_pack_bought)
    dream40; run --frames 150 --scene "$name" --screenshot "$out/$shot.png" ;;
  # ---- board journey: its two shops over the lobby, the popup of each shop's largest pack and
  # the purchase-complete notice.
  journey_shop_coins|journey_shop_dice|journey_coins_bought|journey_dice_bought|journey_shop_complete)
    journey40; run --frames 150 --scene "$name" --screenshot "$out/$shot.png" ;;
  *) echo "screens.sh: unknown screen $name" >&2; exit 2 ;;
esac
test -s "$out/$shot.png"
if grep "asset picture .*: missing" "$out/$shot.log"; then
  echo "screens.sh: $shot asked for pictures the runtime tree does not have" >&2
  exit 1
fi
if [ -n "$language" ]; then
  if grep -E "text too long for its box|asset font .*: (missing|cannot be opened)" "$out/$shot.log"; then
    echo "screens.sh: $shot has a text too long for its box or a font it cannot draw with" >&2
    exit 1
  fi
  stored=$(sqlite3 "$data/settings.sqlite" "SELECT value FROM settings WHERE key = 'expensive_index'" 2>/dev/null || true)
  if [ -f "$data/settings.sqlite" ] && [ "$stored" != "$language" ]; then
    echo "screens.sh: $shot ran in language $language but the store ends with '${stored}'" >&2
    exit 1
  fi
fi
