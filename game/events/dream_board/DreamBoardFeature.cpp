#include "game/events/dream_board/DreamBoardFeature.h"

#include <vector>

#include "game/base/ActivityTypes.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(DreamBoardIcon)

void openEvent(engine::Node&) { LayerDreamBoard::openFromLobby(); }

struct DicePack {
    int product;
    int dice;
    std::vector<Item> items;
};

void deliverDicePacks(engine::Node& host) {
    using G = GameItem;
    const DicePack packs[] = {
        {20, 6, {{G::plusFiveBubbles, 5}, {G::undo, 9}}},
        {21, 12, {{G::preLevelBoosterA, 9}, {G::wildBubble, 9}}},
        {22, 20, {{G::preLevelBoosterD, 15}, {G::plusFiveBubbles, 11}, {G::wildBubble, 11}}},
    };
    for (const DicePack& pack : packs) {
        if (!PendingPurchases::take(pack.product)) continue;
        auto* panel = addNewPanel<LayerDreamDicePackBought>(host, 3);
        DreamBoardRules::setDiceCount(flooredSum(DreamBoardRules::diceCount(), pack.dice));
        for (const Item& item : pack.items) ItemInventory::addCount(item.item, item.amount);
        if (panel) panel->show(pack.product - 20);
    }
}

}  // namespace

void registerDreamBoardEvent() {
    FeatureDescriptor d;
    d.name = "dream board";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::dreamBoard);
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
    d.products = {{20, 22, 110, &deliverDicePacks}};
    d.items = {{GameItem::dreamBoardDice, nullptr, &DreamBoardRules::addDice, nullptr}};
    FeatureRegistry::add(d);
}

}  // namespace game
