#include "game/app/FeatureList.h"

#include "game/app/BuildingLinks.h"
#include "game/building/BuildingFeature.h"
#include "game/events/board_journey/BoardJourneyFeature.h"
#include "game/events/dream_board/DreamBoardFeature.h"
#include "game/events/jackpot/JackpotFeature.h"
#include "game/events/jigsaw/JigsawFeature.h"
#include "game/events/magic_pair/MagicPairFeature.h"
#include "game/events/monkey_run/MonkeyRunFeature.h"
#include "game/events/property_board/PropertyBoardFeature.h"
#include "game/events/shell_tower/ShellTowerFeature.h"
#include "game/events/tournament/TournamentFeature.h"
#include "game/events/wish_wheel/WishWheelFeature.h"
#include "game/mailbox/MailboxFeature.h"
#include "game/merge/MergeFeature.h"
#include "game/passes/PassesFeature.h"
#include "game/rewards/RewardsFeature.h"
#include "game/sales/flower_sale/FlowerSaleFeature.h"
#include "game/sales/magical_sale/MagicalSaleFeature.h"
#include "game/sales/treasure_express/TreasureExpressFeature.h"
#include "game/sales/treasure_wheel/TreasureWheelFeature.h"
#include "game/sales/wonder_deals/WonderDealsFeature.h"
#include "game/shop/ShopFeature.h"
#include "game/villa/VillaFeature.h"

namespace game {

void registerFeatures() {
    // The timed events and sales in the order the scheduler rebuilds its list and tries new
    // runs (stored run counts and tests depend on it).
    registerTournamentEvent();
    registerTreasureWheelSale();
    registerMonkeyRunEvent();
    registerMagicPairEvent();
    registerShellTowerEvent();
    registerPropertyBoardEvent();
    registerJackpotEvent();
    registerDreamBoardEvent();
    registerWishWheelEvent();
    registerTreasureExpressSale();
    registerMagicalSale();
    registerFlowerSale();
    registerJigsawEvent();
    registerBoardJourneyEvent();
    registerWonderDealsSale();
    // The side games and the lobby's other features.
    registerMergeGame();
    registerFarmPass();
    registerMonthlyPass();
    registerPiggyBank();
    registerDailyReward();
    registerChestOpening();
    registerFreeCoins();
    registerMailbox();
    registerShop();
    registerVilla();
    registerBuilding();
    // Room building's requests to the lobby.
    linkRoomBuildingToLobby();
}

}  // namespace game
