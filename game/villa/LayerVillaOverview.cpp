/*
 * Shows the villa's rooms as a scrolling list over the lobby and leads from a room to the lobby
 * opened on it. init binds the layout once, then show reads VillaState and sets the lock, tint,
 * badge and progress of the entries from it. When VillaProgressItem::bShowVillaGift is set, show
 * also starts a timed unlock of the newest room, and touches are refused until that ends by
 * opening the lobby there. A tap on an unlocked room leaves the same way; a tap on a locked one
 * plays a notice.
 */
#include "game/villa/LayerVillaOverview.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/SceneSwitch.h"
#include "game/base/StoredValues.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kListEntry = 795;
constexpr int kEntryPrefixEntry = 796;
constexpr int kBadgeEntry = 797;
constexpr int kBadgeTextEntry = 798;
constexpr int kPictureEntry = 799;
constexpr int kProgressEntry = 800;
constexpr int kProgressTextEntry = 496;
constexpr int kBarEntry = 129;
constexpr int kRoomTitleEntry = 803;
constexpr int kRedDotEntry = 809;
constexpr int kNoticeEntry = 804;
constexpr int kNoticeBoxEntry = 806;
constexpr int kNoticeTextEntry = 524;
constexpr int kNoticeExtraEntry = 808;
constexpr const char* kLockName = "lock";
constexpr const char* kNoticeTextHolder = "guide";

constexpr int kCompleteRow = 256;
constexpr int kLockedRow = 236;
constexpr int kHeadingRow = 490;

constexpr int kNoticeZ = 20;
constexpr int kEffectZ = 9;
constexpr int kNoticeLastFrame = 120;
constexpr float kNoticeX = 360.0f;
constexpr float kNoticeY = 640.0f;
constexpr float kTallNoticeY = 720.0f;

// The entries stand 361 apart in the list, room 0 at the top.
constexpr float kRoomPitch = 361.0f;
constexpr float kRedDotX = 685.04f;
constexpr float kRedDotTopY = 1798.39f;
constexpr float kEffectX = 359.0f;
constexpr float kEffectTopY = 1630.18f;
constexpr float kSweepX = 30.0f;
constexpr float kSweepTopY = 1484.18f;

constexpr float kFarScrollSeconds = 2.0f;
constexpr float kNearScrollSeconds = 1.0f;

constexpr const char* kLockSkeleton = "sus_young/sus_easterbunny/building_lock.skel";
constexpr const char* kLockAtlas = "sus_young/sus_easterbunny/building_lock.atlas";
constexpr const char* kSweepSkeleton = "sus_young/sus_town/sweep_light.skel";
constexpr const char* kSweepAtlas = "sus_young/sus_town/sweep_light.atlas";
constexpr const char* kUnlockAnimation = "animation";
constexpr const char* kDustEffect = "advanced/vlk_con_tomb.plist";
constexpr const char* kSparkEffect = "advanced/vlk_ple_point.plist";

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kLockedTint{LayerVillaOverview::kLockedGrey, LayerVillaOverview::kLockedGrey,
                                  LayerVillaOverview::kLockedGrey};

// Higher rooms stand lower in the list: room 2's red dot is at 1798.39 - 2 * 361 = 1076.39.
float roomY(float top, int room) { return top - kRoomPitch * static_cast<float>(room); }

}  // namespace

engine::Vec2 LayerVillaOverview::redDotPosition(int room) { return {kRedDotX, roomY(kRedDotTopY, index(room))}; }

engine::Vec2 LayerVillaOverview::unlockEffectPosition(int room) { return {kEffectX, roomY(kEffectTopY, index(room))}; }

engine::Vec2 LayerVillaOverview::sweepLightPosition(int room) { return {kSweepX, roomY(kSweepTopY, index(room))}; }

LayerVillaOverview* LayerVillaOverview::openOn(engine::Node& lobby) {
    LayerVillaOverview* overview = create();
    if (overview) lobby.addChild(overview, 0, layoutName(kNodeNameEntry));
    return overview;
}

bool LayerVillaOverview::init() {
    if (!Layer::init()) return false;
    // On failure nothing below is bound and show does not run; onButtonTouch has its own branch
    // for this state, in which a release closes the layer.
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    close_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* heading = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(heading, kHeadingRow);
    list_ = childByEntryAs<engine::ScrollView>(childByEntry(root_, kFrameEntry), kListEntry);
    if (list_) list_->setScrollBarWidth(0);
    // The entries must be bound before show, which works on the pointers stored here.
    for (int room = 0; room < kRooms; ++room) bindEntry(room);
    makeNotice();
    redDot_ = childByEntry(list_, kRedDotEntry);
    show();
    return true;
}

void LayerVillaOverview::bindEntry(int room) {
    Entry& e = entries_[room];
    // Names count from 1 but tags from 0: room 0 is the child whose name ends in 1, and
    // onButtonTouch reads the tag back as the room number.
    e.button = bindButton(
        list_ ? list_->getChildByName(layoutName(kEntryPrefixEntry) + std::to_string(room + 1)) : nullptr, room);
    // Without its button nothing else of the entry is bound, which is why show, showProgress and
    // startUnlock test each pointer before using it.
    if (!e.button) return;
    e.lock = e.button->getChildByName(kLockName);
    if (e.lock) {
        e.lockSkeleton = engine::SkeletonNode::create(kLockSkeleton, kLockAtlas, 1.0f);
        if (e.lockSkeleton) {
            e.lockSkeleton->setAnchorPoint({0.5f, 0.5f});
            e.lock->addChild(e.lockSkeleton);
        }
    }
    e.badge = childByEntry(e.button, kBadgeEntry);
    if (auto* text = childByEntryAs<engine::Text>(e.badge, kBadgeTextEntry)) setLocalizedText(text, kCompleteRow);
    e.picture = childByEntry(e.button, kPictureEntry);
    e.progress = childByEntry(e.button, kProgressEntry);
    if (e.progress) e.progress->setVisible(false);
    e.progressText = childByEntryAs<engine::Text>(e.progress, kProgressTextEntry);
    e.bar = childByEntryAs<engine::LoadingBar>(e.progress, kBarEntry);
    if (auto* title = childByEntryAs<engine::Text>(e.button, kRoomTitleEntry))
        setLocalizedText(title, VillaProgressItem::roomTitle(room));
}

void LayerVillaOverview::makeNotice() {
    const std::string file = layoutName(kNoticeEntry);
    notice_ = engine::LayoutReader::createNode(file);
    // Without the notice a tap on a locked room only plays the click sound.
    if (!notice_) return;
    notice_->setPosition(kNoticeX, isTallScreen() ? kTallNoticeY : kNoticeY);
    addChild(notice_, kNoticeZ);
    noticeTimeline_ = runLayoutTimeline(notice_, file, 0, 0, false);
    // Held at frame 0 until onButtonTouch plays it for a locked room.
    if (noticeTimeline_) noticeTimeline_->gotoFrameAndPause(0);
    engine::Node* box = childByEntry(notice_, kNoticeBoxEntry);
    engine::Node* holder = box ? box->getChildByName(kNoticeTextHolder) : nullptr;
    if (auto* text = childByEntryAs<engine::Text>(holder, kNoticeTextEntry)) setLocalizedText(text, kLockedRow);
    if (engine::Node* extra = childByEntry(notice_, kNoticeExtraEntry)) extra->setVisible(false);
}

void LayerVillaOverview::show() {
    // Read once per show; the red dot, the progress count, the scroll and the unlock all use this
    // same value.
    maxPet_ = VillaState::maxPet();
    // Shown again while the unlock plays, it keeps the one sequence running.
    if (VillaProgressItem::bShowVillaGift && !unlocking_) {
        // Set before the loop and scrollToNewest below, since both draw the newest room
        // differently while it is being unlocked.
        unlocking_ = true;
        startUnlock();
    }
    if (redDot_) {
        redDot_->setVisible(VillaState::showsRedDot());
        redDot_->setPosition(redDotPosition(maxPet_));
    }
    // Written once, the first time the list is shown with room 1 as the newest; later shows find
    // the flag and skip the write.
    if (maxPet_ == 1 && !getStoredBool(VillaState::kSecondRoomSeenKey, false))
        setStoredBool(VillaState::kSecondRoomSeenKey, true);
    for (int room = 0; room < kRooms; ++room) {
        Entry& e = entries_[room];
        if (e.progress) e.progress->setVisible(false);
        const bool unlocked = VillaState::isUnlocked(room);
        // The room being unlocked keeps its locked look even when VillaState already reports it as
        // unlocked, so that startUnlock has a lock to open and a tint to fade.
        const bool looksLocked = !unlocked || (unlocking_ && room == maxPet_);
        if (e.picture) e.picture->setColor(looksLocked ? kLockedTint : kWhite);
        if (e.lock) e.lock->setVisible(looksLocked);
        const bool complete = VillaState::isComplete(room);
        if (e.badge) e.badge->setVisible(complete);
        // Only the newest room is open and unfinished; what it shows is its own count.
        if (unlocked && !complete && !looksLocked) showProgress(room, VillaState::boughtCount(maxPet_));
    }
    scrollToNewest();
}

void LayerVillaOverview::showProgress(int room, int bought) {
    Entry& e = entries_[index(room)];
    const int pieces = VillaState::pieceCount(index(room));
    if (e.progress) e.progress->setVisible(true);
    if (e.progressText) e.progressText->setString(std::to_string(bought) + "/" + std::to_string(pieces));
    // With 3 of 8 pieces bought the bar stands at 300 / 8 = 37.5 percent; a room without pieces
    // gives 0 rather than a division by zero.
    if (e.bar) e.bar->setPercent(pieces > 0 ? static_cast<float>(bought * 100) / static_cast<float>(pieces) : 0.0f);
}

void LayerVillaOverview::scrollToNewest() {
    if (!list_) return;
    // An unlock in room 3 or later jumps straight to the bottom, so the list is not still
    // scrolling there when the effects play. Otherwise rooms from 2 up scroll down and rooms 0 and
    // 1 scroll to the top.
    if (maxPet_ >= 3 && unlocking_) {
        list_->jumpToBottom();
    } else if (maxPet_ >= 2) {
        list_->scrollToBottom(kFarScrollSeconds, true);
    } else {
        list_->scrollToTop(kNearScrollSeconds, true);
    }
}

void LayerVillaOverview::startUnlock() {
    // All four steps below are scheduled now, so each delay counts from this call and not from the
    // step before; changing one constant does not move the others. The copy in m keeps them on the
    // same room even if show runs again and reads maxPet_ anew.
    const int m = maxPet_;
    runAfterDelay(
        this,
        [this, m] {
            if (list_) {
                for (const char* plist : {kDustEffect, kSparkEffect}) {
                    if (engine::ParticleSystem* p =
                            spawnParticleEffect(list_, plist, unlockEffectPosition(m), {0.5f, 0.5f}, 1.0f))
                        p->setLocalZOrder(kEffectZ);
                }
            }
            // Room 0 has no room before it; for the others the previous room now shows its badge
            // in place of its progress.
            if (m > 0) {
                Entry& done = entries_[m - 1];
                if (done.badge) done.badge->setVisible(true);
                if (done.progress) done.progress->setVisible(false);
            }
            // show left this room's progress hidden because it still looked locked, so the empty
            // count appears here first.
            showProgress(m, 0);
            if (engine::SkeletonNode* lock = entries_[m].lockSkeleton) lock->setAnimation(0, kUnlockAnimation, false);
        },
        kUnlockStartSeconds);
    runAfterDelay(
        this,
        [this, m] {
            Entry& e = entries_[m];
            // The lock node is hidden only after the delay, at the moment the picture's tint
            // reaches white, so both changes end together.
            if (e.lock)
                e.lock->runAction(
                    engine::Sequence::create(engine::DelayTime::create(kLockFadeSeconds), engine::Hide::create()));
            if (e.picture) e.picture->runAction(engine::TintTo::create(kLockFadeSeconds, kWhite));
        },
        kUnlockOpenSeconds);
    runAfterDelay(
        this,
        [this, m] {
            // The sweep is a child of the list, so it scrolls with the entries and its position is
            // in the list's coordinates.
            if (!list_) return;
            engine::SkeletonNode* sweep = engine::SkeletonNode::create(kSweepSkeleton, kSweepAtlas, 1.0f);
            if (!sweep) return;
            sweep->setAnchorPoint({0.5f, 0.5f});
            sweep->setPosition(sweepLightPosition(m));
            list_->addChild(sweep, kEffectZ);
            sweep->setAnimation(0, kUnlockAnimation, false);
        },
        kSweepSeconds);
    runAfterDelay(
        this,
        [this, m] {
            // The flag is static and outlives this layer: left set, it would start the unlock
            // again in the next overview and keep refusing touches.
            VillaProgressItem::bShowVillaGift = false;
            unlocking_ = false;
            openLobbyOn(m);
        },
        kUnlockEndSeconds);
}

void LayerVillaOverview::openLobbyOn(int room) {
    VillaState::requestRoom(room);
    // The switch replaces the running scene, this overview with it; nothing runs after it.
    SceneSwitch::toLobby(SceneSwitch::lobbyReason);
}

void LayerVillaOverview::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // While the gift flag is set even the close button is ignored, so the unlock cannot be cut
    // short by a tap.
    if (!takeRelease(sender, type) || VillaProgressItem::bShowVillaGift) return;
    if (loadFailure()) {
        close();
        return;
    }
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        // Disabled first, so a second tap while the layer closes does not call close again.
        if (close_) close_->setTouchEnabled(false);
        close();
        return;
    }
    // From here the tag is used as a room number, so anything outside 0..kRooms - 1 is dropped.
    if (tag < 0 || tag >= kRooms) return;
    playSoundEffect(kClickSound);
    if (VillaState::isUnlocked(tag)) {
        openLobbyOn(tag);
    } else if (noticeTimeline_) {
        // Each tap on a locked room starts the notice over from frame 0, also while it is still
        // playing.
        noticeTimeline_->gotoFrameAndPlay(0, kNoticeLastFrame, false);
    }
}

}  // namespace game
