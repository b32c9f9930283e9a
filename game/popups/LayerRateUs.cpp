#include "game/popups/LayerRateUs.h"

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CountMath.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

bool LayerRateUs::hasShow = false;

namespace {

constexpr int kOfferLevels[] = {7, 20, 38, 49, 62, 79, 95, 123, 150};

constexpr int kQuestionEntry = 11;
constexpr int kCaptionEntry = 2882;
constexpr int kRateEntry = 2884;
constexpr int kLaterEntry = 2885;

constexpr int kTitleRow = 90;
constexpr int kQuestionRow = 91;
constexpr int kCaptionRow = 92;
constexpr int kRateRow = 93;
// The later button says what it does rather than repeating the rate button's label.
constexpr int kLaterRow = 619;

}  // namespace

bool LayerRateUs::isOfferLevel(int level) {
    for (int offer : kOfferLevels) {
        if (offer == level) return true;
    }
    return false;
}

bool LayerRateUs::shouldShow() {
    return !hasShow && isOfferLevel(LevelDataStore::currentLevel()) && getStoredInt(kRatedKey, 0) < kMaxRatings;
}

bool LayerRateUs::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (auto* question = childByEntryAs<engine::Text>(content_, kQuestionEntry)) setLocalizedText(question, kQuestionRow, 2);
    if (auto* caption = childByEntryAs<engine::Text>(content_, kCaptionEntry)) setLocalizedText(caption, kCaptionRow);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Widget* rate = bindButton(childByEntry(content_, kRateEntry), kRateTag)) {
        if (engine::Text* label = textChild(rate)) setLocalizedText(label, kRateRow);
    }
    if (engine::Widget* later = bindButton(childByEntry(content_, kLaterEntry), kLaterTag)) {
        if (engine::Text* label = textChild(later)) setLocalizedText(label, kLaterRow);
    }
    hasShow = true;
    return true;
}

void LayerRateUs::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
    if (tagOf(sender) == kRateTag) {
        setStoredInt(kRatedKey, saturatedSum(getStoredInt(kRatedKey, 0), 1));
        sendHostMessage(kMessageRateApp);
    }
}

}  // namespace game
