/*
 * Keeps the sale's four stored slots and the rules that change them. Won stars collect in the
 * pending slot; opening the panel moves them onto the bar, and a full bar adds a stage. Reads and
 * writes go through slot and setSlot, which load the shared configs list when it is shorter than
 * four entries, so code indexing configs directly must call one of them first.
 */
#include "game/sales/magical_sale/LayerMagicalSale.h"

#include <algorithm>
#include <array>

#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"

namespace game {

const LayerMagicalSale::Bundle& LayerMagicalSale::bundle() {
    using G = GameItem;
    static const Bundle kBundle{
        30,
        {G::plusFiveBubbles, G::wildBubble, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD},
        3,
        170000};
    return kBundle;
}

namespace {

// Indexed by stages done, so entry 0 is the offer before any stage. The difference between
// neighbours is what one stage adds: 150 - 120 gives "+30%" for the third.
constexpr std::array<int, LayerMagicalSale::kStages + 1> kBonusPercent = {0, 60, 120, 150, 210};

}  // namespace

std::vector<int> LayerMagicalSale::configs;

void LayerMagicalSale::loadConfig() { configs = loadConfigList(kConfigKey, kConfigSlots, kConfigSlots); }

void LayerMagicalSale::saveConfig() { saveConfigList(kConfigKey, configs); }

void LayerMagicalSale::reset() {
    configs.assign(kConfigSlots, 0);
    saveConfig();
}

int LayerMagicalSale::slot(size_t index) {
    if (configs.size() < kConfigSlots) loadConfig();
    return configs[index];
}

void LayerMagicalSale::setSlot(size_t index, int value) {
    if (configs.size() < kConfigSlots) loadConfig();
    configs[index] = value;
    saveConfig();
}

int LayerMagicalSale::stage() { return std::clamp(slot(kStageSlot), 0, kStages); }

int LayerMagicalSale::progress() { return std::clamp(slot(kProgressSlot), 0, kBarStars); }

void LayerMagicalSale::setStage(int value) { setSlot(kStageSlot, value); }

int LayerMagicalSale::pendingProgress() { return slot(kPendingSlot); }

void LayerMagicalSale::setPendingProgress(int value) { setSlot(kPendingSlot, value); }

void LayerMagicalSale::addWonStars(int stars) {
    if (stars < 1 || remainingSeconds() < 1) return;
    // A level wins at most a bar's stars; a damaged negative count starts again from the win's.
    setPendingProgress(saturatedSum(std::max(pendingProgress(), 0), std::min(stars, kBarStars)));
}

bool LayerMagicalSale::isComplete() { return slot(kStageSlot) >= kStages; }

int LayerMagicalSale::bonusPercent(int stage) {
    return kBonusPercent[static_cast<size_t>(std::clamp(stage, 0, kStages))];
}

std::string LayerMagicalSale::bonusLabel(int stage) { return std::to_string(bonusPercent(stage)) + "%"; }

bool LayerMagicalSale::shouldShow() {
    // The shows count has to equal the stage. At stage 1 with shows 1, a bar of 1 and 2 pending
    // stars make it due; markShown raises shows to 2, so it is not due again before stage 2.
    return progress() + slot(kPendingSlot) >= kBarStars && slot(kShowsSlot) == stage();
}

void LayerMagicalSale::markShown() { setSlot(kShowsSlot, saturatedSum(slot(kShowsSlot), 1)); }

bool LayerMagicalSale::movePendingOntoBar() {
    if (slot(kPendingSlot) < 1 || slot(kStageSlot) >= kStages) return false;
    const int onBar = progress();
    // A bar that is already full takes no stars: it completes the stage below and the pending
    // stars stay stored for the next opening. Otherwise 2 on the bar and 3 pending make 5, the
    // stage goes up and the bar restarts at 0.
    if (onBar < kBarStars) {
        configs[kProgressSlot] = saturatedSum(onBar, configs[kPendingSlot]);
        configs[kPendingSlot] = 0;
    }
    if (configs[kProgressSlot] < kBarStars) {
        saveConfig();
        return false;
    }
    configs[kStageSlot] = stage() + 1;
    configs[kProgressSlot] = 0;
    saveConfig();
    return true;
}

}  // namespace game
