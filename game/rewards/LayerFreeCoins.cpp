/*
 * Shows the free-coins offer and keeps its buttons, view count and countdown in step with
 * FreeCoinsViews. init loads the layout, binds the parts, and only then refreshes the view, starts
 * the one-second tick and rolls the first offer, since those steps work on the bound pointers. The
 * tick repeats refreshView, so a view that comes back or a video that becomes ready shows up
 * without a tap. rollRewards fills the slots and, when a video can be watched, leads to playReveal
 * after a delay. A tap on the watch button only asks for the video; nothing is credited here.
 */
#include "game/rewards/LayerFreeCoins.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kRevealFirstFrame = 32;
constexpr int kRevealLastFrame = 72;
// The effect starts 23 frames into the reveal at 60 frames a second, about 0.38 s.
constexpr float kRevealEffectDelay = 23.0f / 60.0f;
constexpr float kRevealEffectSeconds = 2.0f;
constexpr int kCloseFirst = 200;
constexpr int kCloseLast = 220;
// kRerollDelay and kOpeningRollDelay must both stay different from kAfterVideoDelay, because
// rollRewards recognises the roll after a paid video by the value of its delay.
constexpr float kRerollPause = 0.5f;
constexpr float kRerollDelay = 0.01f;
constexpr float kOpeningRollDelay = 0.5f;
constexpr int kSlotTextOffset = -15;
constexpr float kSlotIconScale = 0.6f;
const engine::Vec2 kSlotIconAt{45, 80};
const engine::Vec2 kRevealAt{121, 101};
constexpr float kGlowDegreesPerSecond = 90.0f;
constexpr const char* kSlotIconName = "offer_icon";
constexpr const char* kNoticeName = "free_coins_no_video";

// A slot sways for ever: a small turn and a bob there and back, at the same time.
void startSwaying(engine::Node* slot) {
    // The turns add up to zero (2 - 4 + 2), and so do the bob's moves, so a slot comes back to its
    // layout pose after each round and doesn't drift however long the panel stays open. A turn
    // takes 4 s and a bob 3.6 s, so the two fall back into step only every 36 s.
    auto* turn = engine::Sequence::create(engine::RotateBy::create(1.0f, 2.0f), engine::RotateBy::create(2.0f, -4.0f),
                                          engine::RotateBy::create(1.0f, 2.0f));
    auto* bob = engine::Sequence::create(engine::MoveBy::create(0.8f, {0, 2}), engine::MoveBy::create(2.0f, {0, -4}),
                                         engine::MoveBy::create(0.8f, {0, 2}));
    slot->runAction(engine::RepeatForever::create(turn));
    slot->runAction(engine::RepeatForever::create(bob));
}

// Name of one node in a numbered row: numbered(kSignEntry, 0) is the layout name of entry 336
// followed by "0".
std::string numbered(int entry, int i) { return layoutName(entry) + std::to_string(i); }

}  // namespace

bool LayerFreeCoins::init() {
    if (!engine::Layer::init()) return false;
    playSoundEffect(kOpenSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    bindParts();
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
    rollRewards(kOpeningRollDelay);
    return true;
}

// Looks the parts up once and keeps plain pointers to them. A part that isn't found stays null,
// which is why the code using these members tests each one first.
void LayerFreeCoins::bindParts() {
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    watch_ = bindButton(childByEntry(content_, kWatchEntry), kWatchTag);
    watchLabel_ = textChild(watch_);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleTextEntry))) setLocalizedText(title, kTitleRow);
    if (auto* caption = childByEntryAs<engine::Text>(content_, kCaptionEntry))
        setLocalizedText(caption, kCaptionRow, 2);
    engine::Node* area = childByEntry(content_, kRewardAreaEntry);
    reroll_ = bindButton(childByEntry(area, kRerollEntry), kRerollTag);
    usedViews_ = childByEntryAs<engine::Text>(area, kUsedViewsEntry);
    for (int i = 0; i < FreeCoinsViews::kMaxViews; ++i)
        signs_[static_cast<size_t>(i)] = area ? area->getChildByName(numbered(kSignEntry, i)) : nullptr;
    engine::Node* slots = childByEntry(area, kSlotsEntry);
    for (int i = 0; i < FreeCoinsViews::kSlots; ++i) {
        engine::Node* slot = slots ? slots->getChildByName(numbered(kSlotEntry, i)) : nullptr;
        slots_[static_cast<size_t>(i)] = slot;
        if (slot) startSwaying(slot);
    }
    engine::Node* effects = childByEntry(area, kEffectsEntry);
    effectHost_ = childByEntry(effects, kEffectHostEntry);
    if (engine::Node* glow = childByEntry(effects, kGlowEntry))
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, kGlowDegreesPerSecond)));
    noViews_ = childByEntry(area, kNoViewsEntry);
    countdown_ = childByEntryAs<engine::Text>(noViews_, kCountdownEntry);
}

// Views and countdown both come from the one state that regenerate returns, so a single pass can't
// show a view left and a running countdown together. It may be called at any time, as it sets the
// parts from scratch.
void LayerFreeCoins::refreshView() {
    const FreeCoinsViews::State state = FreeCoinsViews::regenerate();
    const int views = state.views;
    if (usedViews_) usedViews_->setString(std::to_string(FreeCoinsViews::kMaxViews - views) + "/4");
    // Sign i shows once more than i views are used. With a maximum of 4 and 3 views left, sign 0
    // passes (3 < 4) and sign 1 doesn't (3 < 3), which matches the text "1/4".
    for (int i = 0; i < FreeCoinsViews::kMaxViews; ++i)
        if (engine::Node* s = signs_[static_cast<size_t>(i)]) s->setVisible(views < FreeCoinsViews::kMaxViews - i);
    const bool ready = VideoRewardWatcher::isReady();
    if (views > 0) {
        if (noViews_) noViews_->setVisible(false);
        if (watch_) watch_->setVisible(true);
        // With views left but no video ready, the watch button stays visible under its other
        // label, since a tap on it then brings up the notice. Re-rolling is switched off
        // meanwhile.
        if (watchLabel_) setLocalizedText(watchLabel_, ready ? kWatchRow : kNoVideoRow);
        if (reroll_) reroll_->setEnabled(ready);
        return;
    }
    const int64_t left = FreeCoinsViews::secondsToNextView(state, localClockSeconds());
    if (countdown_) countdown_->setString(formatClock(static_cast<int>(left)));
    if (reroll_) reroll_->setEnabled(false);
    if (noViews_) noViews_->setVisible(true);
    if (watch_) watch_->setVisible(false);
}

void LayerFreeCoins::onSecondTick(float) { refreshView(); }

// Rolls even when no view is left, so the slots are filled in either case; views and video decide
// only whether the reveal follows. Slot i shows items[i] with counts[i].
void LayerFreeCoins::rollRewards(float delay) {
    const FreeCoinsViews::Offer& offer = FreeCoinsViews::roll();
    for (int i = 0; i < FreeCoinsViews::kSlots; ++i) {
        engine::Node* slot = slots_[static_cast<size_t>(i)];
        if (!slot) continue;
        while (engine::Node* old = slot->getChildByName(kSlotIconName)) old->removeFromParent();
        // The icon of the previous roll is gone by now; without that removal each re-roll would
        // stack another one on the slot.
        engine::Node* icon = ItemInventory::createItemIcon(
            offer.items[static_cast<size_t>(i)], offer.counts[static_cast<size_t>(i)], kSlotTextOffset, false);
        if (!icon) continue;
        icon->setPosition(kSlotIconAt);
        icon->setScale(kSlotIconScale);
        slot->addChild(icon, 0, kSlotIconName);
    }
    if (FreeCoinsViews::views() > 0 && VideoRewardWatcher::isReady()) {
        runAfterDelay(
            this, [this] { playReveal(); }, delay);
    } else if (delay == kAfterVideoDelay && timeline_) {
        // Nothing left to reveal after a paid video, so the timeline goes back to the end of its
        // opening. Other rolls leave it alone: the opening roll in particular runs right after
        // loadLayout has been given the opening frames.
        timeline_->gotoFrameAndPause(kOpenLastFrame);
    }
}

void LayerFreeCoins::playReveal() {
    // The reveal arrives late, and the panel may have begun to close by then. Jumping to frame 32
    // would pull the timeline out of its closing frames.
    if (isClosing()) return;
    if (timeline_) timeline_->gotoFrameAndPlay(kRevealFirstFrame, kRevealLastFrame, false);
    playSoundEffect(kRevealSound);
    engine::Node* host = effectHost_;
    if (!host) return;
    // The wait is run on the host, the node the callback captures, and not on the panel.
    runAfterDelay(
        host,
        [host] {
            if (engine::Node* reveal = engine::LayoutReader::createNode(layoutName(kRevealEntry))) {
                reveal->setPosition(kRevealAt);
                host->addChild(reveal);
                // Each reveal removes itself after 2 s, so repeated re-rolls don't pile up effects
                // on the host.
                reveal->runAction(engine::Sequence::create(engine::DelayTime::create(kRevealEffectSeconds),
                                                           engine::RemoveSelf::create()));
            }
        },
        kRevealEffectDelay);
}

// The notice is added to the panel's parent under a fixed name, and the lookup of that name keeps
// further taps from opening a second one.
void LayerFreeCoins::showNoVideoNotice() {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(kNoticeName)) return;
    if (LayerLayoutPopup* notice =
            LayerLayoutPopup::create(kNoticeLayout, kNoticeTitleRow, kNoticeBodyRow, kNoticeButtonRow, 2))
        parent->addChild(notice, 0, kNoticeName);
}

void LayerFreeCoins::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kCloseTag: close(kCloseSound, kCloseFirst, kCloseLast); return;
        case kWatchTag:
            // Readiness is tested again at the tap, because the label may be up to a second old.
            // If a video is ready but the last view is gone, the tap does nothing.
            if (!VideoRewardWatcher::isReady()) {
                showNoVideoNotice();
            } else if (FreeCoinsViews::views() > 0) {
                FreeCoinsViews::askVideo();
            }
            return;
        case kRerollTag:
            rollRewards(kRerollDelay);
            if (engine::Widget* button = reroll_) {
                // Switched off right after the roll; the next refreshView, from this pause or from
                // the tick, decides whether it comes back on.
                button->setEnabled(false);
                runAfterDelay(
                    this, [this] { refreshView(); }, kRerollPause);
            }
            return;
        default: return;
    }
}

}  // namespace game
