#include "game/popups/LayerQuitLevelWarning.h"

#include <string>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountText.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/TicketChannel.h"
#include "game/base/TicketFeatures.h"
#include "game/ui/NodeHelpers.h"

namespace game {

const engine::Vec2 LayerQuitLevelWarning::kRowCenter{288, 160};

namespace {

constexpr int kMessageEntry = 11;
constexpr int kContainerEntry = 1096;
constexpr int kGoBackEntry = 151;
constexpr int kStampEntry = 1112;
constexpr int kQuestIconEntry = 177;
constexpr int kQuestPictureEntry = 112;
constexpr int kTitleRow = 85;
constexpr int kMessageRow = 99;
constexpr int kGoBackRow = 100;
constexpr float kQuestPictureScale = 0.5f;

// The rows of the warning's own; the other rows list the tickets of the features that name
// them.
constexpr int kQuestRow = 0;
constexpr int kQuestRowLayout = 1097;
constexpr int kStarsRow = 2;
constexpr int kStarsRowLayout = 1103;

LayerQuitLevelWarning::Links& links() {
    static LayerQuitLevelWarning::Links linked;
    return linked;
}

int questProgress() { return links().questProgress ? links().questProgress() : 0; }

}  // namespace

void LayerQuitLevelWarning::link(const Links& l) { links() = l; }

int LayerQuitLevelWarning::rowCounter(int row) {
    if (row == kQuestRow) return questProgress();
    if (row == kStarsRow) return links().starsEarned ? links().starsEarned() : 0;
    const FeatureDescriptor* feature = ticketFeatureOfQuitRow(row);
    return feature ? TicketChannel::count(feature->tickets.channel) : 0;
}

int LayerQuitLevelWarning::rowLayoutEntry(int row) {
    if (row == kQuestRow) return kQuestRowLayout;
    if (row == kStarsRow) return kStarsRowLayout;
    const FeatureDescriptor* feature = row < kRowCount ? ticketFeatureOfQuitRow(row) : nullptr;
    return feature ? feature->tickets.quitRowLayout : -1;
}

bool LayerQuitLevelWarning::hasCollectedEventItems() {
    if (questProgress() > 0) return true;
    for (const FeatureDescriptor* feature : ticketFeatures(&FeatureDescriptor::Tickets::quitRow)) {
        if (feature->tickets.quitRow >= 0 && TicketChannel::count(feature->tickets.channel) > 0) return true;
    }
    return false;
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
    if (!openLayout(kLayoutEntry, 135)) return showsLoadFailure();
    root_->setPositionY(isTallScreen() ? kTallScreenY : 0.0f);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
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
        const std::string file = layoutName(rowLayoutEntry(row));
        engine::Node* node = engine::LayoutReader::createNode(file);
        if (!node) continue;
        node->setPosition(position);
        container_->addChild(node);
        if (engine::Text* label = textChild(node)) setLocalizedText(label, timesCountText(counter));
        runLayoutTimeline(node, file, 0, 59, false);
        if (row == kQuestRow) {
            auto* picture = dynamic_cast<engine::Sprite*>(childByEntries(node, {kQuestIconEntry, kQuestPictureEntry}));
            const std::string frame = links().questPicture ? links().questPicture() : std::string();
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
        if (links().openLevelFailed) links().openLevelFailed(parent);
    } else if (links().reopenOffer) {
        links().reopenOffer(parent);
    }
}

}  // namespace game
