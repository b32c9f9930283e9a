/*
 * Pays a finished area's reward and shows it in a popup, then flies the collected items across the
 * lobby. open refuses an area with nothing due, and initWithArea pays before building the layout.
 * collect puts copies of the rewards under the popup's parent, where they outlast the popup, and
 * counts their landings in a shared Flights. After area 0, the last landing asks for a new lobby.
 */
#include "game/building/LayerBuildReward.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/building/BuildTexts.h"
#include "game/building/LayerBuildArea.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// In the coordinates of the popup's parent, where both the flying copies and the landing sparkle
// are placed.
const engine::Vec2 kLanding{360, 50};
constexpr float kJumpHeight = 250.0f;
constexpr float kLandedScale = 0.5f;
constexpr float kLandingSparkleScale = 0.5f;

// The collected rewards on their way to the top, and how many have landed.
struct Flights {
    // Held by shared_ptr, because the flight and close callbacks use the counts after collect has
    // returned.
    int launched = 0;
    int landed = 0;
};

}  // namespace

LayerBuildReward* LayerBuildReward::open(int area) {
    if (!BuildProgress::isAreaRewardDue(area)) return nullptr;
    return engine::createRefWith(&LayerBuildReward::initWithArea, area);
}

bool LayerBuildReward::initWithArea(int area) {
    if (!Layer::init()) return false;
    area_ = area;
    // Paid before anything shows it; what follows only displays.
    if (!BuildProgress::payAreaReward(area)) return false;
    playSoundEffect("kvx_jud_quick");
    // The reward is already in the record here, so a layout that fails to load costs the player
    // only the display.
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    collect_ = bindButton(childByEntry(content_, kCollectEntry), kCollectTag);
    if (engine::Text* label = textChild(collect_)) setLocalizedText(label, buildtext::kCollect);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, buildtext::kRewardTitle);
    if (auto* caption = childByEntryAs<engine::Text>(content_, kCaptionEntry))
        setLocalizedText(caption, buildtext::kRewardCaption);
    for (int i = 0; i < kSlots; ++i) {
        const auto k = static_cast<size_t>(i);
        engine::Node* place = content_ ? content_->getChildByName(layoutName(kSlotEntry) + std::to_string(i)) : nullptr;
        // A missing place is stored as null, and collect skips it.
        slots_[k] = place;
        if (!place) continue;
        const BuildReward& reward = BuildProgress::kAreaRewards[k];
        if (engine::Node* rays = ItemInventory::createRewardRaysNode(reward.item, reward.count, 0, true, false)) {
            rays->setScale(kSlotScale);
            place->addChild(rays);
        }
    }
    if (collect_) {
        // Collecting waits kCollectReadySeconds, so an early tap cannot close the popup before the
        // rewards are seen.
        collect_->setEnabled(false);
        runAfterDelay(
            this, [this] { collect_->setEnabled(true); }, kCollectReadySeconds);
    }
    return true;
}

void LayerBuildReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    playSoundEffect(kClickSound);
    collect();
}

void LayerBuildReward::collect() {
    engine::Node* parent = getParent();
    const int area = area_;
    // The first area's reward moved the record on to the second area: once the rewards have
    // landed, a new lobby shows it (sooner, the flights would go with the old lobby unseen).
    auto flights = std::make_shared<Flights>();
    auto showNextArea = [area] {
        if (area == 0 && LayerBuildArea::replaceLobbyHook) LayerBuildArea::replaceLobbyHook();
    };
    for (int i = 0; i < kSlots && parent; ++i) {
        engine::Node* place = slots_[static_cast<size_t>(i)];
        if (!place) continue;
        // The original is hidden and a copy takes its place under the parent, since the original
        // would go with the popup.
        place->setVisible(false);
        const BuildReward& reward = BuildProgress::kAreaRewards[static_cast<size_t>(i)];
        engine::Node* copy = ItemInventory::createRewardRaysNode(reward.item, reward.count, 0, true, false);
        if (!copy) continue;
        ++flights->launched;
        copy->setScale(kSlotScale);
        // The place's origin is converted through world space, so the copy starts exactly where
        // the original stood.
        copy->setPosition(parent->convertToNodeSpace(place->convertToWorldSpace({0, 0})));
        parent->addChild(copy, 20);
        // The random part adds 0, 0.15, 0.3 or 0.45 seconds, so a later slot may land before an
        // earlier one.
        const float seconds = kFlightSeconds + static_cast<float>(std::rand() % 4) * 0.15f;
        // Slot 0 waits 90/60 = 1.5 seconds, slot 1 1.55 and slot 2 1.6, so the copies leave one
        // after another.
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create((90.0 + 3.0 * i) / 60.0),
            engine::Spawn::create(engine::JumpTo::create(seconds, kLanding, kJumpHeight, 1),
                                  engine::ScaleTo::create(seconds, kLandedScale)),
            engine::CallFunc::create([copy, flights, showNextArea] {
                playSoundEffect("kvx_tea_usa");
                // The sparkle goes to the copy's parent, because RemoveSelf takes the copy away
                // right after this callback.
                spawnParticleEffect(copy->getParent(), kLandingSparkle, kLanding, {0.5f, 0.5f}, kLandingSparkleScale);
                // The loop has counted all launches before the first delay runs out, so the two
                // numbers meet only at the last landing, whichever copy that is.
                if (++flights->landed == flights->launched) showNextArea();
            }),
            engine::RemoveSelf::create()));
    }
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [flights, showNextArea] {
        // The area layer is looked up when the callback runs, as it may be gone by then.
        if (LayerBuildArea::instance) LayerBuildArea::instance->requestLeaveBuildMode();
        // With no copy in flight no landing would ever ask for the next area, so it is done here.
        if (flights->launched == 0) showNextArea();
    });
}

}  // namespace game
