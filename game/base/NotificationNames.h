#pragma once
// The names the game's parts post to each other through the notification centre. A post
// carries no payload: it tells the observers to read what changed from where it is kept.
// The strings are the ones the observers have always listened for; keep them as they are.

namespace game::notify {

// The coin balance changed (posted by every change of the wallet); coin widgets redraw.
inline constexpr const char* kCoinsChanged = "gold_count_change";
// The star balance changed (posted by every change of it); star counters redraw.
inline constexpr const char* kStarsChanged = "top_star_change";
// Open the coin store (posted by the coin widget's button and by every "not enough coins"
// path); the running scene opens one store.
inline constexpr const char* kOpenCoinStore = "show_coins_store";

// A counted item other than the star chest's changed (posted by the inventory); item buttons
// and booster slots redraw.
inline constexpr const char* kItemsChanged = "booster_count_change";
// The level chest's item changed (posted by the inventory before kItemsChanged); the level
// chest icon refreshes.
inline constexpr const char* kLevelChestChanged = "refresh_level_chest";
// The star chest's item changed (posted by the inventory, alone); the star chest icon
// refreshes.
inline constexpr const char* kStarChestChanged = "refresh_star_chest";

// A rewarded video was watched to its end (posted by the video reward watcher); the scene
// that asked for it grants its reward.
inline constexpr const char* kVideoWatched = "msg_video_watched";

// The board journey's dice count changed (posted by the journey's dice store).
inline constexpr const char* kJourneyDiceChanged = "aisa_dice_changed";
// The board journey's open task changed (drawn anew or its progress grew).
inline constexpr const char* kJourneyTaskChanged = "aisa_task_changed";
// Dice were added to the dream board (posted by the dream board's dice store).
inline constexpr const char* kDreamDiceAdded = "add_dice_num";

// Show the lobby's next pending popup (posted and observed by the lobby).
inline constexpr const char* kShowLayer = "show_layer";
// A lobby popup closed: the lobby runs the next step of its arrival queue (posted by the
// quest reward and the rate-us popup as they close).
inline constexpr const char* kCheckShowLayer = "check_show_layer";
// The lobby settled after an arrival (posted by the lobby when no stars fly, or once they
// landed); a part that waits for the map to be calm may follow it.
inline constexpr const char* kItemBought = "msg_item_bought";
// Leave the level for the lobby (posted by the level's dialogs; the play scene changes scene).
inline constexpr const char* kGoToLevel = "go_to_level";
// Show the level-failed panel (posted by the quit confirmation; the play scene opens it).
inline constexpr const char* kShowLose = "show_lose";
// The player starts and ends building in the lobby (posted by the room-building feature); the
// running lobby enters and leaves build mode.
inline constexpr const char* kEnterBuildMode = "enter_build_mode";
inline constexpr const char* kLeaveBuildMode = "leave_build_mode";
// Show the dice roll (posted by the level-start popup once its close animation ends).
inline constexpr const char* kShowDice = "show_3d_dice";

// The mailbox's contents changed (posted by the mailbox); the settings button and panel
// refresh.
inline constexpr const char* kMailChanged = "mail_changed";
// The merge chest's count changed (posted by the merge chest's store).
inline constexpr const char* kMergeChestChanged = "merge_chest_changed";
// The player picked a language (posted by the language popup); the settings panel refreshes
// and relays kUpdateLanguage.
inline constexpr const char* kLanguageChanged = "lang_changed";
// Texts must be drawn again in the new language (posted by the settings panel); the lobby and
// the play HUD redraw.
inline constexpr const char* kUpdateLanguage = "update_language";
// Open the villa (posted by the villa's progress item and its map button).
inline constexpr const char* kShowVilla = "show_villa_view";

}  // namespace game::notify
