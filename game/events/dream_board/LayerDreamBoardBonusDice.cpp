/*
 * Builds the popup from its layout, picks its message by the dice count handed in, and turns a
 * release on its button into a payment. The count is for show: claimBonusDice() takes no number,
 * so what is paid comes from the rules' own state.
 */
#include "game/events/dream_board/LayerDreamBoardBonusDice.h"

#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/dream_board/DreamBoardRules.h"

namespace game {

namespace {

constexpr const char* kPanelSound = "kvx_poi_align";
constexpr const char* kClaimSound = "kvx_sci_you";

engine::Text* textOf(const engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<engine::Text*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

LayerDreamBoardBonusDice* LayerDreamBoardBonusDice::create(int dice, std::function<void()> claimed) {
    return engine::createRefWith(&LayerDreamBoardBonusDice::initWith, dice, std::move(claimed));
}

bool LayerDreamBoardBonusDice::initWith(int dice, std::function<void()> claimed) {
    if (!Layer::init()) return false;
    dice_ = dice;
    claimed_ = std::move(claimed);
    playSoundEffect(kPanelSound);
    // On a failed load claimButton_ stays null, while the count and the callback are already set.
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    setLocalizedText(textOf(content_, "title"), localizedString(kTitleRow));
    // With 5 dice the message is row 555, with 1 it is row 554.
    setLocalizedText(textOf(content_, "message"),
                     localizedString(dice_ >= kPurchaseDice ? kPurchaseRow : kComebackRow), kMessageLines);
    if (engine::Text* amount = textOf(content_, "amount")) amount->setString("x" + std::to_string(dice_));
    // onButtonTouch() does not look at the tag, so a release on any button bound here would claim.
    claimButton_ = bindButton(content_ ? content_->getChildByName("btn_claim") : nullptr, kCloseTag);
    setLocalizedText(textChild(claimButton_), localizedString(kClaimRow));
    return true;
}

void LayerDreamBoardBonusDice::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    playSoundEffect(kClaimSound);
    DreamBoardRules::claimBonusDice();
    if (claimed_) claimed_();
    close(kPanelSound, kCloseFirstFrame, kCloseLastFrame);
}

}  // namespace game
