/*
 * Looks up the pack of a product and lays out its goods in a popup, changing nothing in the wallet
 * or the record.
 */
#include "game/events/jigsaw/LayerJigsawComplete.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/events/jigsaw/JigsawPackView.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kMessageEntry = 80;
constexpr int kOkEntry = 77;
constexpr float kGoodsScale = 0.9f;
constexpr float kGoodsSpacing = 110.0f;

}  // namespace

LayerJigsawComplete* LayerJigsawComplete::create(int product) {
    return engine::createRefWith(&LayerJigsawComplete::initWith, product);
}

bool LayerJigsawComplete::initWith(int product) {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* ok = bindButton(childByEntry(content_, kOkEntry), kCloseTag);
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, localizedString(kOkRow));
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kMessageEntry)), localizedString(kMessageRow), 2);
    // Points into the static pack table, so the popup owns nothing and the pointer outlives it.
    // Product 38, for instance, shows 40000 coins, 5 wildBubble and 6 dice; an unknown product
    // gives null.
    shown_ = JigsawPacks::byProduct(product);
    engine::Node* dice = content_ ? content_->getChildByName(kPackDiceNode) : nullptr;
    // Without a pack there is no count to write, so the dice part is hidden instead of showing the
    // layout's own text.
    if (dice) dice->setVisible(shown_ != nullptr);
    if (shown_) showPackGoods(content_, *shown_, kGoodsScale, kGoodsSpacing);
    return true;
}

void LayerJigsawComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (takeRelease(sender, type) && tagOf(sender) == kCloseTag) close();
}

}  // namespace game
