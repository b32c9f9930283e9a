#include "game/popups/LayerQuitLevelWarning.h"

#include <string>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/ui/NodeHelpers.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/events/magic_pair/NodeMagicPairTicket.h"
#include "game/events/wish_wheel/NodeWishWheelTicket.h"
#include "game/merge/NodeMergeTicket.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/sales/treasure_express/NodeTreasureExpressTicket.h"

namespace game {

const engine::Vec2 LayerQuitLevelWarning::kRowCenter{288, 160};

namespace {

constexpr int kMessageEntry = 11;
constexpr int kContainerEntry = 1096;
constexpr int kGoBackEntry = 151;
constexpr int kStampEntry = 1112;
constexpr int kQuestIconEntry = 177;
constexpr int kQuestPictureEntry = 112;
constexpr int kMessageRow = 99;
constexpr int kGoBackRow = 100;
constexpr float kQuestPictureScale = 0.5f;

// Rows in list order; the quest row is the first.
constexpr int kRowLayouts[LayerQuitLevelWarning::kRowCount] = {1097, 1101, 1103, 1105, 1107, 1109};
constexpr int kQuestRow = 0;

}  // namespace

int LayerQuitLevelWarning::rowCounter(int row) {
    switch (row) {
        case 0: return NodeQuest::tempCount;
        case 1: return NodeMagicPairTicket::count;
        case 2: return ScoreProgressBar::starsEarned();
        case 3: return NodeMergeTicket::count;
        case 4: return NodeWishWheelTicket::count;
        case 5: return NodeTreasureExpressTicket::count;
        default: return 0;
    }
}

int LayerQuitLevelWarning::rowLayoutEntry(int row) { return row >= 0 && row < kRowCount ? kRowLayouts[row] : -1; }

bool LayerQuitLevelWarning::hasCollectedEventItems() {
    return NodeQuest::tempCount > 0 || NodeMagicPairTicket::count > 0 || NodeMergeTicket::count > 0 ||
           NodeWishWheelTicket::count > 0 || NodeTreasureExpressTicket::count > 0;
}

void LayerQuitLevelWarning::showLostStamp(engine::Node* container, const engine::Vec2& position) {
    // The helper belongs to the container: a warning closed before the stamp is due cancels it.
    runAfterDelay(
        container,
        [container, position] {
            if (engine::Node* stamp = engine::LayoutReader::createNode(layoutName(kStampEntry))) {
                stamp->setPosition(position);
                container->addChild(stamp);
            }
        },
        static_cast<float>(kStampDelay));
}

bool LayerQuitLevelWarning::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 135)) return false;
    root_->setPositionY(isTallScreen() ? kTallScreenY : 0.0f);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (auto* message = childByEntryAs<engine::Text>(content_, kMessageEntry)) setLocalizedText(message, kMessageRow, 2);
    container_ = childByEntry(content_, kContainerEntry);
    addRows();
    if (engine::Widget* back = bindButton(childByEntry(content_, kGoBackEntry), kGoBackTag)) {
        if (engine::Text* label = textChild(back)) setLocalizedText(label, kGoBackRow);
    }
    return true;
}

void LayerQuitLevelWarning::addRows() {
    if (!container_) return;
    int shown = 0;
    for (int row = 0; row < kRowCount; ++row) shown += rowCounter(row) > 0 ? 1 : 0;
    int index = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const int counter = rowCounter(row);
        if (counter <= 0) continue;
        const engine::Vec2 position = centeredRowPosition(kRowCenter, index++, shown, kRowSpacing);
        const std::string file = layoutName(kRowLayouts[row]);
        engine::Node* node = engine::LayoutReader::createNode(file);
        if (!node) continue;
        node->setPosition(position);
        container_->addChild(node);
        if (engine::Text* label = textChild(node)) setLocalizedText(label, "x" + std::to_string(counter));
        runLayoutTimeline(node, file, 0, 59, false);
        if (row == kQuestRow) {
            auto* picture = dynamic_cast<engine::Sprite*>(childByEntries(node, {kQuestIconEntry, kQuestPictureEntry}));
            const std::string frame = NodeQuest::targetSpritePath();
            if (picture && !frame.empty()) {
                picture->setSpriteFrame(frame);
                picture->setScale(kQuestPictureScale);
            }
        }
        showLostStamp(container_, position);
    }
}

void LayerQuitLevelWarning::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    engine::Node* parent = getParent();
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame);
    if (!parent) return;
    if (tagOf(sender) == kCloseTag) {
        if (LayerLevelFailed* failed = LayerLevelFailed::create()) parent->addChild(failed, 0, LayerLevelFailed::kNodeName);
    } else if (LayerOutOfBubbles::showReopen) {
        if (LayerOutOfBubbles* offer = LayerOutOfBubbles::create()) {
            parent->addChild(offer, 0, layoutName(LayerOutOfBubbles::kNodeNameEntry));
        }
    }
}

}  // namespace game
