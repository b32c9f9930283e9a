/*
 * Registers two lobby panel features and hands over their VIP purchases. Each register function
 * fills one descriptor with node factories and function pointers, so the checks and deliveries run
 * when the descriptor's user calls them, not at registration. Both deliveries take the same path:
 * take the pending purchase, set VIP, refresh the pass if it is open, close one other child, then
 * add a panel. The monthly pass also counts won levels through payWin.
 */
#include "game/passes/PassesFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/FarmPassIcon.h"
#include "game/passes/FarmPassPopups.h"
#include "game/passes/LayerFarmPass.h"
#include "game/passes/LayerMonthlyPass.h"
#include "game/passes/LayerMonthlyPassComplete.h"
#include "game/passes/LayerMonthlyPassVipOffer.h"
#include "game/passes/MonthlyPassIcon.h"
#include "game/passes/MonthlyPassRules.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kFarmPassVip = 29;
constexpr int kFarmPassEntry = 3150;
constexpr int kMonthlyPassVip = 19;
constexpr int kMonthlyPassEntry = LayerMonthlyPass::kNodeNameEntry;

void openSeasonEnd(engine::Node& lobby) {
    // A second request while one is open creates nothing.
    if (!lobby.getChildByName("LayerClaimFarmPass"))
        addNewPanel<LayerFarmPassSeasonEnd>(lobby, 1, "LayerClaimFarmPass");
}

// Without a pending purchase nothing happens. VIP is set before any view is touched, so an open
// pass is refreshed with it in place, and the purchase takes effect even when no pass is open.
void deliverFarmPass(engine::Node& host) {
    if (!PendingPurchases::take(kFarmPassVip)) return;
    LayerFarmPass::setVip();
    if (auto* pass = openChildAs<LayerFarmPass>(host, kFarmPassEntry)) pass->refreshView();
    closeChildNamed(host, 3151);
    addNewPanel<LayerFarmPassVipBought>(host, 3);
}

void deliverMonthlyPass(engine::Node& host) {
    if (!PendingPurchases::take(kMonthlyPassVip)) return;
    MonthlyPassRules::setVip();
    if (auto* pass = openChildAs<LayerMonthlyPass>(host, kMonthlyPassEntry)) pass->refreshView();
    closeChildNamed(host, LayerMonthlyPassVipOffer::kNodeNameEntry);
    addNewPanel<LayerMonthlyPassComplete>(host, 3);
}

// Inside the win's batch.
void countMonthlyWin(int level, int) { MonthlyPassRules::addFinishedLevel(level); }

}  // namespace

void registerFarmPass() {
    FeatureDescriptor d;
    d.name = "farm pass";
    d.kind = FeatureKind::lobbyPanel;
    // The entry must stay the one deliverFarmPass looks up, or an open pass would not be found and
    // refreshed.
    d.panels = {{static_cast<int>(ELayers::farmPass), kFarmPassEntry, &createNode<LayerFarmPass>}};
    d.icons = {{3213, true, &createNode<FarmPassIcon>}};
    d.arrivals = {{"farm pass season end", 110, true, &LayerFarmPass::isSeasonOver, &openSeasonEnd}};
    d.products = {{kFarmPassVip, kFarmPassVip, 30, &deliverFarmPass}};
    FeatureRegistry::add(d);
}

void registerMonthlyPass() {
    FeatureDescriptor d;
    d.name = "monthly pass";
    d.kind = FeatureKind::lobbyPanel;
    d.panels = {{static_cast<int>(ELayers::monthlyPass), kMonthlyPassEntry, &createNode<LayerMonthlyPass>}};
    d.icons = {{3207, true, &createNode<MonthlyPassIcon>}};
    d.products = {{kMonthlyPassVip, kMonthlyPassVip, 40, &deliverMonthlyPass}};
    // countMonthlyWin ignores its second argument; the count needs only the level.
    d.payWin = &countMonthlyWin;
    FeatureRegistry::add(d);
    // The lobby's guide points at the icon once the pass is there for the player.
    guideFeatureLinks().monthlyPassShouldShow = [] { return MonthlyPassRules::shouldShow(LevelDataStore::currentLevel()); };
}

}  // namespace game
