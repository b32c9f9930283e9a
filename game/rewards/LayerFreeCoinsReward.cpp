/*
 * Shows the goods of the current offer and, after a pause, sends them flying to the coin counter
 * and closes. init copies the offer and builds one rays node for each place found, then sets the
 * timer for flyRewards. The flights are started on the popup's parent, since the popup closes in
 * the same call that launches them.
 */
#include "game/rewards/LayerFreeCoinsReward.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/rewards/LayerFreeCoins.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kRaysTextOffset = 8;
constexpr float kRaysScale = 0.8f;
constexpr float kFlightScale = 0.6f;
constexpr const char* kFlightSound = "kvx_ass_crazy";
// Where the coins land when no coin counter was bound (a lobby without its widget).
const engine::Vec2 kDefaultTarget{360, 1100};

}  // namespace

bool LayerFreeCoinsReward::init() {
    if (!engine::Layer::init()) return false;
    // Kept as a copy, so the icons and the later flights show the same goods even if a new offer
    // is rolled in between.
    rewards_ = FreeCoinsViews::offer();
    playSoundEffect(LayerFreeCoins::kOpenSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    if (auto* caption = childByEntryAs<engine::Text>(content_, kCaptionEntry))
        setLocalizedText(caption, kCaptionRow, 2);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    for (int i = 0; i < FreeCoinsViews::kSlots; ++i) {
        // Places are numbered from 1 while the arrays start at 0: items[0] stands in the place
        // ending in "1".
        engine::Node* place =
            content_ ? content_->getChildByName(layoutName(kPlaceEntry) + std::to_string(i + 1)) : nullptr;
        places_[static_cast<size_t>(i)] = place;
        if (!place) continue;
        const auto k = static_cast<size_t>(i);
        if (engine::Node* rays = ItemInventory::createRewardRaysNode(rewards_.items[k], rewards_.counts[k],
                                                                     kRaysTextOffset, true, false)) {
            rays->setScale(kRaysScale);
            place->addChild(rays);
        }
    }
    runAfterDelay(
        this, [this] { flyRewards(); }, kFlightDelay);
    return true;
}

void LayerFreeCoinsReward::flyRewards() {
    // Set before anything is launched, so a second call neither repeats the flights nor closes
    // again.
    if (flown_) return;
    flown_ = true;
    engine::Node* parent = getParent();
    if (parent) {
        const engine::Vec2 endPos = CoinCounter::endPos;
        // A zero endPos counts as no counter bound. A real one is converted into the parent's
        // space, while kDefaultTarget is used as it stands, already in that space.
        const engine::Vec2 target = endPos == engine::Vec2() ? kDefaultTarget : parent->convertToNodeSpace(endPos);
        for (int i = 0; i < FreeCoinsViews::kSlots; ++i) {
            const auto k = static_cast<size_t>(i);
            engine::Node* place = places_[k];
            // A missing place doesn't cancel its flight; the item then starts from (360, 640).
            const engine::Vec2 from =
                place ? parent->convertToNodeSpace(place->convertToWorldSpace(engine::Vec2())) : engine::Vec2(360, 640);
            ItemInventory::flyItem(rewards_.items[k], parent, from, target, rewards_.counts[k], kFlightScale);
            playSoundEffect(kFlightSound);
        }
    }
    // Reached without a parent too, so the popup closes even when there was nowhere to fly the
    // goods.
    close(nullptr);
}

}  // namespace game
