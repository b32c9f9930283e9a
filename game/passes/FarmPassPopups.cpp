#include "game/passes/FarmPassPopups.h"

#include <algorithm>
#include <string>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/HostBridge.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/FarmPassRules.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kHostBuyMessage = 79;
constexpr float kItemSpacing = 113.0f;
constexpr float kItemScale = 0.5f;
constexpr float kItemTextScale = 1.3f;
constexpr int kItemTextOffset = 5;
constexpr float kIconX = 48.0f;
constexpr float kIconY = 53.0f;
// Fewer levels than this into the season: the few reached items are centred.
constexpr int64_t kCentreBelowLevels = 50;
constexpr float kCentreX = 250.0f;
constexpr float kCentreY = 103.0f;
// Where the layout places the first item, and how far its plate reaches to either side of the
// plate's centre (kIconX into the item): a long list ends as far past its last reached plate
// as its first plate starts from the list's left edge.
constexpr float kFirstItemX = 60.0f;
constexpr float kPlateHalfWidth = 52.0f;

void setRowText(engine::Node* node, int row, int lines = 1) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) setLocalizedText(text, row, lines);
}

}  // namespace

bool LayerFarmPassVipOffer::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Widget* buy = bindButton(childByEntry(content_, kBuyEntry), kBuyTag);
    if (engine::Text* label = textChild(buy)) setLocalizedText(label, localizedString(kUnlockRow) + kPrice);
    setRowText(childByEntry(content_, kTextEntry), kTextRow, 2);
    setRowText(childByEntry(content_, kLineEntry), kLineRow, 2);
    setRowText(childByEntry(content_, kTitleTextEntry), kTitleRow);

    auto* list = childByEntryAs<engine::ScrollView>(content_, kListEntry);
    if (!list) return true;
    list->setScrollBarWidth(0);
    const int level = LevelDataStore::currentLevel();
    const int64_t into = FarmPassRules::levelsIntoSeason(level, FarmPassRules::season());
    const int n = FarmPassRules::reachedStages(level, FarmPassRules::season());
    const float w = static_cast<float>(n) * kItemSpacing;
    const bool centred = into < kCentreBelowLevels;
    // Wide enough for every reached item: the list scrolls over all of them, and cuts what lies
    // past its ends.
    const float plateMargin = kFirstItemX + kIconX - kPlateHalfWidth;
    const float lastPlateEnd = kFirstItemX + w - kItemSpacing + kIconX + kPlateHalfWidth;
    const float reach = centred ? w : lastPlateEnd + plateMargin;
    const engine::Size inner = list->getInnerContainerSize();
    list->setInnerContainerSize(engine::Size(std::max(inner.width, reach), inner.height));
    for (int i = 0; i < FarmPassRules::kStages; ++i) {
        engine::Node* item = list->getChildByName("Item_" + std::to_string(i));
        if (!item) continue;
        const int32_t reward = FarmPassRules::kVipRewards[static_cast<size_t>(i)];
        if (engine::Node* icon = reward == FarmPassRules::kNoReward
                                     ? nullptr
                                     : ItemInventory::createItemIcon(static_cast<GameItem>(reward), 1,
                                                                     kItemTextOffset, false)) {
            icon->setPosition(engine::Vec2(kIconX, kIconY));
            icon->setScale(kItemScale);
            if (engine::Text* text = textChild(icon)) text->setScale(kItemTextScale);
            item->addChild(icon);
        }
        if (centred)
            item->setPosition(
                engine::Vec2(kCentreX + kItemSpacing * static_cast<float>(i) - (w - kItemSpacing) * 0.5f, kCentreY));
        item->setVisible(reward != FarmPassRules::kNoReward && i < n);
    }
    return true;
}

void LayerFarmPassVipOffer::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (tagOf(sender) != kCloseTag) {
        // The purchase may be asked again while the host has not answered; the delivery
        // grants each purchase it reports once.
        if (type == engine::TouchEventType::Ended && !isClosing()) sendHostMessage(kHostBuyMessage);
        return;
    }
    if (takeRelease(sender, type)) close();
}

bool LayerFarmPassVipBought::init() {
    if (!Layer::init()) return false;
    // Set at once, not only by the button: a game stopped before the notice is closed must
    // still find the VIP track started.
    setStoredInt(kVipCollectKey, 0);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* ok = bindButton(childByEntry(content_, kOkEntry), kCloseTag);
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, kOkRow);
    setRowText(childByEntry(content_, kTitleTextEntry), kTitleRow);
    return true;
}

void LayerFarmPassVipBought::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (FarmPassRules::vipCollectIndex() < 0) setStoredInt(kVipCollectKey, 0);
    close();
}

bool LayerFarmPassSeasonEnd::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Widget* go = bindButton(childByEntry(content_, kGoEntry), kGoTag);
    if (engine::Text* label = textChild(go)) setLocalizedText(label, kGoRow);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleBoxEntry))) setLocalizedText(title, kTitleRow);
    setRowText(childByEntry(content_, kBodyEntry), kBodyRow, kBodyLines);
    return true;
}

void LayerFarmPassSeasonEnd::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close();
    FarmPassRules::setResetPending(true);
    requestLobbyPanel(ELayers::farmPass);
}

}  // namespace game
