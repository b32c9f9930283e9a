/*
 * Describes the merge game to the feature registry and supplies the callbacks that open its layer
 * and hand out bought packs. The registry entry holds function pointers, so the rules behind them
 * are asked when called, not at registration.
 */
#include "game/merge/MergeFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/economy/CoinCounter.h"
#include "game/merge/ItemBlueChest.h"
#include "game/merge/ItemMergeIcon.h"
#include "game/merge/LayerMerge.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

void openGame(engine::Node& lobby) { addNewPanel<LayerMerge>(lobby, 0, LayerMerge::kNodeName); }

// The first pending store pack.
void deliverStorePack(engine::Node& host) {
    for (int product : {23, 24, 25}) {
        if (!PendingPurchases::take(product)) continue;
        const int kind = product == 23 ? 1 : 2;
        // Set before the popup is created, so the kind is already there while it builds itself.
        LayerMergeStoreComplete::type = kind;
        ItemBlueChest::addCount(1, kind);
        addNewPanel<LayerMergeStoreComplete>(host, 3, "LayerMergeStoreComplete");
        CoinCounter::addCount(kind == 1 ? 20000 : 50000);
        return;
    }
}

}  // namespace

void registerMergeGame() {
    FeatureDescriptor d;
    d.name = "merge game";
    d.kind = FeatureKind::sideGame;
    d.shouldShow = &LayerMerge::shouldShow;
    d.icons = {{3204, true, &createNode<ItemMergeIcon>}};
    d.arrivals = {{"merge game", 150, true, nullptr, &openGame}};
    // 23 and 25 are the ends of the product list that deliverStorePack() tries, so both places
    // have to change together.
    d.products = {{23, 25, 20, &deliverStorePack}};
    d.tickets = {.channel = kMergeTicketChannel,
                 .hudEntry = 2847,
                 .hudSlot = 2,
                 .bubbleOrder = 0,
                 .bubbleCard = kMergeTicketCard,
                 .bubbleTickets = &BoardBuildRules::mergeTickets,
                 .remainingSeconds = &LayerMerge::remainingSeconds,
                 .quitRow = 3,
                 .quitRowLayout = 1105};
    FeatureRegistry::add(d);
}

}  // namespace game
