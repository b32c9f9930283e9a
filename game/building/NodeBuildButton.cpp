#include "game/building/NodeBuildButton.h"

#include <string>

#include "engine/layout/LayoutReader.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/building/BuildProgress.h"
#include "game/building/BuildTexts.h"
#include "game/building/LayerBuildArea.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

void NodeBuildButton::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    layoutNode->setVisible(true);
    // The slot holds nothing of its own yet: the button brings its look.
    engine::Node* look = layoutNode->getChildByName(layoutName(kButtonEntry)) ? layoutNode : nullptr;
    if (!look) {
        look = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
        if (!look) return;
        layoutNode->addChild(look);
        broughtLook_ = look;
    }
    // The lobby's guide over the slot passes its tap on at the slot's anchor: the anchor moves
    // to the slot's centre, on the button, and the slot stays where it was.
    const engine::Size size = layoutNode->getContentSize();
    const engine::Vec2 anchor = layoutNode->getAnchorPoint();
    layoutNode->setPosition(layoutNode->getPosition() +
                            engine::Vec2((0.5f - anchor.x) * size.width, (0.5f - anchor.y) * size.height));
    layoutNode->setAnchorPoint({0.5f, 0.5f});
    button_ = bindButton(childByEntryAs<engine::Widget>(look, kButtonEntry));
    label_ = textChild(button_);
    areaNumber_ = childByEntryAs<engine::Text>(button_, kAreaNumberEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(button_, kBarEntry);
    badge_ = childByEntry(button_, kBadgeEntry);
    badgeText_ = textChild(badge_);
    progress_ = childByEntryAs<engine::Text>(button_, kProgressEntry);
    refreshView();
}

void NodeBuildButton::onExit() {
    // The slot goes on to another controller (the villa's progress once the villa opens).
    if (broughtLook_) broughtLook_->removeFromParent();
    broughtLook_ = nullptr;
    HudWidget::onExit();
}

void NodeBuildButton::refreshView() {
    const int area = BuildProgress::currentArea();
    if (bar_) bar_->setPercent(static_cast<float>(BuildProgress::builtPercent(area)));
    if (progress_) progress_->setString(BuildProgress::progressText(area));
    // The area's name and, beside it, its number: "Room 1", then "Room 2".
    if (label_) setLocalizedText(label_, buildtext::kRoom);
    if (areaNumber_) areaNumber_->setString(std::to_string(area + 1));
    const int affordable = BuildProgress::countAffordableItems();
    if (badgeText_) badgeText_->setString(std::to_string(affordable));
    if (badge_) badge_->setVisible(affordable > 0);
}

void NodeBuildButton::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    if (LayerBuildArea::enterBuildModeHook)
        LayerBuildArea::enterBuildModeHook();
    else if (LayerBuildArea::instance)
        LayerBuildArea::instance->enterEditMode();
}

}  // namespace game
