#pragma once
// What the aim preview's marks were last computed from, and which bubbles it left marked. A
// touch that moves within the same target cell keeps the marks it has; one that moves to
// another cell redraws only the highlights that appear or disappear. Both hold only while
// nothing else has changed a cell, cleared the marks or redrawn a highlight since.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/AimTrace.h"
#include "game/board/GridIndex.h"
#include "game/level/BubbleColors.h"

namespace game {

class Bubble;

// What the preview marks depend on besides the board's content.
struct AimPreviewKey {
    GridIndex target;
    AimBall ball = AimBall::None;
    bool leafPassed = false;
    const Bubble* shooter = nullptr;
    BubbleColors color = BubbleColors::None;
    int kind = 0;
    bool operator==(const AimPreviewKey&) const = default;
};

// The board's revision and the count of highlight redraws at one moment.
struct AimBoardStamp {
    uint32_t boardRevision = 0;
    uint32_t highlightRedraws = 0;
    bool operator==(const AimBoardStamp&) const = default;
};

class AimPreviewCache {
public:
    using BubbleRef = engine::RefPtr<Bubble>;

    // Every highlight on the board is one the last update drew: only the bubbles it left
    // marked and the ones marked now can need a redraw.
    bool highlightsHold(const AimBoardStamp& now) const { return recorded_ && now == stamp_; }
    // The marks on the board are the preview of `key`, and computing it again would give the
    // same marks, the same answer and no other effect.
    bool marksHold(const AimPreviewKey& key, const AimBoardStamp& now) const {
        return highlightsHold(now) && repeatable_ && key == key_;
    }
    int result() const { return result_; }
    // The bubbles marked (delay >= 0) when the highlights were last drawn, in board order.
    std::vector<BubbleRef>& marked() { return marked_; }
    // While highlightsHold: no bubble outside marked() carries a mark kind or delay, so that
    // unmarking the list clears the board's marks.
    bool everyMarkListed() const { return everyMarkListed_; }

    void record(const AimPreviewKey& key, bool repeatable, int result, const AimBoardStamp& now,
                bool everyMarkListed);
    void forget();

private:
    bool recorded_ = false;
    bool repeatable_ = false;
    bool everyMarkListed_ = false;
    int result_ = 0;
    AimPreviewKey key_;
    AimBoardStamp stamp_;
    std::vector<BubbleRef> marked_;
};

}  // namespace game
