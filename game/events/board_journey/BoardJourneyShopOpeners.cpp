// The openers of the journey's shops and of the popup of a delivered pack.
#include <string>

#include "game/base/LayoutNames.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/LayerBoardJourneyPackBought.h"
#include "game/events/board_journey/LayerBoardJourneyShop.h"

namespace game::journey {

namespace {

template <class Panel, class... Args>
engine::Node* openOnce(engine::Node& host, const std::string& name, Args&&... args) {
    if (name.empty()) return nullptr;
    if (engine::Node* shown = host.getChildByName(name)) return shown;
    Panel* panel = Panel::create(std::forward<Args>(args)...);
    if (panel) host.addChild(panel, 0, name);
    return panel;
}

}  // namespace

engine::Node* openShop(engine::Node& host, BoardJourneyShop shop) {
    if (shop == BoardJourneyShop::superDice) return openOnce<LayerBoardJourneySuperDiceShop>(host, kSuperDiceShopName);
    return openOnce<LayerBoardJourneyExtraCoinsShop>(host, layoutName(kExtraCoinsShopEntry));
}

engine::Node* openOutOfDiceShop(engine::Node& host) {
    return openShop(host, mapShowsExtraCoinsIcon(host) ? BoardJourneyShop::extraCoins : BoardJourneyShop::superDice);
}

// Each delivered pack has its own popup, so two packs delivered together stack, the later on
// top; the popups are never looked up by name, only added under it.
engine::Node* openPackBought(engine::Node& host, const BoardJourneyPack& pack) {
    engine::Node* popup = nullptr;
    const char* name = kExtraCoinsBoughtName;
    if (pack.shop == BoardJourneyShop::superDice) {
        popup = LayerBoardJourneySuperDiceBought::create(pack);
        name = kSuperDiceBoughtName;
    } else {
        popup = LayerBoardJourneyExtraCoinsBought::create(pack);
    }
    if (popup) host.addChild(popup, 0, name);
    return popup;
}

}  // namespace game::journey
