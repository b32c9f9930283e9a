/*
 * Fills one popup for a bought pack and leads on to the completion notice when it closes. The two
 * create functions differ only in the class they build; the shared initWith asks the virtual
 * shop() and boostRow() for what sets the popups apart. The slot nodes must be collected before
 * showGoods runs, since it hangs the icons on them.
 */
#include "game/events/board_journey/LayerBoardJourneyPackBought.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/LayerBoardJourneyShopComplete.h"
#include "game/events/board_journey/BoardJourneyTexts.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kBoostLineEntry = 80;
constexpr int kOkEntry = 77;
constexpr int kBoostLines = 2;
constexpr int kAmountOffsetY = 1;

}  // namespace

// initPack runs on the constructed object, so the pure virtuals that initWith calls already
// resolve to this class.
LayerBoardJourneyExtraCoinsBought* LayerBoardJourneyExtraCoinsBought::create(const BoardJourneyPack& pack) {
    return engine::createRefWith(&LayerBoardJourneyExtraCoinsBought::initPack, pack);
}

LayerBoardJourneySuperDiceBought* LayerBoardJourneySuperDiceBought::create(const BoardJourneyPack& pack) {
    return engine::createRefWith(&LayerBoardJourneySuperDiceBought::initPack, pack);
}

bool LayerBoardJourneyPackBought::initWith(const BoardJourneyPack& pack) {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* ok = bindButton(childByEntry(content_, kOkEntry), kCloseTag);
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, localizedString(kOkRow));
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kBoostLineEntry)),
                     FeatureStrings::localizedText(journey::kTexts, boostRow()), kBoostLines);
    // Slot names are the layout name plus the digit 0 to 6. A slot the layout lacks stays null,
    // and its icon is later skipped.
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* node = content_ ? content_->getChildByName(layoutName(kSlotEntry) + std::to_string(i)) : nullptr;
        if (node) node->setScale(kSlotScale);
        slots_[static_cast<size_t>(i)] = node;
    }
    // A pack of the other shop shows no goods: this popup's boost line would not match them.
    if (pack.shop == shop()) showGoods(pack);
    return true;
}

// Keeps its own copy of the pack, so shownPack() does not depend on the caller's. Two goods take
// slots 0 and 1; four are more than kShortRowSlots, so first becomes 3 and they take slots 3 to 6.
// The loop also stops at kSlots, which keeps a longer list inside the array.
void LayerBoardJourneyPackBought::showGoods(const BoardJourneyPack& pack) {
    shown_ = pack;
    const std::vector<Item> goods = BoardJourneyPacks::goods(pack);
    const int first = static_cast<int>(goods.size()) <= kShortRowSlots ? 0 : kShortRowSlots;
    for (size_t i = 0; i < goods.size() && first + static_cast<int>(i) < kSlots; ++i) {
        engine::Node* target = slots_[static_cast<size_t>(first) + i];
        engine::Node* icon =
            ItemInventory::createRewardRaysNode(goods[i].item, goods[i].amount, kAmountOffsetY, true, false);
        if (target && icon) target->addChild(icon);
    }
}

engine::Node* LayerBoardJourneyPackBought::slot(int index) const {
    return index >= 0 && index < kSlots ? slots_[static_cast<size_t>(index)] : nullptr;
}

void LayerBoardJourneyPackBought::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [this] {
        // The notice goes to this popup's parent, so the popup must still be attached here;
        // without a parent no notice opens.
        if (engine::Node* host = getParent()) LayerBoardJourneyShopComplete::open(*host);
    });
}

}  // namespace game
