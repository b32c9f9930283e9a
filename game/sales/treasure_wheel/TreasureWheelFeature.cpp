/*
 * Registers the treasure wheel sale and delivers its bought spin. The descriptor points the run's
 * hooks at TreasureWheelRules and the product at deliverSpin. A delivery stores the owed spin
 * first and then updates whichever of the sale's nodes are open, so it also works with the panel
 * closed.
 */
#include "game/sales/treasure_wheel/TreasureWheelFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"
#include "game/sales/treasure_wheel/TreasureWheelIcon.h"
#include "game/sales/treasure_wheel/TreasureWheelPopups.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kSpin = TreasureWheelRules::kProduct;
constexpr int kPanelEntry = LayerTreasureWheel::kNodeNameEntry;
constexpr int kIconEntry = 3190;

void deliverSpin(engine::Node& host) {
    // With no purchase taken the delivery ends before anything is stored, so no spin is added.
    if (!PendingPurchases::take(kSpin)) return;
    // No goods and no popup: the bought spin pays out on the wheel. Inside the delivery's
    // batch, so the purchase taken and the spin owed reach the file together.
    TreasureWheelRules::setPurchased(true);
    // Comes after the store is written, because refreshView shows the stored state.
    if (auto* wheel = openChildAs<LayerTreasureWheel>(host, kPanelEntry)) wheel->refreshView();
    closeChildNamed(host, LayerTreasureWheelLeaveOffer::kNodeNameEntry);
    if (auto* confirm = openChildAs<LayerTreasureWheelCloseConfirm>(host, LayerTreasureWheelCloseConfirm::kNodeNameEntry))
        confirm->hide();
}

}  // namespace

void registerTreasureWheelSale() {
    FeatureDescriptor d;
    d.name = "treasure wheel";
    d.kind = FeatureKind::sale;
    d.type = static_cast<int>(EActivitiesType::treasureWheel);
    d.end = &TreasureWheelRules::runEnd;
    d.startLevel = 31;
    // Five days: 432000 / 86400 seconds.
    d.cooldownSeconds = 432000;
    d.reset = &TreasureWheelRules::reset;
    d.shouldShow = &TreasureWheelRules::shouldShow;
    d.markShown = &TreasureWheelRules::markShown;
    // The same name entry deliverSpin looks the panel up by; if the two differed, a delivery would
    // not refresh an open panel.
    d.panels = {{static_cast<int>(ELayers::treasureWheel), kPanelEntry, &createNode<LayerTreasureWheel>}};
    d.icons = {{kIconEntry, false, &createNode<TreasureWheelIcon>}};
    d.arrivals = {{"treasure wheel", 90, true, nullptr, nullptr}};
    d.products = {{kSpin, kSpin, 70, &deliverSpin}};
    FeatureRegistry::add(d);
}

}  // namespace game
