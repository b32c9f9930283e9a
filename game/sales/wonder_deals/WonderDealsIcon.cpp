/*
 * Answers the countdown base's questions with this sale's remaining time and layout values, and
 * hangs a looping skeleton light on the button once the layout is bound.
 */
#include "game/sales/wonder_deals/WonderDealsIcon.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/ui/PanelSupport.h"

namespace game {

int WonderDealsIcon::secondsLeft() const { return WonderDealsRules::remainingSeconds(); }

WonderDealsIcon::Look WonderDealsIcon::look() const {
    return {kTimelineEntry, kPulseLastFrame, static_cast<int>(ELayers::wonderDeals), kHostName};
}

void WonderDealsIcon::bindLayout(engine::Node* layoutNode) {
    RunCountdownIcon::bindLayout(layoutNode);
    // Looked up only after the base has bound the layout, because the search starts from button().
    // A layout without the place keeps its icon and goes without a light.
    engine::Node* place = childByEntry(button(), kLightPlaceEntry);
    if (!place) return;
    // A second binding keeps one light.
    if (engine::Node* old = place->getChildByName(kLightName)) old->removeFromParent();
    light_ = engine::SkeletonNode::create(kLightSkeleton, kLightAtlas, 1.0f);
    if (!light_) return;
    light_->setPosition(engine::Vec2(0, 0));
    place->addChild(light_, 0, kLightName);
    light_->setAnimation(0, kLightAnimation, true);
}

}  // namespace game
