#include "game/app/FeatureList.h"

#include "game/events/magic_pair/MagicPairTickets.h"
#include "game/events/monkey_run/MonkeyRunTickets.h"
#include "game/events/wish_wheel/WishWheelTickets.h"
#include "game/merge/MergeTickets.h"
#include "game/sales/treasure_express/TreasureExpressTickets.h"

namespace game {

void registerFeatures() {
    registerMergeTickets();
    registerMagicPairTickets();
    registerWishWheelTickets();
    registerTreasureExpressTickets();
    registerMonkeyRunTickets();
}

}  // namespace game
