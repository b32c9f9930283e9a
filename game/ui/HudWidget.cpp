/*
 * Ties a controller node to its host and layout node: attaching stores the node, moves the
 * controller under the host, then binds its parts, and the destructor detaches the buttons again.
 */
#include "game/ui/HudWidget.h"

#include "game/base/LayoutNames.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

HudWidget::~HudWidget() { unbindButtons(); }

void HudWidget::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    if (!host || (!layoutNode && !joinsWithoutLayout())) return;
    layoutNode_ = layoutNode;
    joinHost(host);
    // Has to come before bindLayout, which adds buttons; afterwards it would detach the new ones
    // too.
    unbindButtons();
    bindLayout(layoutNode);
}

void HudWidget::joinHost(engine::Node* host) {
    if (!host || getParent() == host) return;
    reparentNode(this, host);
    const std::string name = hostName();
    if (!name.empty()) setName(name);
}

engine::Timeline* HudWidget::playLayoutTimeline(int layoutEntry, int lastFrame, bool loop) {
    if (!layoutNode_) return nullptr;
    // Without this the earlier timeline would keep running on the same node beside the new one.
    if (timeline_) layoutNode_->stopAction(timeline_.get());
    timeline_ = runLayoutTimeline(layoutNode_.get(), layoutName(layoutEntry), 0, lastFrame, loop);
    return timeline_.get();
}

engine::Widget* HudWidget::bindButton(engine::Widget* button, engine::Widget::TouchCallback listener) {
    if (!button) return nullptr;
    if (!listener) {
        listener = [this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); };
    }
    button->addTouchEventListener(std::move(listener));
    buttons_.emplace_back(button);
    return button;
}

void HudWidget::unbindButtons() {
    // The default listener captures this, so clearing the list alone would leave a living button
    // calling a dead widget.
    for (auto& button : buttons_) button->addTouchEventListener(nullptr);
    buttons_.clear();
}

}  // namespace game
