#include "game/events/jigsaw/JigsawFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/events/jigsaw/JigsawEventIcon.h"
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/JigsawWinTicketsPanel.h"
#include "game/events/jigsaw/LayerJigsawComplete.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kPanelEntry = LayerJigsawEvent::kNodeNameEntry;

// Inside the delivery's batch: the purchase taken and the pack's goods reach the file together,
// before the popup shows them; one of each product per check, in product order.
void deliverPacks(engine::Node& host) {
    for (const JigsawPack& pack : JigsawPacks::all()) {
        if (!PendingPurchases::take(pack.product)) continue;
        JigsawPacks::grant(pack);
        if (auto* popup = LayerJigsawComplete::create(pack.product))
            host.addChild(popup, 0, LayerJigsawComplete::kNodeName);
        if (auto* jigsaw = openChildAs<LayerJigsawEvent>(host, kPanelEntry)) jigsaw->refreshView();
    }
}

// On arrival, once a run: the event's layer, unless it is up already.
void openEvent(engine::Node& lobby) {
    JigsawRules::markShown();
    if (openChildAs<LayerJigsawEvent>(lobby, kPanelEntry)) return;
    addNewPanel<LayerJigsawEvent>(lobby, 0, layoutName(kPanelEntry));
}

}  // namespace

void registerJigsawEvent() {
    FeatureDescriptor d;
    d.name = "jigsaw";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::jigsaw);
    d.end = &JigsawRules::runEnd;
    d.startLevel = JigsawRules::kStartLevel;
    d.cooldownSeconds = JigsawRules::kCooldownSeconds;
    d.reset = &JigsawRules::reset;
    d.shouldShow = &JigsawRules::shouldShow;
    d.markShown = &JigsawRules::markShown;
    d.panels = {{static_cast<int>(ELayers::jigsawEvent), kPanelEntry, &createNode<LayerJigsawEvent>}};
    d.icons = {{3201, false, &createNode<JigsawEventIcon>}};
    // Its due test is shouldShow above.
    d.arrivals = {{"jigsaw", 165, true, nullptr, &openEvent}};
    d.products = {{JigsawPacks::kFirstProduct, JigsawPacks::kLastProduct, 130, &deliverPacks}};
    d.payWin = &JigsawRules::creditLevelTickets;
    // The column's third strip, below the shell tower's and the property board's.
    d.winPanel = {3, JigsawWinTicketsPanel::kNodeNameEntry, &JigsawWinTicketsPanel::createForLastWin};
    d.resetStatics = &JigsawRules::resetStatics;
    FeatureRegistry::add(d);
    // The guide's three steps (the icon, then the throw button twice) count in the record.
    guideFeatureLinks().jigsawSecondsLeft = &JigsawRules::remainingSeconds;
    guideFeatureLinks().jigsawStep = {&JigsawRules::guideStep, &JigsawRules::setGuideStep};
}

}  // namespace game
