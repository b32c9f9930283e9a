/*
 * Offers coins for a rewarded video through two panels: the first asks VideoRewardWatcher for the
 * video, the second shows the reward. shouldShow keeps a stored count of the times it was asked
 * and uses it to space the offers out. The coins are credited by payWatchedVideo alone, while the
 * reward panel's buttons only start a flight of coins for show, so the payment has to come before
 * that panel.
 */
#include "game/shop/LayerVideoOffer.h"

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
// Where the reward's coins set off, the popup's middle (raised on tall screens).
const engine::Vec2 kFlightStart{360, 640};
const engine::Vec2 kTallFlightStart{360, 720};

// The title, the amount and the body the two panels share the places of.
void showTexts(engine::Node* content, int titleRow, int bodyEntry, int bodyRow) {
    if (engine::Text* title = textChild(childByEntry(content, LayerPanel::kTitleEntry)))
        setLocalizedText(title, titleRow);
    // Both panels show the same constant that payWatchedVideo credits, so the amount promised and
    // the amount paid cannot drift apart. Each text is looked up by itself, and one that is not
    // found does not stop the others.
    if (auto* amount = childByEntryAs<engine::Text>(content, LayerVideoOffer::kAmountEntry))
        amount->setString(FeatureStrings::formatThousands(LayerVideoOfferReward::kCoins));
    if (auto* body = childByEntryAs<engine::Text>(content, bodyEntry)) setLocalizedText(body, bodyRow, 2);
}

}  // namespace

bool LayerVideoOffer::shouldShow() {
    if (LevelDataStore::currentLevel() < kFirstLevel) return false;
    // A damaged negative count starts again from 0 rather than never reaching the offer.
    const int asked = getStoredCount(kAskedKey, 0);
    setStoredInt(kAskedKey, saturatedSum(asked, 1));
    // The count from before this question decides. Counts 0 to 11 answer no and 12 answers yes,
    // since 12 % 13 is 12; the next are 25 and 38. Starting from 0, that is the 13th, 26th and
    // 39th question.
    return asked % kEveryNthQuestion == kEveryNthQuestion - 1;
}

bool LayerVideoOffer::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    showTexts(content_, kTitleRow, kBodyEntry, kBodyRow);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Widget* watch = bindButton(childByEntry(content_, kWatchEntry), kWatchTag);
    if (auto* label = childByEntryAs<engine::Text>(watch, kWatchLabelEntry)) setLocalizedText(label, kWatchRow, 1);
    return true;
}

void LayerVideoOffer::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kWatchTag:
            playSoundEffect(kClickSound);
            VideoRewardWatcher::requestVideo(VideoRequestType::videoOffer);
            break;
        case kCloseTag:
            close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
                  [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            break;
        default: break;
    }
}

// Opens no batch of its own, so the caller must already hold the one that takes the report.
void LayerVideoOfferReward::payWatchedVideo() { CoinCounter::addCount(kCoins); }

bool LayerVideoOfferReward::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    showTexts(content_, kTitleRow, kBodyEntry, kBodyRow);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    // Shares the close button's tag, because onButtonTouch treats both alike and never reads the
    // tag.
    engine::Widget* collect = bindButton(childByEntry(content_, kCollectEntry), kCloseTag);
    if (engine::Text* label = textChild(collect)) setLocalizedText(label, kCollectRow, 1);
    return true;
}

void LayerVideoOfferReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The flight is given to the parent rather than to this popup, which closes right afterwards.
    // The counter's position is converted into the parent's space, while the start point is passed
    // as it is. Without a parent the flight is skipped and the popup still closes.
    if (engine::Node* parent = getParent()) {
        const engine::Vec2 from = isTallScreen() ? kTallFlightStart : kFlightStart;
        // The counters hold the coins since the report already: the flight only shows them.
        CoinCounter::flyCoins(parent, from, parent->convertToNodeSpace(CoinCounter::endPos));
    }
    close();
}

}  // namespace game
