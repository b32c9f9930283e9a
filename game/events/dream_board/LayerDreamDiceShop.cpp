/*
 * Lists the dice packs with their goods and prices and turns a tap on a price into a purchase
 * message to the host. A pack's number ties it all together: it picks the layout node, the entry
 * in DreamDicePacks and the button's tag, from which the touch handler gets it back. Nothing is
 * granted here; the shop's part ends with the message.
 */
#include "game/events/dream_board/LayerDreamDiceShop.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemIconRow.h"
#include "game/events/dream_board/DreamBoardNotices.h"
#include "game/events/dream_board/DreamDicePacks.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kPackEntry = 1044;
constexpr int kBuyEntry = 60;
constexpr const char* kGoodsNode = "goods";
constexpr float kGoodsScale = 0.8f;
constexpr float kGoodsSpacing = 100.0f;

}  // namespace

// At most one shop per parent: a shop already open is returned as it is. The result is null when
// creation fails.
LayerDreamDiceShop* LayerDreamDiceShop::open(engine::Node& parent) {
    if (auto* shop = dynamic_cast<LayerDreamDiceShop*>(parent.getChildByName(kNodeName))) return shop;
    LayerDreamDiceShop* shop = create();
    if (shop) parent.addChild(shop, kZOrder, kNodeName);
    return shop;
}

bool LayerDreamDiceShop::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kDreamPanelSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    for (int pack = 0; pack < DreamDicePacks::kPackCount; ++pack) fillPack(pack);
    return true;
}

// The pack's node is named by the layout name of kPackEntry with the pack number appended. A pack
// without a node is skipped and its buy button stays unset, while the others are still filled.
void LayerDreamDiceShop::fillPack(int pack) {
    engine::Node* node = content_ ? content_->getChildByName(layoutName(kPackEntry) + std::to_string(pack)) : nullptr;
    if (!node) return;
    const DreamDicePack& goods = DreamDicePacks::all()[static_cast<size_t>(pack)];
    buyButtons_[pack] = bindButton(childByEntry(node, kBuyEntry), kFirstBuyTag + pack);
    if (engine::Text* price = textChild(buyButtons_[pack])) price->setString(FeatureStrings::formatPriceCents(goods.priceCents));
    addItemIconRow(node->getChildByName(kGoodsNode), DreamDicePacks::goods(goods), kGoodsScale, kGoodsSpacing);
}

// Answers null for a number outside the packs.
engine::Widget* LayerDreamDiceShop::buyButton(int pack) const {
    return pack >= 0 && pack < DreamDicePacks::kPackCount ? buyButtons_[pack] : nullptr;
}

void LayerDreamDiceShop::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    // Handled ahead of the purchase hold, so the shop can be closed while buying is blocked.
    if (tag == kCloseTag) {
        playSoundEffect(kClickSound);
        close(kDreamPanelSound);
        return;
    }
    const int pack = tag - kFirstBuyTag;
    // One flag covers all packs, so a quick second tap sends no further purchase message,
    // whichever pack it hits.
    if (pack < 0 || pack >= DreamDicePacks::kPackCount || buyHeld_) return;
    playSoundEffect(kClickSound);
    sendHostMessage(purchaseMessage(DreamDicePacks::all()[static_cast<size_t>(pack)].product));
    buyHeld_ = true;
    // The hold ends by time and not by an answer from the host, so a purchase that is cancelled or
    // never answered doesn't leave the buttons blocked.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBuyRepeatSeconds),
                                       engine::CallFunc::create([this] { buyHeld_ = false; })));
}

}  // namespace game
