#pragma once
// The magical sale's lobby icon (layout 3301, nested in the lobby's node): its star sways and a
// sparkle travels around it in a loop while the sale's run lasts (RunCountdownIcon). The
// sparkle is a particle system in the button's holder (3305) that takes the position and the
// visibility of the anchor (3304) the icon's timeline moves, every frame, so its trail stays
// behind where the anchor has been.
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "game/ui/RunCountdownIcon.h"

namespace game {

class MagicalSaleIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 3301;
    static constexpr int kLoopLastFrame = 180;
    static constexpr int kSparkleAnchorEntry = 3304;
    static constexpr int kSparkleHolderEntry = 3305;
    static constexpr const char* kSparkleFile = "aggregation/inde_answer.plist";
    static constexpr const char* kHostName = "MagicalSaleIcon";

    ENGINE_CREATE_FUNC(MagicalSaleIcon)
    const char* typeName() const override { return "MagicalSaleIcon"; }

    // Null until bound, or when the layout lacks the anchor or the holder.
    engine::ParticleSystem* sparkle() const { return sparkle_.get(); }
    engine::Node* sparkleAnchor() const { return anchor_.get(); }

protected:
    int secondsLeft() const override;
    Look look() const override;
    void bindLayout(engine::Node* layoutNode) override;

private:
    void followAnchor();

    engine::RefPtr<engine::Node> anchor_;
    engine::RefPtr<engine::ParticleSystem> sparkle_;
};

}  // namespace game
