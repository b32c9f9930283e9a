/*
 * Turns the stored timed gift and the throw under way into one look, then puts that look on a
 * single icon above a square of the track. The look needs no node, so it is current even while no
 * icon exists. Nothing appears until bind has supplied the holder and the track.
 */
#include "game/events/dream_board/DreamBoardGifts.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

using Rules = DreamBoardRules;

// Subtracts in 64 bits and clamps to 0..600: an end 45 seconds ahead gives 45, a passed one 0.
int storedSecondsLeft() {
    const int64_t left = static_cast<int64_t>(getStoredInt(Rules::kTimedGiftEndKey, 0)) - localClockSeconds();
    return static_cast<int>(std::clamp<int64_t>(left, 0, Rules::kTimedGiftSeconds));
}

}  // namespace

DreamBoardGifts::TimedGiftLook DreamBoardGifts::timedGiftLook(const Rules::Throw* walking) {
    TimedGiftLook look;
    if (walking && walking->landing == Rules::Landing::timedGift) {
        // Taken by this throw: it stays on its square until the marker gets there.
        look.square = walking->landingSquare;
    } else if (walking && walking->timedGiftPlaced != Rules::kNoSquare) {
        // The store may already hold the gift this throw placed, so the running check below would
        // show it too early.
        return look;
    } else if (Rules::isTimedGiftRunning()) {
        look.square = Rules::timedGiftSquare();
    } else {
        return look;
    }
    look.shown = look.square >= 1 && look.square <= Rules::kSquares;
    // Not part of the shown test: a gift being taken stays visible at 0 if its window ends
    // mid-walk.
    look.secondsLeft = storedSecondsLeft();
    look.countdown = formatClock(look.secondsLeft);
    return look;
}

void DreamBoardGifts::bind(engine::Node* holder, engine::Node* track) {
    holder_ = holder;
    track_ = track;
    if (!holder_ || icon_) return;
    icon_ = ItemInventory::createItemIcon(GameItem::dreamTimedGift, 0, 0, false);
    if (!icon_) return;
    icon_->setScale(kIconScale);
    icon_->setVisible(false);
    holder_->addChild(icon_);
}

void DreamBoardGifts::refresh(const Rules::Throw* walking) {
    look_ = timedGiftLook(walking);
    if (!icon_) return;
    // A square with no node under the track hides the icon, while look_ still says shown.
    const engine::Node* square =
        look_.shown && track_ ? track_->getChildByName("square_" + std::to_string(look_.square)) : nullptr;
    icon_->setVisible(square != nullptr);
    if (!square) return;
    // The holder sits at the track's origin, so a square's position is the icon's.
    icon_->setPosition(square->getPosition() + engine::Vec2(0, kIconLift));
    if (auto* label = dynamic_cast<engine::Text*>(icon_->getChildByName("Text"))) label->setString(look_.countdown);
}

}  // namespace game
