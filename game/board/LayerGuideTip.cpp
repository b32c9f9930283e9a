/*
 * Loads the tip layout once, hidden, and afterwards just moves and refills its parts. Visibility
 * has two levels: the layer itself says whether the tip is shown, while setHeld() hides the layout
 * beneath it and leaves that answer unchanged.
 */
#include "game/board/LayerGuideTip.h"

#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/ui/PanelSupport.h"

namespace game {

bool LayerGuideTip::init() {
    if (!Layer::init()) return false;
    setVisible(false);
    const std::string file = layoutName(kLayoutEntry);
    layout_ = engine::LayoutReader::createNode(file);
    if (!layout_) return true;  // no art: the tip stays an invisible, working layer
    layout_->setPositionY(isTallScreen() ? kTallScreenLift : 0.0f);
    addChild(layout_);
    if ((timeline_ = engine::Timeline::create(file))) {
        layout_->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    textBox_ = childByEntry(layout_, kTextBoxEntry);
    label_ = textChild(textBox_);
    pointer_ = childByEntry(layout_, kPointerEntry);
    if (pointer_) pointer_->setPosition(0, 0);
    return true;
}

void LayerGuideTip::show(const std::string& text, int textStyle, int boxY) {
    setVisible(true);
    // Clears a hold left from an earlier showing, which would otherwise keep the box and pointer
    // hidden inside a visible layer.
    setHeld(false);
    if (label_) setLocalizedText(label_, text, textStyle);
    if (textBox_) textBox_->setPositionY(static_cast<float>(boxY));
}

void LayerGuideTip::setPointerPosition(const engine::Vec2& p) {
    if (!pointer_) return;
    // On a tall screen y = 500 becomes 420 inside the layout, and the layout's own lift of 80
    // brings it back to 500.
    pointer_->setPosition(p.x, isTallScreen() ? p.y - kTallScreenLift : p.y);
}

void LayerGuideTip::setHeld(bool held) {
    // Stored even without a layout, so isHeld() stays correct when there is no art.
    held_ = held;
    if (layout_) layout_->setVisible(!held);
}

}  // namespace game
