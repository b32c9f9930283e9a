#include "game/rewards/RewardsFeature.h"

#include <vector>

#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/base/RandomPool.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/rewards/ChestContents.h"
#include "game/rewards/FreeCoinsIcon.h"
#include "game/rewards/FreeCoinsViews.h"
#include "game/rewards/LayerChestOpen.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/rewards/LayerFreeCoins.h"
#include "game/rewards/LayerFreeCoinsReward.h"
#include "game/rewards/LayerPiggyBank.h"
#include "game/rewards/LayerPiggyBankGuide.h"
#include "game/rewards/LayerPiggyBankOpen.h"
#include "game/rewards/PiggyBankIcon.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kPiggyBankProduct = 18;
constexpr int kPiggyBankEntry = LayerPiggyBank::kNodeNameEntry;
constexpr int kPiggyBankIconEntry = 3214;

void openPiggyBank(engine::Node& lobby) {
    if (addNewPanel<LayerPiggyBank>(lobby, 0, layoutName(kPiggyBankEntry))) PiggyBankRules::markShown();
}

// Inside the delivery's batch: the purchase taken, the coins credited and the bank marked
// bought reach the file together; the payout panel only shows them.
void deliverPiggyBank(engine::Node& host) {
    if (!PendingPurchases::take(kPiggyBankProduct)) return;
    const int coins = PiggyBankRules::payOut();
    closeChildNamed(host, kPiggyBankEntry);
    if (auto* payout = LayerPiggyBankOpen::create(coins)) host.addChild(payout, 0, LayerPiggyBankOpen::kNodeName);
}

// Inside the win's batch.
void payPiggyBankDeposit(int, int) { PiggyBankRules::payWinDeposit(RandomPool::next()); }

bool showPiggyBankDeposit(engine::Node& parent, std::function<void()> done) {
    const int amount = PiggyBankRules::lastDeposit();
    if (amount <= 0) return false;
    const std::string name = layoutName(LayerPiggyBankGuide::kNodeNameEntry);
    // One is up already: it opens the level-complete layer when it goes.
    if (parent.getChildByName(name)) return true;
    auto* popup = LayerPiggyBankGuide::create(amount, std::move(done));
    if (!popup) return false;
    parent.addChild(popup, 0, name);
    return true;
}

void openDailyReward(engine::Node& lobby) { addNewPanel<LayerDailyReward>(lobby, 0); }

// A chest the game stopped before it was collected: shown again as it was drawn.
bool hasWaitingChest() { return !ChestContents::pending().empty(); }

void openWaitingChest(engine::Node& lobby) {
    const std::vector<ChestDraw> waiting = ChestContents::pending();
    if (waiting.empty() || lobby.getChildByName(LayerChestOpen::kNodeName)) return;
    if (LayerChestOpen* panel = addNewPanel<LayerChestOpen>(lobby, 0, LayerChestOpen::kNodeName))
        panel->showWaitingChest(waiting.front());
}

// The watched free-coins video: paid (a view used and the goods credited, together) before
// its popup shows the goods flying; the open panel then rolls a new offer. A report of a video
// nobody asked for, or a second report of the same one, pays and shows nothing.
void payFreeCoins(engine::Node& lobby) {
    if (!FreeCoinsViews::payVideo()) return;
    if (!lobby.getChildByName(LayerFreeCoinsReward::kNodeName))
        if (auto* reward = LayerFreeCoinsReward::create()) lobby.addChild(reward, 1, LayerFreeCoinsReward::kNodeName);
    if (auto* panel = dynamic_cast<LayerFreeCoins*>(lobby.getChildByName(layoutName(FreeCoinsIcon::kPanelEntry))))
        panel->rollRewards(LayerFreeCoins::kAfterVideoDelay);
}

}  // namespace

void registerPiggyBank() {
    FeatureDescriptor d;
    d.name = "piggy bank";
    d.kind = FeatureKind::lobbyPanel;
    d.shouldShow = &PiggyBankRules::shouldShow;
    d.markShown = &PiggyBankRules::markShown;
    d.panels = {{static_cast<int>(ELayers::piggyBank), kPiggyBankEntry, &createNode<LayerPiggyBank>}};
    d.icons = {{kPiggyBankIconEntry, true, &createNode<PiggyBankIcon>}};
    // Its stages can all be reached between two visits (a bank filled by several wins): one
    // opening a visit, the next stage on the next visit.
    d.arrivals = {{"piggy bank", 120, true, nullptr, &openPiggyBank, true}};
    d.products = {{kPiggyBankProduct, kPiggyBankProduct, 50, &deliverPiggyBank}};
    d.payWin = &payPiggyBankDeposit;
    d.showWinPopup = &showPiggyBankDeposit;
    FeatureRegistry::add(d);
}

void registerDailyReward() {
    FeatureDescriptor d;
    d.name = "daily reward";
    d.kind = FeatureKind::lobbyPanel;
    d.shouldShow = &LayerDailyReward::shouldShow;
    d.arrivals = {{"daily reward", 70, false, nullptr, &openDailyReward}};
    d.resetStatics = [] { LayerDailyReward::hasShow = false; };
    FeatureRegistry::add(d);
}

void registerChestOpening() {
    FeatureDescriptor d;
    d.name = "chest opening";
    d.kind = FeatureKind::lobbyPanel;
    d.arrivals = {{"waiting chest", 5, false, &hasWaitingChest, &openWaitingChest}};
    FeatureRegistry::add(d);
}

void registerFreeCoins() {
    FeatureDescriptor d;
    d.name = "free coins";
    d.kind = FeatureKind::lobbyPanel;
    d.icons = {{3206, true, &createNode<FreeCoinsIcon>}};
    d.videoRequest = static_cast<int>(VideoRequestType::freeCoins);
    d.videoRewarded = &payFreeCoins;
    d.resetStatics = &FreeCoinsViews::resetStatics;
    FeatureRegistry::add(d);
}

}  // namespace game
