/*
 * Builds one of four reward popups from a shared layout and plays its claim. initWith() picks the
 * texts by kind, then either fills the milestone slots or starts a coin count that keeps the claim
 * button hidden until it ends. onButtonTouch() finishes a running count, clears the owed popup,
 * starts the flights and closes, in that order. What runs at the end of the close depends on the
 * kind: the caller's callback alone, or after a request for the map or the opening of the next
 * popup.
 */
#include "game/events/dream_board/LayerDreamRewardPopup.h"

#include <string>
#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

using Rules = DreamBoardRules;
using Kind = LayerDreamRewardPopup::Kind;

constexpr const char* kPanelSound = "kvx_poi_align";
constexpr const char* kBigOpenSound = "kvx_boo_dial";
constexpr const char* kCountSound = "kvx_sco_geography";
constexpr const char* kCoinsClaimSound = "kvx_sci_you";
constexpr const char* kFlightSound = "kvx_ass_crazy";
constexpr float kSlotScale = 0.85f;
constexpr float kFlightScale = 0.8f;

engine::Text* textOf(const engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<engine::Text*>(parent->getChildByName(name)) : nullptr;
}

// Where a milestone's reward lands: the gold stars on the board's star label, the dice on the
// throw button, an item on the top bar.
engine::Vec2 slotTarget(int slot) {
    // Only the targets near the top edge move up on a tall screen: slot 0 goes from y 1212.59 to
    // 1372.59, while slot 1 stays at y 170.
    const float tall = isTallScreen() ? 160.0f : 0.0f;
    switch (slot) {
        case 0:
            return {552.0f, 1212.59f + tall};
        case 1:
            return {600.0f, 170.0f};
        default:
            return {50.0f, 1230.0f + tall};
    }
}

// A gold-star total as the board's label writes it: thousands and hundreds ("+1,5k").
std::string starsText(int64_t stars) {
    // Digits below the hundreds are cut, not rounded: 1290 gives "+1,2k" and 800 gives "+0,8k".
    return "+" + std::to_string(stars / 1000) + "," + std::to_string(stars % 1000 / 100) + "k";
}

}  // namespace

LayerDreamRewardPopup* LayerDreamRewardPopup::create(Kind kind, std::function<void()> claimed) {
    return engine::createRefWith(&LayerDreamRewardPopup::initWith, kind, std::move(claimed));
}

LayerDreamRewardPopup* LayerDreamRewardPopup::open(engine::Node& host, Kind kind, std::function<void()> claimed) {
    if (host.getChildByName(kNodeName)) return nullptr;
    LayerDreamRewardPopup* popup = create(kind, std::move(claimed));
    if (popup) host.addChild(popup, kZOrder, kNodeName);
    return popup;
}

bool LayerDreamRewardPopup::initWith(Kind kind, std::function<void()> claimed) {
    if (!Layer::init()) return false;
    kind_ = kind;
    claimed_ = std::move(claimed);
    // This is a copy, so the claim can clear the stored popup and still fly the rewards from
    // popup_. The other two kinds leave popup_ at its default.
    if (kind_ == Kind::milestone || kind_ == Kind::boardComplete) popup_ = Rules::pendingPopup();
    playSoundEffect(kind_ == Kind::milestone || kind_ == Kind::cycleFinished ? kPanelSound : kBigOpenSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    // Without a panel node there is nothing to fill, yet the popup still counts as made.
    if (!content_) return true;
    claim_ = bindButton(content_->getChildByName("btn_claim"), kClaimTag);
    coinRow_ = content_->getChildByName("coin_row");
    starRow_ = content_->getChildByName("star_row");
    coinAmount_ = textOf(coinRow_, "amount");
    if (engine::Node* slots = content_->getChildByName("slots")) {
        for (int s = 0; s < Rules::kMilestones; ++s) slots_[s] = slots->getChildByName("slot_" + std::to_string(s + 1));
    }
    // The starting values are the texts of the cycle-finished kind, which is why its case below
    // changes only the button.
    int title = kCycleFinishedTitleRow;
    int message = kCycleFinishedRow;
    int button = kClaimRow;
    switch (kind_) {
        case Kind::milestone:
            title = kMilestoneTitleRow;
            message = popup_.milestone >= 2 ? kSecondMilestoneRow : kFirstMilestoneRow;
            fillMilestone();
            break;
        case Kind::boardComplete:
            title = kCompleteTitleRow;
            message = kCompleteRow;
            fillCompletion();
            break;
        case Kind::allBoards:
            title = kAllBoardsTitleRow;
            message = kAllBoardsRow;
            startCount(Rules::kAllBoardsCoins);
            break;
        case Kind::cycleFinished:
            button = kCycleFinishedButtonRow;
            break;
    }
    setLocalizedText(textChild(content_->getChildByName("title_label")), localizedString(title));
    setLocalizedText(textOf(content_, "message"), localizedString(message), 3);
    setLocalizedText(textChild(claim_), localizedString(button));
    return true;
}

void LayerDreamRewardPopup::fillMilestone() {
    if (engine::Node* slots = content_->getChildByName("slots")) slots->setVisible(true);
    for (int s = 0; s < Rules::kMilestones; ++s) {
        const Rules::Reward& reward = popup_.rewards[static_cast<size_t>(s)];
        // An empty reward leaves its slot bare; flyRewards() makes the same test, so nothing flies
        // from it either.
        if (!slots_[s] || reward.amount <= 0) continue;
        if (engine::Node* icon = ItemInventory::createRewardRaysNode(reward.item, reward.amount, 0, true, false)) {
            icon->setScale(kSlotScale);
            slots_[s]->addChild(icon);
        }
    }
}

void LayerDreamRewardPopup::fillCompletion() {
    if (starRow_) {
        starRow_->setVisible(popup_.goldStars > 0);
        if (engine::Text* stars = textOf(starRow_, "amount")) stars->setString(starsText(popup_.goldStars));
    }
    startCount(popup_.payoutCoins);
}

// shownCoins_ keeps the full 64-bit number, since tickCount() compares it with the target; only
// the label's text is clamped to the int range.
void LayerDreamRewardPopup::setCoins(int64_t coins) {
    shownCoins_ = coins;
    if (coinAmount_) coinAmount_->setString(FeatureStrings::formatThousands(clampToInt(coins)));
}

void LayerDreamRewardPopup::startCount(int64_t target) {
    if (coinRow_) coinRow_->setVisible(true);
    target_ = target;
    setCoins(0);
    counting_ = true;
    soundWait_ = 0;
    // The claim comes once the coins have counted up.
    if (claim_) claim_->setVisible(false);
    schedule([this](float dt) { tickCount(dt); }, static_cast<float>(kCountSeconds), "dream_count_up");
}

void LayerDreamRewardPopup::tickCount(float dt) {
    if (!counting_) return;
    soundWait_ += dt;
    // The wait is longer than one tick: at 0.04 s a tick the first leaves 0.04, below 0.06, and
    // the second reaches 0.08 and plays, so the sound comes on every second tick.
    if (soundWait_ >= kCountSoundSeconds) {
        soundWait_ = 0;
        playSoundEffect(kCountSound);
    }
    setCoins(Rules::countUpStep(shownCoins_, target_));
    // The count ends only on an exact match, so it relies on countUpStep() landing on the target.
    if (shownCoins_ == target_) endCount();
}

// Reached from the last tick or from a tap during the count. Setting the target again matters for
// the tap, which may come while a smaller number is shown.
void LayerDreamRewardPopup::endCount() {
    counting_ = false;
    unschedule("dream_count_up");
    setCoins(target_);
    if (!claim_) return;
    claim_->setVisible(true);
    claim_->setScale(0.1f);
    // The button grows from a tenth of its size to slightly over full size in 0.3 s, then settles
    // at 1.0 in another 0.1 s.
    claim_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3, 1.1f), engine::ScaleTo::create(0.1, 1.0f)));
}

void LayerDreamRewardPopup::flyRewards() {
    engine::Node* host = getParent();
    if (!host) return;
    if (kind_ == Kind::boardComplete || kind_ == Kind::allBoards) {
        playSoundEffect(kCoinsClaimSound);
        // The coins leave from the row's origin in world space, or from the world's origin if the
        // layout has no coin row.
        const engine::Vec2 from = coinRow_ ? coinRow_->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
        CoinCounter::flyCoins(host, from, CoinCounter::endPos);
        return;
    }
    if (kind_ != Kind::milestone) return;
    for (int s = 0; s < Rules::kMilestones; ++s) {
        const Rules::Reward reward = popup_.rewards[static_cast<size_t>(s)];
        if (!slots_[s] || reward.amount <= 0) continue;
        const engine::Vec2 from = slots_[s]->convertToWorldSpace(engine::Vec2());
        // The flights belong to the host, so they finish after the popup has gone.
        engine::RefPtr<engine::Node> held(host);
        // Slots 0, 1 and 2 leave after 0, 0.3 and 0.6 s; an empty slot 1 does not move slot 2
        // forward. The callback holds copies of the reward and the start point, because the popup
        // and its slots may be gone when it runs.
        host->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSlotFlightGap * s), engine::CallFunc::create([held, reward, from, s] {
                playSoundEffect(kFlightSound);
                ItemInventory::flyItem(reward.item, held.get(), from, slotTarget(s), reward.amount, kFlightScale);
            })));
    }
}

void LayerDreamRewardPopup::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) != kClaimTag && tagOf(sender) != kCloseTag) return;
    // A claim during the count shows the whole amount at once.
    if (counting_) endCount();
    // The button is disabled for the time the closing animation takes, so it cannot be claimed
    // again.
    if (claim_) claim_->setEnabled(false);
    // Everything shown was paid when it was decided; the claim only forgets the popup owed.
    if (kind_ == Kind::milestone || kind_ == Kind::boardComplete) Rules::clearPendingPopup();
    // Must come before close(): the flights need the popup's parent and the slots' present
    // positions.
    flyRewards();
    std::function<void()> after = std::move(claimed_);
    if (kind_ == Kind::boardComplete) {
        // The finished board hands over to the map, which shows the next board opening.
        after = [then = std::move(after)] {
            requestLobbyPanel(ELayers::dreamBoardMap);
            if (then) then();
        };
    } else if (kind_ == Kind::allBoards) {
        // The prize leads to the new cycle's popup, over the same screen.
        engine::RefPtr<engine::Node> host(getParent());
        // The host is taken now and held by the callback, so it is still alive when the next popup
        // opens on it. The caller's callback runs last.
        after = [this, host, then = std::move(after)] {
            // Runs just before this popup leaves: its name goes first, so the next one may open.
            setName("");
            if (host) LayerDreamRewardPopup::open(*host.get(), Kind::cycleFinished);
            if (then) then();
        };
    }
    close(kPanelSound, kCloseFirstFrame, kCloseLastFrame, std::move(after));
}

}  // namespace game
