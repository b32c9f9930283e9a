/*
 * Shows the coin amount it is given and, on the button's release, starts the coin flight and
 * closes, with a notice that lets the event layer swap its flat die for the model again.
 */
#include "game/events/jigsaw/LayerJigsawConvert.h"

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/events/jigsaw/JigsawDieNotices.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kMessageEntry = 80;
constexpr const char* kAmountNode = "coins_amount";

}  // namespace

LayerJigsawConvert* LayerJigsawConvert::create(int coins) {
    return engine::createRefWith(&LayerJigsawConvert::initWith, coins);
}

bool LayerJigsawConvert::initWith(int coins) {
    if (!Layer::init()) return false;
    // Kept because it is needed twice: for the label now and for the flight when the button is
    // released.
    coins_ = coins;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* button = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(button)) setLocalizedText(label, localizedString(kButtonRow));
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kMessageEntry)), localizedString(kMessageRow),
                     kMessageLines);
    // A layout without this label still opens; the amount is simply not written.
    if (auto* amount = dynamic_cast<engine::Text*>(content_ ? content_->getChildByName(kAmountNode) : nullptr))
        amount->setString(FeatureStrings::formatThousands(coins_));
    return true;
}

void LayerJigsawConvert::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The flight is started on the popup's parent, so it does not depend on the popup, which
    // begins closing right after.
    if (engine::Node* host = getParent()) {
        const engine::Vec2 from(kFlightStartX, isTallScreen() ? kTallFlightStartY : kFlightStartY);
        CoinCounter::flyCoins(host, from, CoinCounter::endPos, coins_);
    }
    // The notice is posted from the close callback, not at the tap: the model is drawn above 2-D
    // popups and would cover this one while it folds away.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(kShowModelDie); });
}

}  // namespace game
