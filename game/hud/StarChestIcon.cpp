/*
 * Keeps the stored star counter and, beside it, a count of stars not yet shown, so the chest can
 * fill star by star although the counter is already final. payStars adds to both, the next icon's
 * init takes the unshown count over as heldBack_, and addStar or showHeldStars works it off.
 * progress() reports the difference, while opening spends from the stored counter.
 */
#include "game/hud/StarChestIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/hud/LevelChestIcon.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelDirectory.h"

namespace game {

namespace {

const engine::Vec2 kParticlePosition{-5, -5};
constexpr int kParticleZ = 100;
constexpr float kBounceScale = 0.92f;
constexpr float kBounceSeconds = 0.1f;

// Gives 0.3, 0.4, 0.5, 0.6 or 0.7.
float randomSpread() { return static_cast<float>(std::rand() % 5) * 0.1f + 0.3f; }

}  // namespace

int StarChestIcon::starNeeded = StarChestIcon::kDefaultNeeded;
int StarChestIcon::unshownStars = 0;

int StarChestIcon::starCount() { return getStoredCount(kCountKey, 0); }

void StarChestIcon::addStars(int n) {
    // The current threshold is the cap: with 18 stored and 20 needed, a gain of 5 leaves 20.
    const int need = std::max(1, starNeeded);
    setStoredInt(kCountKey, std::min(need, flooredSum(starCount(), n)));
}

void StarChestIcon::payStars(int n) {
    if (n <= 0) return;
    const int before = starCount();
    addStars(n);
    // Only what the counter took: stars a full chest could not hold do not fly in either.
    unshownStars = saturatedSum(unshownStars, starCount() - before);
}

int StarChestIcon::neededFor(int bonus) {
    // A bonus of 33 gives 20 * 67 / 100 = 13, rounded down. A bonus of 100 or more is held at 1,
    // and a negative one cannot raise the threshold above 20.
    const int64_t scaled = static_cast<int64_t>(kDefaultNeeded) * (100 - static_cast<int64_t>(bonus)) / 100;
    return static_cast<int>(std::clamp<int64_t>(scaled, 1, kDefaultNeeded));
}

engine::Vec2 StarChestIcon::curveControlPoint(const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The direction of flight turned by +90 degrees (to its left).
    const float angle = std::atan2(d.y, d.x) + 3.1415925f / 2.0f;
    const float r1 = randomSpread();
    const float r2 = randomSpread();
    // Half the flight plus half a sideways push: from (0, 0) to (100, 0) the point has x 50 and y
    // between 15 and 35, depending on r2.
    return engine::Vec2(from.x + (d.x + r1 * length * std::cos(angle)) * 0.5f,
                        from.y + (d.y + r2 * length * std::sin(angle)) * 0.5f);
}

bool StarChestIcon::init() {
    if (!ChestIcon::init()) return false;
    starNeeded = kDefaultNeeded;
    heldBack_ = std::max(0, unshownStars);
    // Cleared once taken, so that the next icon does not hold the same stars back again.
    unshownStars = 0;
    return true;
}

int StarChestIcon::needed() const { return std::max(1, starNeeded); }

// With 12 stored and 3 in flight this gives 9, and each landing star raises it by one.
int StarChestIcon::progress() const { return std::max(0, starCount() - heldBack_); }

void StarChestIcon::showHeldStars() {
    if (heldBack_ == 0) return;
    heldBack_ = 0;
    refreshView();
}

void StarChestIcon::addStar() {
    if (engine::ParticleSystem* particles =
            spawnParticleEffect(chestButton(), kStarParticles, kParticlePosition, engine::Vec2(0.5f, 0.5f), 1.0f)) {
        particles->setLocalZOrder(kParticleZ);
    }
    if (heldBack_ > 0) --heldBack_;
    refreshView();
    if (engine::Node* button = chestButton()) {
        // A star may land during the bounce of the one before; stopping that bounce and restoring
        // full scale keeps the chest from staying shrunk.
        button->stopAllActions();
        button->setScale(1.0f);
        button->runAction(engine::Sequence::create(engine::ScaleTo::create(kBounceSeconds, kBounceScale),
                                                   engine::ScaleTo::create(kBounceSeconds, 1.0f)));
    }
}

ChestIcon::Art StarChestIcon::art() const {
    return Art{"sus_young/sus_come/chest_purple.skel", "sus_young/sus_come/chest_purple.atlas", 34, kGuideKey,
               notify::kStarChestChanged, GameItem::starChestBonus};
}

void StarChestIcon::applyBonus(int bonus) { starNeeded = neededFor(bonus); }

// Divides by the fixed 20, so a chest with a bonus threshold of 15 is full at 75 percent.
float StarChestIcon::barPercent(int progress) const {
    return static_cast<float>(progress) / static_cast<float>(kFullStars) * 100.0f;
}

void StarChestIcon::showFullChest() {
    if (guideDone() == 0) addPointingHand();
    if (isIdle()) {
        playAnimation(kFullAnimation);
        // Leaving the idle state keeps a repeated call from starting the animation again.
        setIdle(false);
    }
}

void StarChestIcon::openChest(engine::Node* host, int /*shown*/) {
    // The opening panel keeps the chest it draws in the store: one transaction with the
    // threshold taken off, so a chest is never lost or had twice.
    engine::SettingsStore::Batch batch;
    PanelDirectory::open(PanelId::starChestOpen, host, 0, kChestOpenNodeName);
    // From the stored counter, not the shown one: stars still in flight stay paid.
    setStoredInt(kCountKey, std::min(needed(), flooredSum(starCount(), -kFullStars)));
    // Without this, progress() would go on subtracting flying stars from a counter that has just
    // been spent.
    heldBack_ = 0;
}

void StarChestIcon::beforeTipOpens(engine::Node* host) {
    if (!host) return;
    if (auto* levelChest = dynamic_cast<LevelChestIcon*>(host->getChildByName(layoutName(LevelChestIcon::kHostNameEntry)))) {
        levelChest->hideTip();
    }
}

}  // namespace game
