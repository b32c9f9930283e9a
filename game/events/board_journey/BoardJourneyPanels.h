#pragma once
// How the journey's screens reach one another. They all live beside the map layer, in the
// lobby's panel host (the node the purchase delivery adds its popups to), each under its own
// node name, so a lookup by name from any of them finds the others. Each opener adds its panel
// at z-order 0 unless one of that name is there already, and answers the panel (null when it
// could not be made). The map's redraws do nothing when no map is open.
#include "engine/core/Math.h"
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace engine {
class Node;
}

namespace game::journey {

// Node names (layout-name entries where the name is an entry).
inline constexpr int kMapEntry = 1330;
inline constexpr int kBuildingPanelEntry = 1229;
inline constexpr int kRewardPanelEntry = 1230;
inline constexpr int kExtraCoinsShopEntry = 3169;
inline constexpr const char* kChestPanelName = "LayerAsiaJourneyChestOpen";
inline constexpr const char* kHelpName = "LayerAsiaJourneyHelp";
inline constexpr const char* kBuildHelpName = "LayerAsiaJourneyBuildHelp";
inline constexpr const char* kSuperDiceShopName = "LayerAsiaJourneyShopSuperDice";
inline constexpr const char* kTaskListName = "LayerAsiaJourneyTask";
inline constexpr const char* kTaskExpiredName = "LayerAsiaJourneyTaskExpired";
inline constexpr const char* kRestartName = "LayerAsiaJourneyRestart";
inline constexpr const char* kExtraCoinsBoughtName = "LayerAsiaJourneyShopExtraCoinsComplete";
inline constexpr const char* kSuperDiceBoughtName = "LayerAsiaJourneyShopSuperDiceComplete";
inline constexpr const char* kShopCompleteName = "LayerAsiaJourneyShopCompleteDice";
inline constexpr const char* kTaskIconName = "AsiaJourneyTaskIcon";
inline constexpr const char* kLobbyIconName = "AsiaJourneyIcon";

// True from a throw (on the map or in a building) until its last effect ends; the journey's
// buttons ignore taps while it is set. The map clears it when it opens and when it goes, and
// the building panel when it goes, so a screen closed mid-throw never leaves the buttons dead.
inline bool busy = false;

// --- the map (LayerBoardJourney) ----------------------------------------------------------------
void refreshMap(engine::Node& host);
void refreshMapBottomPanels(engine::Node& host);
// A chest's balloon carries the traveller `steps` points on (already stored), from a screen
// point; `coins` (already paid) show where it lands.
void liftTravellerOnMap(engine::Node& host, const engine::Vec2& from, int steps, int coins);
// The bonus pot's label bumps and shows the stored pot.
void showBonusCoinsOnMap(engine::Node& host);
// World positions the chest's rewards fly to; false without a map.
bool mapDiePosition(engine::Node& host, engine::Vec2& at);
bool mapBonusLabelPosition(engine::Node& host, engine::Vec2& at);
// After a restart: the map scrolled back to the start at once, and redrawn.
void restartMap(engine::Node& host);
// After an extra-coins pack: the coin markers of the plain points appear one after another.
void showPendingCoinMarkers(engine::Node& host);
// Whether the map's extra-coins icon shows (the out-of-dice shop is then the extra-coins one).
bool mapShowsExtraCoinsIcon(engine::Node& host);
// The coin award label at `at` and its coins flying to the wallet; the coins are already paid.
void showCoinAward(engine::Node& at, int amount);

// --- panels -------------------------------------------------------------------------------------
engine::Node* openBuildingPanel(engine::Node& host, int building);
engine::Node* openChestPanel(engine::Node& host, const BoardJourneyRules::MapThrow& outcome);
engine::Node* openLandmarkReward(engine::Node& host);
engine::Node* openRestartNotice(engine::Node& host);
engine::Node* openShop(engine::Node& host, BoardJourneyShop shop);
// The shop a player out of dice is offered: extra coins while that icon shows, else super dice.
engine::Node* openOutOfDiceShop(engine::Node& host);
// The popup of a delivered pack (already granted); its close opens the purchase-complete
// notice, which shows the notice's dice (granted with the pack).
engine::Node* openPackBought(engine::Node& host, const BoardJourneyPack& pack);
engine::Node* openHelp(engine::Node& host);
engine::Node* openBuildHelp(engine::Node& host);
engine::Node* openTaskList(engine::Node& host);

// --- widgets bound to a layout node of the panel `owner` ---------------------------------------
// The task icon; the map shows its left bubble, the building panel its right one.
engine::Node* attachTaskIcon(engine::Node& layoutNode, engine::Node& owner, bool leftBubble);
engine::Node* attachBoostIcon(engine::Node& layoutNode, engine::Node& owner, BoardJourneyShop shop);

}  // namespace game::journey
