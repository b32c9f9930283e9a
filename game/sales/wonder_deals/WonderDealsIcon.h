#pragma once
// The wonder deals' lobby icon (layout 216, nested in the lobby's node): a slow pulse while a
// run has a second or more left (RunCountdownIcon), and a looping light over the button.
//
// Layout (layout-name entries): besides RunCountdownIcon's parts, the light's place (220 in
// the button), which receives the skeleton kLightSkeleton under the name kLightName.
#include "game/ui/RunCountdownIcon.h"

namespace engine {
class SkeletonNode;
}  // namespace engine

namespace game {

class WonderDealsIcon : public RunCountdownIcon {
public:
    static constexpr int kTimelineEntry = 216;
    static constexpr int kPulseLastFrame = 90;
    static constexpr int kLightPlaceEntry = 220;
    static constexpr const char* kHostName = "WonderDealsIcon";
    static constexpr const char* kLightSkeleton = "sus_young/sus_class/wonder_deals_light.skel";
    static constexpr const char* kLightAtlas = "sus_young/sus_class/wonder_deals_light.atlas";
    static constexpr const char* kLightName = "light";
    static constexpr const char* kLightAnimation = "animation";

    ENGINE_CREATE_FUNC(WonderDealsIcon)
    const char* typeName() const override { return "WonderDealsIcon"; }

    // The light on the button, or null when the layout has no place for it.
    engine::SkeletonNode* light() const { return light_; }

protected:
    int secondsLeft() const override;
    Look look() const override;
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::SkeletonNode* light_ = nullptr;
};

}  // namespace game
