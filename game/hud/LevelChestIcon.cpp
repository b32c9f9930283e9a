#include "game/hud/LevelChestIcon.h"

#include <algorithm>
#include <cstdint>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/ui/PanelDirectory.h"

namespace game {

namespace {

constexpr int kCurrentInstallBase = 20;
constexpr int kOldInstallBase = 10;
constexpr int kLastOldInstallVersion = 2;

}  // namespace

int LevelChestIcon::levelNeeded = LevelChestIcon::kDefaultNeeded;

int LevelChestIcon::count() { return getStoredCount(kCountKey, 0); }

void LevelChestIcon::addCount(int n) {
    const int need = std::max(1, levelNeeded);
    setStoredInt(kCountKey, std::min(need, flooredSum(count(), n)));
}

int LevelChestIcon::neededFor(int bonus, int versions) {
    const int64_t base = versions > kLastOldInstallVersion ? kCurrentInstallBase : kOldInstallBase;
    // base x (1 - bonus / 100), truncated, in whole numbers: the rule's float form lands a hair
    // below whole results (0.9 x 20 as 17.999...) and would lose a level to the truncation.
    const int64_t scaled = base * (100 - static_cast<int64_t>(bonus)) / 100;
    return static_cast<int>(std::clamp<int64_t>(scaled, 1, base));
}

bool LevelChestIcon::init() {
    if (!ChestIcon::init()) return false;
    levelNeeded = kDefaultNeeded;
    return true;
}

int LevelChestIcon::needed() const { return std::max(1, levelNeeded); }

ChestIcon::Art LevelChestIcon::art() const {
    return Art{"sus_young/sus_castle/chest_blue.skel", "sus_young/sus_castle/chest_blue.atlas", 33, kGuideKey,
               notify::kLevelChestChanged, GameItem::levelChestBonus};
}

std::string LevelChestIcon::hostName() const { return layoutName(kHostNameEntry); }

void LevelChestIcon::applyBonus(int bonus) { levelNeeded = neededFor(bonus, getStoredInt(kVersionsKey, 1)); }

float LevelChestIcon::barPercent(int progress) const {
    return static_cast<float>(progress) / static_cast<float>(needed()) * 100.0f;
}

void LevelChestIcon::showFullChest() {
    if (!isIdle()) return;
    playAnimation(kFullAnimation);
    setIdle(false);
    // The hand lives on the chest button, so that is where a second one is looked for.
    if (guideDone() == 0) addPointingHand();
}

void LevelChestIcon::openChest(engine::Node* host, int progress) {
    const int need = needed();
    // The opening panel keeps the chest it draws in the store: one transaction with the
    // threshold taken off, so a chest is never lost or had twice.
    engine::SettingsStore::Batch batch;
    setStoredInt(kCountKey, std::min(need, flooredSum(progress, -static_cast<int64_t>(need))));
    PanelDirectory::open(PanelId::levelChestOpen, host, 0, kChestOpenNodeName);
}

}  // namespace game
