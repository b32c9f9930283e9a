/*
 * Shows the sum of the big reward and pays it when the button is released. initWith keeps the
 * callback, opens the layout and fills its texts and button; onButtonTouch then pays through
 * PropertyBoardRules and hands the callback to close. Paying comes before closing, so whatever the
 * callback shows is read after the rules have done their work.
 */
#include "game/events/property_board/LayerPropertyBoardBigReward.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr const char* kCollectSound = "kvx_mat_exciting";

// Null when the parent or the child is missing, or when the child is not a Text.
engine::Text* textOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<engine::Text*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

LayerPropertyBoardBigReward* LayerPropertyBoardBigReward::create(std::function<void()> collected) {
    return engine::createRefWith(&LayerPropertyBoardBigReward::initWith, std::move(collected));
}

bool LayerPropertyBoardBigReward::initWith(std::function<void()> collected) {
    if (!Layer::init()) return false;
    collected_ = std::move(collected);
    // On the failure path collect_ and amount_ stay null, so later code tests them before use.
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (content_) {
        setLocalizedText(textChild(content_->getChildByName("title_label")), localizedString(kTitleRow));
        setLocalizedText(textOf(content_, "message"), localizedString(kMessageRow), 2);
        amount_ = textOf(content_, "amount");
        if (amount_) amount_->setString(FeatureStrings::formatThousands(PropertyBoardRules::bigRewardCoins()));
        collect_ = bindButton(content_->getChildByName("btn_collect"), kCollectTag);
        setLocalizedText(textChild(collect_), localizedString(kCollectRow));
    }
    return true;
}

void LayerPropertyBoardBigReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The load-failure panel's button stands for the collect button.
    if (tagOf(sender) != kCollectTag && tagOf(sender) != kCloseTag) return;
    if (collect_) collect_->setEnabled(false);
    // A result of 0 only leaves out the sound; the popup still closes and the callback is still
    // handed on.
    if (PropertyBoardRules::collectBigReward() > 0) playSoundEffect(kCollectSound);
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, std::move(collected_));
}

}  // namespace game
