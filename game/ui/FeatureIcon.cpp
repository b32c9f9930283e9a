/*
 * Hides the layout node and joins the host unless the icon already has a parent.
 */
#include "game/ui/FeatureIcon.h"

namespace game {

void FeatureIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    layoutNode_ = layoutNode;
    if (layoutNode) layoutNode->setVisible(false);
    if (host && !getParent()) host->addChild(this);
}

}  // namespace game
