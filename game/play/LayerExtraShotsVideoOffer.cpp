/*
 * Decides whether extra shots may be offered for a video, shows the five-shot or three-shot
 * variant, and requests the matching video. Two marks limit the offers: a stored day of the year
 * for the five shots and a static flag for the level. init sets them as soon as the layer is made,
 * whatever the player then chooses. Declining closes the layer and puts one of two leave-level
 * panels on the same parent.
 */
#include "game/play/LayerExtraShotsVideoOffer.h"

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/popups/LayerQuitLevelWarning.h"

namespace game {

bool LayerExtraShotsVideoOffer::offeredThisLevel = false;

namespace {

constexpr int kFiveTitleRow = 114;
constexpr int kThreeTitleRow = 115;
constexpr int kMessageRow = 113;
constexpr int kVariantRow = 116;
constexpr int kWatchRow = 112;
constexpr int kOpenLastFrame = 20;

bool videoOfferPossible() {
    return VideoRewardWatcher::isReady() && LevelDataStore::currentLevel() >= LayerExtraShotsVideoOffer::kMinLevel;
}

}  // namespace

bool LayerExtraShotsVideoOffer::canOfferThisLevel() { return !offeredThisLevel && videoOfferPossible(); }

bool LayerExtraShotsVideoOffer::canOfferToday() {
    // The default -1 equals no day of the year, so a player without a stored day passes this test.
    return getStoredInt(kOfferDayKey, -1) != dayOfYear() && videoOfferPossible();
}

bool LayerExtraShotsVideoOffer::init() {
    if (!engine::Layer::init()) return false;
    // Must be read before the day is stored below, since canOfferToday is false afterwards and the
    // five-shot variant could not show. init itself refuses nothing: created when both checks
    // fail, the layer offers three shots, so callers have to ask first.
    five_ = canOfferToday();
    if (five_) setStoredInt(kOfferDayKey, dayOfYear());
    offeredThisLevel = true;
    // The offer counts as made even when its layout is missing; the layer then stays empty.
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return true;
    if (engine::Node* five = engine::findChild(content_, "offer_five")) five->setVisible(five_);
    if (engine::Node* three = engine::findChild(content_, "offer_three")) three->setVisible(!five_);
    for (const char* variant : {"offer_five", "offer_three"}) {
        if (engine::Text* label = textChild(engine::findChild(content_, variant))) setLocalizedText(label, kVariantRow);
    }
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, five_ ? kFiveTitleRow : kThreeTitleRow);
    if (auto* message = engine::findChild<engine::Text>(content_, "offer_message")) setLocalizedText(message, kMessageRow, 2);
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    if (engine::Widget* watch = bindButton(engine::findChild(content_, "btn_watch"), kWatchTag)) {
        if (engine::Text* label = textChild(watch)) setLocalizedText(label, kWatchRow);
    }
    return true;
}

void LayerExtraShotsVideoOffer::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kWatchTag) {
        if (watching_) return;
        // The offer waits for the video; the scene closes it when the shots are granted.
        watching_ = true;
        playSoundEffect(kClickSound);
        VideoRewardWatcher::requestVideo(five_ ? VideoRequestType::extraFiveShots : VideoRequestType::extraThreeShots);
        return;
    }
    // Taken and retained before closing, because the parent must still receive the next panel even
    // if closing detaches this layer.
    engine::RefPtr<engine::Node> parent(getParent());
    // The base version is named because this class's own close() takes no sound.
    LayerPanel::close(kCloseSound);
    if (!parent) return;
    if (LayerQuitLevelWarning::hasCollectedEventItems()) {
        if (auto* warning = LayerQuitLevelWarning::create()) parent->addChild(warning, 0, LayerQuitLevelWarning::kNodeName);
    } else if (auto* confirm = LayerQuitLevelConfirm::create()) {
        parent->addChild(confirm, 0, LayerQuitLevelConfirm::kNodeName);
    }
}

}  // namespace game
