/*
 * Prepares the booster choices for the coming level and starts it, either on play or by itself
 * after a rewarded video. init wipes earlier choices and builds the slots, and a one-second tick
 * then repeats refreshView to keep the slots and the unlimited countdown current. The video path
 * runs from watchVideo through a notification to onVideoRewarded and playBoosterDraw, which stores
 * its result in BoosterChain before the scene is replaced. Both ways of starting set starting_,
 * which shuts out later taps and a second draw.
 */
#include "game/play/LayerLevelStart.h"

#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/board/BoosterChain.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/level/LevelDataStore.h"
#include "game/play/ScenePlay.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

constexpr const char* kTickKey = "level_start_tick";
constexpr int kTitleRow = 38;
constexpr int kCaptionRow = 43;
constexpr int kVideoRow = 39;
constexpr int kPlayRow = 40;
constexpr int kOpenLastFrame = 20;
constexpr float kAlternativeRaise = 15.0f;
constexpr double kIntroGuideDelay = 0.33;
constexpr double kDrawStartDelay = 1.0 / 6.0;
constexpr double kDrawCycleSeconds = 0.1;
constexpr double kDrawSeconds = 2.1333334;
constexpr double kDrawParticleDelay = 0.21666667;
constexpr double kDrawStartLevelDelay = 1.2;
constexpr int kDrawCycleTag = 4101;

// Slot 0 is item 3 and slot 3 is item 6; this relies on the four boosters having consecutive
// numbers in GameItem.
GameItem boosterItem(int slot) { return static_cast<GameItem>(itemNumber(GameItem::preLevelBoosterA) + slot); }

}  // namespace

// The second modulo keeps negative indexes in range: -1 % 4 is -1, plus 4 is 3, so the name ends
// in 104.png; index 5 gives 102.png.
std::string LayerLevelStart::drawPicture(int index) {
    const int k = ((index % 4) + 4) % 4;
    return "delegation/tag/booster_item_10" + std::to_string(k + 1) + ".png";
}

bool LayerLevelStart::init() {
    if (!Layer::init()) return false;
    level_ = LevelDataStore::currentLevel();
    // Choices live in statics that outlast the popup, so they are wiped before anything can fail;
    // otherwise an earlier popup's boosters would carry over into this level. The -1 below lies
    // outside the items 3..6 that a draw stores.
    clearSelection();
    BoosterChain::videoBooster = -1;
    drawIndex_ = 0;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, localizedString(kTitleRow) + " " + std::to_string(level_));
    if (auto* caption = engine::findChild<engine::Text>(content_, "boosters_caption")) setLocalizedText(caption, kCaptionRow);
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    if (engine::Widget* playButton = bindButton(engine::findChild(content_, "btn_play"), kPlayTag)) {
        if (engine::Text* label = textChild(playButton)) setLocalizedText(label, kPlayRow);
    }
    videoButton_ = engine::findChild(content_, "video_booster");
    noVideo_ = engine::findChild(content_, "no_video");
    if (engine::Widget* video = bindButton(engine::findChild(videoButton_, "btn_video"), kVideoTag)) {
        if (engine::Text* label = textChild(video)) setLocalizedText(label, kVideoRow);
    }
    if (engine::Text* label = textChild(noVideo_)) setLocalizedText(label, kVideoRow);
    // Decided once, when the popup opens; the tick does not look at it again. The button and its
    // replacement are shown in turn, never together.
    const bool offerVideo = level_ >= kVideoBoosterLevel && VideoRewardWatcher::isReady();
    if (videoButton_) videoButton_->setVisible(offerVideo);
    if (noVideo_) noVideo_->setVisible(!offerVideo);
    banner_ = engine::findChild(content_, "unlimited_banner");
    drawPicture_ = dynamic_cast<engine::Sprite*>(engine::findChild(content_, "draw_picture"));

    // Stays true only if all four boosters are held or unlimited, whether or not their slot nodes
    // exist in the layout.
    bool everySlotReady = true;
    const std::string slotName = layoutName(kSlotEntry);
    for (int i = 0; i < kBoosterCount; ++i) {
        const GameItem item = boosterItem(i);
        engine::Node* slotNode = content_ ? engine::findChild(content_, slotName + std::to_string(i + 1)) : nullptr;
        // A missing node leaves a null entry in slots_, which is why the later loops test each
        // pointer.
        if (slotNode) {
            if (LevelStartBoosterSlot* slot = LevelStartBoosterSlot::create()) {
                slot->setItem(item);
                slot->attachToLayout(slotNode, this);
                slots_[static_cast<size_t>(i)] = slot;
            }
        }
        everySlotReady = everySlotReady && (ItemInventory::itemCount(item) >= 1 || ItemInventory::isUnlimited(item));
    }
    if (noVideo_ && (everySlotReady || level_ < 9)) noVideo_->setPositionY(noVideo_->getPositionY() + kAlternativeRaise);

    // The guide is looked up when the delay ends, not when the step is queued, so one that is gone
    // by then is simply skipped. Only a booster whose unlock level equals this level is
    // introduced.
    runAction(engine::Sequence::create(engine::DelayTime::create(kIntroGuideDelay), engine::CallFunc::create([this] {
        LayerTutorialGuide* guide = LayerTutorialGuide::instance;
        if (!guide) return;
        for (int i = 0; i < kBoosterCount; ++i) {
            const GameItem item = boosterItem(i);
            engine::Node* slot = slots_[static_cast<size_t>(i)] ? slots_[static_cast<size_t>(i)]->layoutNode() : nullptr;
            // A node's position is relative to its parent, so the parent does the conversion to
            // world space.
            if (slot && ItemInventory::unlockLevel(item) == level_ && slot->getParent())
                guide->tryBoosterIntroGuide(slot->getParent()->convertToWorldSpace(slot->getPosition()), item);
        }
    })));
    // Fills the popup for its opening; the tick below takes over from there.
    refreshView();
    engine::NotificationCenter::instance().addObserver(this, notify::kVideoWatched,
                                                       [this] { onVideoRewarded(); });
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
    return true;
}

// The observer's callback holds this popup's pointer, so it must be removed before the popup is
// gone, or a later video notification would call into a destroyed object.
LayerLevelStart::~LayerLevelStart() { engine::NotificationCenter::instance().removeAllObservers(this); }

void LayerLevelStart::refreshView() {
    showDrawPicture();
    for (LevelStartBoosterSlot* slot : slots_) {
        if (slot) slot->refreshView();
    }
    if (!banner_) return;
    // The banner has room for one countdown, so the first unlocked booster with unlimited time
    // wins. If slots 1 and 3 both qualify, shown is 1, the clock is that of item 4, and only
    // "banner_icon_2" stays visible.
    int shown = -1;
    for (int i = 0; i < kBoosterCount && shown < 0; ++i) {
        const GameItem item = boosterItem(i);
        if (ItemInventory::isUnlocked(item) && ItemInventory::isUnlimited(item)) shown = i;
    }
    banner_->setVisible(shown >= 0);
    if (shown < 0) return;
    if (engine::Text* label = textChild(banner_)) label->setString(formatClock(ItemInventory::unlimitedSecondsLeft(boosterItem(shown))));
    for (int i = 0; i < kBoosterCount; ++i) {
        if (engine::Node* icon = engine::findChild(banner_, "banner_icon_" + std::to_string(i + 1))) icon->setVisible(i == shown);
    }
}

void LayerLevelStart::showDrawPicture() {
    if (drawPicture_) drawPicture_->setSpriteFrame(drawPicture(drawIndex_));
}

void LayerLevelStart::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // starting_ matters most during the draw, which leaves the popup on screen for several seconds
    // before the scene changes.
    if (!takeRelease(sender, type) || starting_) return;
    switch (tagOf(sender)) {
        case kPlayTag:
            play();
            break;
        case kVideoTag:
            watchVideo();
            break;
        default:
            closePopup();
            break;
    }
}

// Answers true when the caller must stop for want of a life, even if the refill panel was already
// open or could not be added.
bool LayerLevelStart::openLivesRefillWithoutLives() {
    if (LayerLives::hasUnlimitedLives() || LayerLives::lives() >= 1) return false;
    engine::Node* parent = getParent();
    // One refill panel, however often play is pressed while it is open.
    if (parent && !parent->getChildByName(LayerLivesRefill::kNodeName)) {
        if (LayerLivesRefill* refill = LayerLivesRefill::create()) parent->addChild(refill, 0, LayerLivesRefill::kNodeName);
    }
    return true;
}

void LayerLevelStart::play() {
    playSoundEffect(kClickSound);
    // Returns before starting_ is set, so play works again once lives have been refilled.
    if (openLivesRefillWithoutLives()) return;
    // The life is taken only when the level is lost.
    starting_ = true;
    ScenePlay::replaceRunningScene();
}

void LayerLevelStart::watchVideo() {
    // Lives are checked before the video because the draw that follows it starts the level without
    // asking again. starting_ is left alone here, so the popup stays usable if no reward arrives.
    if (openLivesRefillWithoutLives()) return;
    playSoundEffect(kClickSound);
    VideoRewardWatcher::requestVideo(VideoRequestType::levelStartBooster);
}

void LayerLevelStart::closePopup() {
    // Copied first, so that the test after close does not read a member of a popup that is already
    // closing.
    const bool backToLobby = fromLevel;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(notify::kShowDice); });
    if (backToLobby) {
        SceneSwitch::lobbyReason = EnterLevelFromType::levelLeft;
        engine::NotificationCenter::instance().post(notify::kGoToLevel);
    }
}

void LayerLevelStart::onVideoRewarded() {
    // The type separates this popup's video from those requested elsewhere, since the notification
    // itself carries no purpose. The other two tests keep a repeated or late one from starting a
    // draw.
    if (VideoRewardWatcher::type != VideoRequestType::levelStartBooster || starting_ || isClosing()) return;
    playBoosterDraw();
}

void LayerLevelStart::playBoosterDraw() {
    // The draw starts the level by itself; the popup takes no more taps.
    starting_ = true;
    if (videoButton_) videoButton_->setVisible(false);
    if (noVideo_) noVideo_->setVisible(true);
    playSoundEffect("kvx_dra_fix");
    // The overlay is only decoration: if it has no name or cannot be created, the draw still runs
    // and still starts the level.
    const std::string overlayFile = layoutName(kDrawOverlayEntry);
    engine::Node* overlay = overlayFile.empty() ? nullptr : engine::LayoutReader::createNode(overlayFile);
    if (overlay) {
        if (isTallScreen()) overlay->setPositionY(overlay->getPositionY() + kTallScreenShift);
        addDimLayer(childByEntry(overlay, kDimEntry));
        addChild(overlay, 1, kDrawOverlayName);
        runLayoutTimeline(overlay, overlayFile, 0, 176, false);
    }
    showDrawPicture();
    // Waits 0.17 s, turns the pictures for 2.13 s, settles on the result, then holds it for 0.22 +
    // 1.2 s; the scene is replaced about 3.72 s after the draw begins.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kDrawStartDelay), engine::CallFunc::create([this] {
            // Runs as an action of its own beside the sequence, because an endless action inside
            // it would never let the later steps begin. The tag is how the sequence finds it again
            // to stop it.
            engine::Action* cycle = engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(kDrawCycleSeconds), engine::CallFunc::create([this] {
                    ++drawIndex_;
                    showDrawPicture();
                })));
            cycle->setTag(kDrawCycleTag);
            runAction(cycle);
        }),
        engine::DelayTime::create(kDrawSeconds), engine::CallFunc::create([this] {
            // Must stop before the result is set, or the next turn would move the picture off the
            // drawn booster.
            stopActionByTag(kDrawCycleTag);
            const int r = std::rand() % 4;
            drawIndex_ = r;
            // The picture and the item come from the same number: r = 2 shows booster_item_103.png
            // and stores item 5, the booster of slot 2.
            BoosterChain::videoBooster = r + 3;
            showDrawPicture();
        }),
        engine::DelayTime::create(kDrawParticleDelay), engine::DelayTime::create(kDrawStartLevelDelay),
        engine::CallFunc::create([] { ScenePlay::replaceRunningScene(); })));
}

}  // namespace game
