/*
 * Builds the notice that follows a pack purchase and closes it when one of its buttons is
 * released. open() hands back a notice already in the host or creates one; init() then loads the
 * layout, binds the buttons, fills in texts and dice, and swaps the die picture while the
 * super-dice boost runs. The boost is read in init() alone, so an open notice keeps the picture it
 * started with.
 */
#include "game/events/board_journey/LayerBoardJourneyShopComplete.h"

#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kMessageEntry = 80;
constexpr int kOkEntry = 77;
constexpr int kMessageLines = 2;
constexpr int kAmountOffsetY = 1;
constexpr const char* kGoodsNode = "goods";
constexpr float kGoodsScale = 0.8f;

}  // namespace

const char* LayerBoardJourneyShopComplete::superDiePicture() {
    // Faces are counted from zero here, so kFaces - 1 is the top one.
    return journey::dieFacePicture(BoardJourneyRules::kFaces - 1, true, false);
}

LayerBoardJourneyShopComplete* LayerBoardJourneyShopComplete::open(engine::Node& host) {
    // A child of this name but of another class fails the cast and does not count as shown.
    if (auto* shown = dynamic_cast<LayerBoardJourneyShopComplete*>(host.getChildByName(journey::kShopCompleteName))) {
        return shown;
    }
    LayerBoardJourneyShopComplete* notice = create();
    if (notice) host.addChild(notice, 0, journey::kShopCompleteName);
    return notice;
}

bool LayerBoardJourneyShopComplete::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* ok = bindButton(childByEntry(content_, kOkEntry), kCloseTag);
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, localizedString(kOkRow));
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kMessageEntry)),
                     FeatureStrings::localizedText(journey::kTexts, kMessageRow), kMessageLines);
    // Without the content or the goods node the notice still opens, just without the dice.
    if (engine::Node* goods = content_ ? content_->getChildByName(kGoodsNode) : nullptr) {
        if (engine::Node* dice = ItemInventory::createRewardRaysNode(
                GameItem::journeyDice, BoardJourneyPacks::kNoticeDice, kAmountOffsetY, true, false)) {
            dice->setScale(kGoodsScale);
            goods->addChild(dice);
        }
    }
    if (BoardJourneyRules::superDiceRunning()) {
        auto* picture = childByEntryAs<engine::Sprite>(content_, kPictureEntry);
        engine::SpriteFrame* frame = spriteFrameByName(superDiePicture());
        // Without the super die's picture the plain die stays rather than an empty sprite.
        if (picture && frame) {
            picture->setSpriteFrame(frame);
            // Set after the swap, so showsSuperDie() stays false when the boost runs but the
            // sprite or its frame is missing.
            showsSuperDie_ = true;
        }
    }
    return true;
}

void LayerBoardJourneyShopComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The tag is not looked at because both buttons close. A button with another action would need
    // a tag test here.
    if (takeRelease(sender, type)) close();
}

}  // namespace game
