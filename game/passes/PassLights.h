#pragma once
// The season passes' animated lights: skeletons that loop one animation, each a child named
// "light" of the node that hosts it. They are decorations only: a skeleton takes no touch, and
// their hosts sit behind the texts and marks they light.
#include "engine/core/Node.h"

namespace engine {
class SkeletonNode;
}

namespace game::passlights {

inline constexpr const char* kName = "light";

struct Light {
    const char* skeleton;
    const char* atlas;
    const char* animation;
};

// Round a reached VIP reward still to claim, on either pass.
inline constexpr Light kVipGlow{"sus_young/sus_inorder/edging_light_yellow/edging_light_yellow.skel",
                                "sus_young/sus_inorder/edging_light_yellow/edging_light_yellow.atlas", "animation"};
// The farm pass's title band (two looks of one skeleton), its VIP-offer button, its VIP
// heading and its lobby icon.
inline constexpr Light kBandBlue{"sus_young/sus_inorder/Cross_light_square/Cross_light_square.skel",
                                 "sus_young/sus_inorder/Cross_light_square/Cross_light_square.atlas", "blue_light"};
inline constexpr Light kBandPurple{kBandBlue.skeleton, kBandBlue.atlas, "purple_light"};
inline constexpr Light kOfferButton{"sus_young/sus_inorder/farm_pass_green/farm_pass_green.skel",
                                    "sus_young/sus_inorder/farm_pass_green/farm_pass_green.atlas", "animation1"};
inline constexpr Light kVipHeading{"sus_young/sus_inorder/farm_pass_gold/farm_pass_gold.skel",
                                   "sus_young/sus_inorder/farm_pass_gold/farm_pass_gold.atlas", "animation1"};
inline constexpr Light kIcon{"sus_young/sus_inorder/Cross_light_icon/Cross_light_icon.skel",
                             "sus_young/sus_inorder/Cross_light_icon/Cross_light_icon.atlas", "animation"};

// The second of a pair plays a little slower, so the two drift apart instead of doubling.
inline constexpr float kSecondOfPairTimeScale = 0.9f;

// Adds the light, looping, to `host` at `position` (z-order 0); null without a host.
engine::SkeletonNode* addLight(engine::Node* host, const Light& light, engine::Vec2 position, float skeletonScale = 1.0f);
// Two of one light on `host`, the second slower.
void addLightPair(engine::Node* host, const Light& light, engine::Vec2 position, float skeletonScale = 1.0f);
// The VIP glow on a cell: made once while `shown`, removed otherwise; it keeps playing where it
// is through refreshes. Returns the glow, or null when there is none.
engine::SkeletonNode* setVipGlow(engine::Node* cell, bool shown, engine::Vec2 position, float scaleY = 1.0f);

}  // namespace game::passlights
