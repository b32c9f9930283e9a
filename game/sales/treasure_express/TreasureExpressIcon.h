#pragma once
// The treasure express's lobby icon (layout 108, nested in the lobby's node): shown while the run
// has a second or more left, with its countdown and a badge of the spins the tickets pay for
// (from ten tickets on). A tap opens the panel over the lobby, once.
//
// Layout (layout-name entries): besides RunCountdownIcon's parts, the badge (103 in the
// button) with its count ("Text").
#include "game/ui/RunCountdownIcon.h"

namespace game {

class TreasureExpressIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 108;
    static constexpr int kPulseLastFrame = 90;
    static constexpr int kBadgeEntry = 103;
    static constexpr const char* kHostName = "TreasureExpressIcon";

    ENGINE_CREATE_FUNC(TreasureExpressIcon)
    const char* typeName() const override { return "TreasureExpressIcon"; }
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Node* badge() const { return badge_; }

protected:
    int secondsLeft() const override;
    Look look() const override;
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::Node* badge_ = nullptr;
};

}  // namespace game
