/*
 * Turns one stored draw into a title, a picture, an amount and a message, and closes on the
 * button. initWith maps the draw to a kind from 0 to 2, and that one number selects both text rows
 * and the visible picture, so the order of the enum, the rows and the images must stay the same.
 * The amount is chosen by amountText from the draw itself, not from the kind.
 */
#include "game/events/property_board/LayerPropertyBoardRandomReward.h"

#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;
using Reward = Rules::RandomReward;

}  // namespace

LayerPropertyBoardRandomReward* LayerPropertyBoardRandomReward::create(Reward reward, std::function<void()> done) {
    return engine::createRefWith(&LayerPropertyBoardRandomReward::initWith, reward, std::move(done));
}

// Cash has no plus sign, while dice and extra coins do. The return after the switch covers a value
// that matches no enumerator, which a cast from a stored number can produce.
std::string LayerPropertyBoardRandomReward::amountText(Reward reward) {
    switch (reward) {
        case Reward::cash: return FeatureStrings::formatThousands(Rules::kRandomRewardCash);
        case Reward::die: return "+" + std::to_string(Rules::kRandomRewardDice);
        case Reward::extraCoins: return "+" + FeatureStrings::formatThousands(Rules::kRandomRewardExtraCoins);
        case Reward::none: return "";
    }
    return "";
}

bool LayerPropertyBoardRandomReward::initWith(Reward reward, std::function<void()> done) {
    if (!Layer::init()) return false;
    done_ = std::move(done);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (!content_) return true;
    // A stored draw outside the three kinds shows as board cash's picture without an amount.
    const int kind = reward == Reward::none ? 0 : static_cast<int>(reward);
    // A die is kind 1, so it takes title row 449, message row 452 and "Image2".
    setLocalizedText(textChild(content_->getChildByName("title_label")), localizedString(kFirstTitleRow + kind));
    // Sets every picture both ways, so exactly the chosen one shows whatever visibility the layout
    // starts with.
    for (int k = 0; k < kKinds; ++k)
        if (engine::Node* image = picture(k)) image->setVisible(k == kind);
    amount_ = dynamic_cast<engine::Text*>(content_->getChildByName("amount"));
    if (amount_) amount_->setString(amountText(reward));
    setLocalizedText(dynamic_cast<engine::Text*>(content_->getChildByName("message")),
                     localizedString(kFirstMessageRow + kind));
    collect_ = bindButton(content_->getChildByName("btn_collect"), kCollectTag);
    setLocalizedText(textChild(collect_), localizedString(kCollectRow));
    return true;
}

// Null when the layout, the plate or the image is missing; kind counts from 0 and the image names
// from 1.
engine::Node* LayerPropertyBoardRandomReward::picture(int kind) const {
    engine::Node* plate = content_ ? content_->getChildByName("picture") : nullptr;
    return plate ? plate->getChildByName("Image" + std::to_string(kind + 1)) : nullptr;
}

void LayerPropertyBoardRandomReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, std::move(done_));
}

}  // namespace game
