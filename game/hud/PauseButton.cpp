/*
 * Plays the button in and out along its timeline and, on a finished tap, opens one of three panels
 * on its parent. shown_ remembers the last direction, so repeated calls of show() or hide() don't
 * restart an animation. The panels are added under fixed names, and looking for those names is
 * what keeps a second one from opening.
 */
#include "game/hud/PauseButton.h"
#include "game/ui/NodeHelpers.h"

#include <string>

#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/popups/LayerQuitLevelWarning.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelDirectory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kShowFirst = 0;
constexpr int kShowLast = 30;
constexpr int kHideFirst = 50;
constexpr int kHideLast = 65;
constexpr int kLabelLines = 2;

}  // namespace

void PauseButton::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(childByEntry(layoutNode, kContentEntry), kButtonEntry));
    label_ = textChild(button_.get());
    setLabel();
    // Binding counts as hidden, so the first show() plays its animation and an earlier hide() does
    // nothing.
    shown_ = false;
}

void PauseButton::setLabel() {
    if (label_) setLocalizedText(label_.get(), kLabelRow, kLabelLines);
}

void PauseButton::show() {
    if (shown_) return;
    // The text is set again at each showing, so it follows the localization in use at that time.
    setLabel();
    if (timeline_) timeline_->gotoFrameAndPlay(kShowFirst, kShowLast, false);
    shown_ = true;
}

void PauseButton::hide() {
    if (!shown_) return;
    if (timeline_) timeline_->gotoFrameAndPlay(kHideFirst, kHideLast, false);
    shown_ = false;
}

void PauseButton::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type == engine::TouchEventType::Ended) onTap();
}

void PauseButton::onTap() {
    engine::Node* host = getParent();
    if (!host) return;
    const std::string offerName = layoutName(kVideoOfferNameEntry);
    // These names must match the ones used for opening below; a panel added under another name
    // would not block the next tap.
    if (host->getChildByName(offerName) || host->getChildByName(LayerQuitLevelWarning::kNodeName) ||
        host->getChildByName(kQuitLevelConfirmNodeName)) {
        return;
    }
    // The order is a priority: the offer comes before the warning, and the plain confirmation is
    // left for when neither applies.
    if (PanelDirectory::canOpen(PanelId::extraShotsOffer)) {
        PanelDirectory::open(PanelId::extraShotsOffer, host, 0, offerName);
    } else if (LayerQuitLevelWarning::hasCollectedEventItems()) {
        if (auto* warning = LayerQuitLevelWarning::create()) host->addChild(warning, 0, LayerQuitLevelWarning::kNodeName);
    } else {
        playSoundEffect(kClickSound);
        PanelDirectory::open(PanelId::quitLevelConfirm, host, 0, kQuitLevelConfirmNodeName);
    }
}

}  // namespace game
