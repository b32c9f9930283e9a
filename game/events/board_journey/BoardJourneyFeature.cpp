/*
 * Connects the journey event to the game's shared systems. registerBoardJourneyEvent fills one
 * descriptor with the rule functions, the map panel, the icon, the product ranges and the dice
 * item, adds it to the registry, and then links three guide steps to the rules. The delivery
 * functions named in the descriptor work on a host node: for each pending product of one shop they
 * take the purchase, grant its pack and update what the host shows.
 */
#include "game/events/board_journey/BoardJourneyFeature.h"

#include "engine/services/SettingsStore.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(BoardJourneyIcon)

constexpr int kIconEntry = 3202;

// One of each product per check, in product order. The purchase taken and the pack's goods
// reach the file together, before any popup shows them.
void deliverShop(engine::Node& host, BoardJourneyShop shop) {
    for (const BoardJourneyPack* pack : BoardJourneyPacks::ofShop(shop)) {
        // An idle check writes nothing, not even an empty batch.
        if (!PendingPurchases::has(pack->product)) continue;
        {
            engine::SettingsStore::Batch batch;
            // The check above only looks; this call claims the purchase. If it fails, nothing is
            // granted and the loop goes on to the next pack.
            if (!PendingPurchases::take(pack->product)) continue;
            BoardJourneyPacks::grant(*pack);
        }
        journey::openPackBought(host, *pack);
        // An extra coins purchase also closes its shop on the host; super dice only has the map
        // refreshed.
        if (shop == BoardJourneyShop::extraCoins) {
            journey::showPendingCoinMarkers(host);
            closeChildNamed(host, journey::kExtraCoinsShopEntry);
        } else {
            journey::refreshMap(host);
        }
    }
}

// A product range names a function that gets only the host, so these two wrappers supply the shop.
void deliverExtraCoins(engine::Node& host) { deliverShop(host, BoardJourneyShop::extraCoins); }
void deliverSuperDice(engine::Node& host) { deliverShop(host, BoardJourneyShop::superDice); }

}  // namespace

void registerBoardJourneyEvent() {
    using Rules = BoardJourneyRules;
    using Packs = BoardJourneyPacks;
    FeatureDescriptor d;
    d.name = "board journey";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::boardJourney);
    // The rules are handed over as functions, not results, so the end time is worked out when it
    // is asked for and not fixed at registration.
    d.end = &Rules::runEnd;
    d.startLevel = Rules::kStartLevel;
    d.cooldownSeconds = Rules::kCooldownSeconds;
    d.reset = [] { Rules::reset(); };
    d.shouldShow = &Rules::shouldShow;
    d.markShown = &Rules::markShown;
    d.panels = {{static_cast<int>(ELayers::boardJourney), journey::kMapEntry, &createNode<LayerBoardJourney>}};
    d.icons = {{kIconEntry, false, &createNode<BoardJourneyIcon>}};
    d.arrivals = {{"board journey", 50, true, nullptr, nullptr}};
    // Both bounds belong to the range, hence the minus one: three packs starting at product 10
    // would cover 10 to 12.
    d.products = {
        {Packs::kFirstExtraCoinsProduct, Packs::kFirstExtraCoinsProduct + Packs::kPacksPerShop - 1, 140,
         &deliverExtraCoins},
        {Packs::kFirstSuperDiceProduct, Packs::kFirstSuperDiceProduct + Packs::kPacksPerShop - 1, 150,
         &deliverSuperDice},
    };
    d.payWin = &Rules::creditLevelTickets;
    d.items = {{GameItem::journeyDice, nullptr, &Rules::addDice, &Rules::superDiceRunning}};
    d.resetStatics = &Rules::resetStatics;
    FeatureRegistry::add(d);
    // The guide's journey steps count in the record.
    guideFeatureLinks().journeyMapStep = {&Rules::guideStep, &Rules::setGuideStep};
    guideFeatureLinks().journeyTaskStep = {&Rules::taskGuideStep, &Rules::setTaskGuideStep};
    guideFeatureLinks().journeyBalloonStep = {&Rules::balloonGuideStep, &Rules::setBalloonGuideStep};
}

}  // namespace game
