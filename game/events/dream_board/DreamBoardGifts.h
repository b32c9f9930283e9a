#pragma once
// The timed gift as the dream board shows it: its icon on its square with the window's countdown
// while the gift is placed, not taken and its window runs; nothing once taken or expired. It reads
// the stored values only and never starts a window (the rules do that at a landing), so showing
// the board changes nothing stored.
//
// During a throw the board shows the gift as it stood at the tap: a gift the throw takes stays
// until the marker lands, a gift the throw places comes when the throw has ended.
#include <string>

#include "game/events/dream_board/DreamBoardRules.h"

namespace engine {
class Node;
}

namespace game {

class DreamBoardGifts {
public:
    struct TimedGiftLook {
        bool shown = false;
        int square = DreamBoardRules::kNoSquare;
        int secondsLeft = 0;
        // The countdown under the icon ("MM:SS").
        std::string countdown;
    };
    // The look of the stored gift; `walking` is the throw under way, nullptr for none.
    static TimedGiftLook timedGiftLook(const DreamBoardRules::Throw* walking);

    // Binds the holder the icon stands in (the track's "gift_holder") and the track's squares'
    // parent; the icon is made once.
    void bind(engine::Node* holder, engine::Node* track);
    // Places, counts down or hides the icon by the stored state.
    void refresh(const DreamBoardRules::Throw* walking);
    engine::Node* icon() const { return icon_; }
    const TimedGiftLook& shown() const { return look_; }

    static constexpr float kIconScale = 0.5f;
    static constexpr float kIconLift = 10.0f;

private:
    engine::Node* holder_ = nullptr;
    engine::Node* track_ = nullptr;
    engine::Node* icon_ = nullptr;
    TimedGiftLook look_;
};

}  // namespace game
