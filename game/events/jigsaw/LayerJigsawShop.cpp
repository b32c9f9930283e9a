/*
 * Fills the packs from JigsawPacks::all() and turns taps on their buttons into purchase messages
 * for the host. A button's tag carries its pack's index, so onButtonTouch finds the product
 * without comparing widgets. The messages share one short hold, buyHeld_, while the close button
 * works regardless of it.
 */
#include "game/events/jigsaw/LayerJigsawShop.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/jigsaw/JigsawDieNotices.h"
#include "game/events/jigsaw/JigsawPackView.h"
#include "game/events/jigsaw/JigsawPacks.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kPackEntry = 1044;
constexpr int kCaptionEntry = 1019;
constexpr int kBuyEntry = 60;
constexpr float kGoodsScale = 0.8f;
constexpr float kGoodsSpacing = 100.0f;

}  // namespace

bool LayerJigsawShop::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    for (int pack = 0; pack < JigsawPacks::kPackCount; ++pack) fillPack(pack);
    return true;
}

void LayerJigsawShop::fillPack(int pack) {
    // The index completes the node's name, so pack 2 looks for the name ending in 2. A pack whose
    // node is missing is skipped, its button stays null, and the others are still filled.
    engine::Node* node = content_ ? content_->getChildByName(layoutName(kPackEntry) + std::to_string(pack)) : nullptr;
    if (!node) return;
    const JigsawPack& goods = JigsawPacks::all()[static_cast<size_t>(pack)];
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(node, kCaptionEntry)), localizedString(kCaptionRow));
    buyButtons_[pack] = bindButton(childByEntry(node, kBuyEntry), kFirstBuyTag + pack);
    if (engine::Text* price = textChild(buyButtons_[pack])) price->setString(FeatureStrings::formatPriceCents(goods.priceCents));
    showPackGoods(node, goods, kGoodsScale, kGoodsSpacing);
}

engine::Widget* LayerJigsawShop::buyButton(int pack) const {
    // Gives null for an index outside the packs, such as -1, and for a pack whose button was not
    // bound.
    return pack >= 0 && pack < JigsawPacks::kPackCount ? buyButtons_[pack] : nullptr;
}

void LayerJigsawShop::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
              [] { engine::NotificationCenter::instance().post(kShowModelDie); });
        return;
    }
    // Undoes the tag set in fillPack: tag 3 gives pack 2. The range check below must come before
    // the index reaches JigsawPacks::all().
    const int pack = tag - kFirstBuyTag;
    if (pack < 0 || pack >= JigsawPacks::kPackCount || buyHeld_) return;
    playSoundEffect(kClickSound);
    sendHostMessage(purchaseMessage(JigsawPacks::all()[static_cast<size_t>(pack)].product));
    // One flag serves all packs, so a tap on a different pack during the hold is dropped too.
    // Dropped taps return earlier and don't lengthen the hold.
    buyHeld_ = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(kBuyRepeatSeconds),
                                       engine::CallFunc::create([this] { buyHeld_ = false; })));
}

}  // namespace game
