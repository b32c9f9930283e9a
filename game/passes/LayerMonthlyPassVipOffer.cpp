/*
 * Shows what the VIP track would bring, as two panels of summed rewards, and passes a tap on the
 * buy button to the host. init gets both sums from MonthlyPassRules::vipSums and fillPanel turns
 * each into icons. Each icon other than coins gets an invisible button whose tag leads through
 * onButtonTouch to showTip. One tip node serves all the icons, so a new tip replaces the one on
 * show. No purchase is recorded here.
 */
#include "game/passes/LayerMonthlyPassVipOffer.h"

#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/HostBridge.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/MonthlyPassRules.h"
#include "game/passes/MonthlyPassTexts.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 26;
constexpr int kTipEntry = 374;
constexpr int kBuyEntry = 60;
constexpr int kLine1Entry = 11;
constexpr int kLine2Entry = 87;
constexpr int kOfferTitleEntry = 17;
constexpr int kNowHeadingEntry = 1065;
constexpr int kLaterHeadingEntry = 1068;
constexpr int kNowPanelEntry = 886;
constexpr int kLaterPanelEntry = 888;
constexpr int kAmountEntry = 241;
// Of the four tip tags, 133 to 136, this is the one whose text is set on one line; the others take
// two.
constexpr int kTipOneLineTag = 134;
constexpr int kFirstTipTag = 133;
constexpr int kLastTipTag = 136;
constexpr float kSlotScale = 0.43f;
constexpr float kTipRise = 20.0f;
constexpr float kTipGrowSeconds = 0.2f;
constexpr float kTipStaySeconds = 2.0f;

void setTextOf(engine::Node* node, int row, int lines = 1) {
    engine::Text* text = dynamic_cast<engine::Text*>(node);
    if (!text) text = textChild(node);
    if (text) setLocalizedText(text, row, lines);
}

// The headings are texts in every language: pictures carry no words here.
void bindHeading(engine::Node* heading, int row) {
    if (engine::Text* text = textChild(heading)) setLocalizedText(text, row);
}

}  // namespace

bool LayerMonthlyPassVipOffer::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    // The tip and the buy button are looked up beside the panel, in its parent, while the close
    // button, the texts and both reward panels are inside it.
    engine::Node* frame = content_ ? content_->getParent() : nullptr;
    tip_ = childByEntry(frame, kTipEntry);
    // Scale 0 keeps the tip out of sight until showTip grows it.
    if (tip_) tip_->setScale(0.0f);
    engine::Widget* buy = bindButton(childByEntry(frame, kBuyEntry), kBuyTag);
    // The price is joined directly to the word, with no space added here.
    if (engine::Text* label = textChild(buy)) setLocalizedText(label, localizedString(monthlytext::kUnlock) + kPrice);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setTextOf(childByEntry(content_, kLine1Entry), monthlytext::kOfferLine1, 2);
    setTextOf(childByEntry(content_, kLine2Entry), monthlytext::kOfferLine2, 2);
    setTextOf(childByEntry(content_, kOfferTitleEntry), monthlytext::kOfferTitle);
    bindHeading(childByEntry(content_, kNowHeadingEntry), monthlytext::kNowHeading);
    bindHeading(childByEntry(content_, kLaterHeadingEntry), monthlytext::kLaterHeading);

    MonthlyPassRules::ItemSums now{};
    MonthlyPassRules::ItemSums later{};
    MonthlyPassRules::vipSums(now, later);
    fillPanel(childByEntry(content_, kNowPanelEntry), now.data());
    fillPanel(childByEntry(content_, kLaterPanelEntry), later.data());
    return true;
}

// The sums are indexed by item number and must hold kGameItemCount entries. Coins have a slot of
// their own, "Node"; the other items fill "Node_0" onwards in item order, with no gap for a zero
// sum. If only items 3 and 7 have a count, they land in "Node_0" and "Node_1". Items past
// kShownItems are not shown.
void LayerMonthlyPassVipOffer::fillPanel(engine::Node* panel, const int* sums) {
    if (!panel) return;
    engine::Node* coinSlot = panel->getChildByName("Node");
    if (coinSlot) coinSlot->setScale(kSlotScale);
    for (int k = 0; k < kShownItems; ++k)
        if (engine::Node* slot = panel->getChildByName("Node_" + std::to_string(k))) slot->setScale(kSlotScale);
    int shown = 0;
    for (int item = 0; item < kGameItemCount && shown < kShownItems; ++item) {
        const int count = sums[item];
        if (item == itemNumber(GameItem::coins) || count <= 0) continue;
        // The index moves on even if the layout has no such slot, so that item is skipped and the
        // next one tries the following slot.
        engine::Node* slot = panel->getChildByName("Node_" + std::to_string(shown++));
        if (!slot) continue;
        engine::Node* icon = createRewardIcon(gameItem(item), count);
        if (!icon) continue;
        slot->addChild(icon);
        // The tip over the icon: an invisible button, twice as wide, that reaches the tip.
        if (auto* tipButton = engine::Button::create()) {
            tipButton->setContentSize(icon->getContentSize());
            tipButton->setScaleX(2.0f);
            slot->addChild(tipButton, 1);
            bindButton(tipButton, item + kTipTagBase);
        }
    }
    const int coins = sums[itemNumber(GameItem::coins)];
    if (coinSlot && coins > 0)
        if (engine::Node* icon = createRewardIcon(GameItem::coins, coins)) coinSlot->addChild(icon);
}

engine::Node* LayerMonthlyPassVipOffer::createRewardIcon(GameItem item, int count) {
    engine::Node* icon = ItemInventory::createItemIcon(item, count, 0, true);
    if (!icon) return nullptr;
    if (engine::Node* amount = childByEntry(icon, kAmountEntry)) {
        // Anchored at its left edge, the amount starts at the same x however many digits it has.
        amount->setAnchorPoint({0.0f, 0.5f});
        amount->setPosition({0.0f, -30.0f});
        amount->setScale(1.5f);
    }
    return icon;
}

void LayerMonthlyPassVipOffer::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close();
    } else if (tag >= kBuyTag && tag <= kLastBuyTag) {
        sendHostMessage(LayerMonthlyPassVipOffer::kHostBuyMessage);
    } else if (tag >= kFirstTipTag && tag <= kLastTipTag) {
        showTip(dynamic_cast<engine::Node*>(sender), tag);
    }
}

void LayerMonthlyPassVipOffer::showTip(engine::Node* button, int tag) {
    if (!tip_ || !button || !tip_->getParent()) return;
    // An earlier tip may still be waiting to shrink; left running, it would close the new one too
    // soon.
    tip_->stopAllActions();
    // The rise is measured in the button's own space, so the slot's scale shrinks it: 20 * 0.43 =
    // 8.6 in the panel. Going through world space is needed because the tip and the button have
    // different parents.
    const engine::Vec2 above = button->convertToWorldSpaceAR({0.0f, kTipRise});
    tip_->setPosition(tip_->getParent()->convertToNodeSpace(above));
    tip_->setScale(0.0f);
    // Grow, stay and shrink take 0.2 + 2 + 0.2 = 2.4 seconds, ending at scale 0, ready for the
    // next tap.
    tip_->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipGrowSeconds, 1.0f),
                                             engine::DelayTime::create(kTipStaySeconds),
                                             engine::ScaleTo::create(kTipGrowSeconds, 0.0f)));
    setTextOf(tip_, tag - monthlytext::kTipTagToRow, tag == kTipOneLineTag ? 1 : 2);
}

}  // namespace game
