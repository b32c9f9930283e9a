/*
 * Registers the dream board with the feature registry and delivers its bought dice packs.
 * registerDreamBoardEvent() fills one descriptor with function pointers and node factories and
 * adds it; no panel or icon is created at that point. The registry's users reach the rules, the
 * panels and deliverDicePacks() through those entries.
 */
#include "game/events/dream_board/DreamBoardFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/events/dream_board/DreamBoardIcon.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/DreamBoardWinTicketsPanel.h"
#include "game/events/dream_board/DreamDicePacks.h"
#include "game/events/dream_board/LayerDreamDicePackBought.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

void openEvent(engine::Node&) { LayerDreamBoard::openFromLobby(); }

// Inside the delivery's batch: the purchase taken and the pack's dice and items reach the file
// together, before the popup shows them; one of each product per check, in product order.
void deliverDicePacks(engine::Node& host) {
    for (const DreamDicePack& pack : DreamDicePacks::all()) {
        // Taking the purchase comes before the grant and decides it: a pack with no pending
        // purchase is passed over and grants nothing.
        if (!PendingPurchases::take(pack.product)) continue;
        DreamDicePacks::grant(pack);
        // The grant is already made, so a popup that cannot be created costs the player only the
        // notice.
        if (auto* popup = LayerDreamDicePackBought::create()) {
            host.addChild(popup, LayerDreamDicePackBought::kZOrder, LayerDreamDicePackBought::kNodeName);
            // The popup gets a zero-based pack number: product kFirstProduct + 2 is shown as 2.
            popup->show(pack.product - DreamDicePacks::kFirstProduct);
        }
    }
}

}  // namespace

void registerDreamBoardEvent() {
    FeatureDescriptor d;
    d.name = "dream board";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::dreamBoard);
    // The function itself is stored, not its result, so the run's end is worked out when it is
    // asked for.
    d.end = &DreamBoardRules::runEnd;
    d.startLevel = DreamBoardRules::kStartLevel;
    d.cooldownSeconds = DreamBoardRules::kCooldownSeconds;
    d.reset = &DreamBoardRules::reset;
    d.shouldShow = &DreamBoardRules::shouldShow;
    d.markShown = &DreamBoardRules::markShown;
    d.payWin = &DreamBoardRules::creditLevelTickets;
    d.resetStatics = &DreamBoardRules::resetStatics;
    d.panels = {{static_cast<int>(ELayers::dreamBoard), 3235, &createNode<LayerDreamBoard>},
                {static_cast<int>(ELayers::dreamBoardMap), 3236, &createNode<LayerDreamBoardMap>}};
    d.icons = {{3196, false, &createNode<DreamBoardIcon>}};
    d.arrivals = {{"dream board", 210, true, nullptr, &openEvent}};
    // The handler walks DreamDicePacks::all(), so a product added to this range also needs a pack
    // there, or its purchase is never taken here.
    d.products = {{DreamDicePacks::kFirstProduct, DreamDicePacks::kLastProduct, 110, &deliverDicePacks}};
    d.items = {{GameItem::dreamBoardDice, nullptr, &DreamBoardRules::addDice, nullptr}};
    // The column's first strip, above the shell tower's.
    d.winPanel = {0, DreamBoardWinTicketsPanel::kNodeNameEntry, &DreamBoardWinTicketsPanel::createForLastWin};
    // Comes last, once the fields above are filled in.
    FeatureRegistry::add(d);
}

}  // namespace game
