/*
 * Fills a shop from its pack table and turns a tap on a buy button into a message to the host. The
 * subclass supplies the shop, the layout and the offer row; the rest is shared. A pack's place
 * links the steps: it picks the layout node, sets the button's tag and, on a tap, is worked back
 * from the tag to find the pack again. Nothing is granted here.
 */
#include "game/events/board_journey/LayerBoardJourneyShop.h"
#include "game/events/board_journey/BoardJourneyTexts.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemIconRow.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kOfferEntry = 1244;
constexpr int kNoteEntry = 1299;
constexpr int kPackEntry = 1044;
constexpr int kBuyEntry = 60;
constexpr int kCaptionPlateEntry = 1302;
constexpr int kCaptionEntry = 1019;
constexpr int kOfferLines = 2;
constexpr const char* kGoodsNode = "goods";
constexpr float kGoodsScale = 0.7f;
constexpr float kGoodsSpacing = 96.0f;

}  // namespace

bool LayerBoardJourneyShop::init() {
    if (!Layer::init()) return false;
    // The shop panel's entry is passed as the content, so the lookups in content_ below start
    // inside it.
    if (!openLayout(layoutEntry(), kOpenLastFrame, kShopPanelEntry)) return showsLoadFailure();
    bindButton(childByEntries(root_, {kFrameEntry, kCloseButtonEntry}), kCloseTag);
    // The title is a text in every language: the emblem beside it is a picture without words.
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kOfferEntry)),
                     FeatureStrings::localizedText(journey::kTexts, offerRow()), kOfferLines);
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kNoteEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kNoteRow));
    const auto packs = BoardJourneyPacks::ofShop(shop());
    for (int place = 0; place < BoardJourneyPacks::kPacksPerShop; ++place) {
        // A place without a pack is skipped: its node keeps the layout's look and its buy button
        // stays unbound.
        if (const BoardJourneyPack* pack = packs[static_cast<size_t>(place)]) fillPack(place, *pack);
    }
    return true;
}

void LayerBoardJourneyShop::fillPack(int place, const BoardJourneyPack& pack) {
    engine::Node* node = content_ ? content_->getChildByName(layoutName(kPackEntry) + std::to_string(place)) : nullptr;
    if (!node) return;
    // Places 0 to 2 become tags 1 to 3, which leaves kCloseTag to the close button.
    engine::Widget* buy = bindButton(childByEntry(node, kBuyEntry), kFirstBuyTag + place);
    buyButtons_[static_cast<size_t>(place)] = buy;
    if (engine::Text* price = textChild(buy)) price->setString(FeatureStrings::formatPriceCents(pack.priceCents));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(childByEntry(node, kCaptionPlateEntry), kCaptionEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kCaptionRow));
    // The icons come from BoardJourneyPacks::goods, the same list the bought popup shows.
    addItemIconRow(node->getChildByName(kGoodsNode), BoardJourneyPacks::goods(pack), kGoodsScale, kGoodsSpacing);
}

engine::Widget* LayerBoardJourneyShop::buyButton(int pack) const {
    return pack >= 0 && pack < BoardJourneyPacks::kPacksPerShop ? buyButtons_[static_cast<size_t>(pack)] : nullptr;
}

void LayerBoardJourneyShop::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    // Closing is handled before the hold is checked, so the shop can be closed right after a
    // purchase request.
    if (tag == kCloseTag) {
        close();
        return;
    }
    // Tag 2 gives place 1. The range check keeps a foreign tag from indexing the pack array. The
    // hold is shared by the three buttons, so a tap on another pack within the second is dropped
    // as well.
    const int place = tag - kFirstBuyTag;
    if (place < 0 || place >= BoardJourneyPacks::kPacksPerShop || buyHeld_) return;
    const BoardJourneyPack* pack = BoardJourneyPacks::ofShop(shop())[static_cast<size_t>(place)];
    if (!pack) return;
    playSoundEffect(kClickSound);
    sendHostMessage(pack->messageCode);
    buyHeld_ = true;
    // The timer runs on this layer and only lifts the hold; it doesn't wait for an answer from the
    // host.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBuyRepeatSeconds),
                                       engine::CallFunc::create([this] { buyHeld_ = false; })));
}

}  // namespace game
