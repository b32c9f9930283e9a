#pragma once
// The villa overview over the lobby: the five rooms in a scroll list, room 0 at the top, each
// locked, complete or being furnished (with its pieces bought out of its pieces). A tap on an
// open room builds the lobby again on that room; a tap on a locked one shows a notice. Opened
// right after a room was completed (VillaProgressItem::bShowVillaGift), it plays the next
// room's unlock for 7.2 s, ignoring taps, and then builds the lobby on the new room itself.
//
// Layout (layout-name entries): root 789 (its timeline: 0..20 open, 80..100 close), dimmed
// child 1, close button 5 of 4 of 3 (tag 10), the scroll list 795 of 3 holding the entries
// (796 followed by 1..5, tag = room) and the red dot 809. An entry holds "lock" (the lock
// skeleton), the completion badge 797 with its text 798, the picture 799, the progress group
// 800 (text 496, bar 129) and the title 803. The locked-room notice is layout 804 (its text
// 524 of "guide" of 806).
#include <array>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/LayerPanel.h"
#include "game/villa/VillaState.h"

namespace engine {
class SkeletonNode;
}

namespace game {

class LayerVillaOverview : public LayerPanel {
public:
    static constexpr int kRooms = VillaState::kRooms;
    static constexpr int kLayoutEntry = 789;
    // The node name the lobby adds it under ("GameVillaView").
    static constexpr int kNodeNameEntry = 3540;
    static constexpr int kCloseTag = 10;
    static constexpr float kTallScreenRise = 160.0f;

    // Unlock sequence, seconds from the opening.
    static constexpr float kUnlockStartSeconds = 0.1f;
    static constexpr float kUnlockOpenSeconds = 0.4333f;
    static constexpr float kLockFadeSeconds = 0.8f;
    static constexpr float kSweepSeconds = 0.7f;
    static constexpr float kUnlockEndSeconds = 7.2f;

    // Entry look.
    static constexpr unsigned char kLockedGrey = 180;

    // Adds a new overview to the lobby at z 0 under its node name; every call adds one.
    static LayerVillaOverview* openOn(engine::Node& lobby);

    ENGINE_CREATE_FUNC(LayerVillaOverview)
    bool init() override;
    const char* typeName() const override { return "LayerVillaOverview"; }

    // Fills the entries from the store, places the red dot, scrolls, and starts the unlock
    // when a room was just completed.
    void show();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int newestRoom() const { return maxPet_; }
    bool isUnlocking() const { return unlocking_; }
    engine::ScrollView* list() const { return list_; }
    engine::Widget* entry(int room) const { return entries_[index(room)].button; }
    engine::Node* lockSign(int room) const { return entries_[index(room)].lock; }
    engine::Node* badge(int room) const { return entries_[index(room)].badge; }
    engine::Node* picture(int room) const { return entries_[index(room)].picture; }
    engine::Node* progressGroup(int room) const { return entries_[index(room)].progress; }
    engine::Text* progressText(int room) const { return entries_[index(room)].progressText; }
    engine::LoadingBar* progressBar(int room) const { return entries_[index(room)].bar; }
    engine::Node* redDot() const { return redDot_; }
    engine::Node* lockedNotice() const { return notice_; }

    // Positions in the scroll list per room.
    static engine::Vec2 redDotPosition(int room);
    static engine::Vec2 unlockEffectPosition(int room);
    static engine::Vec2 sweepLightPosition(int room);

protected:
    float tallScreenShift() const override { return kTallScreenRise; }

private:
    struct Entry {
        engine::Widget* button = nullptr;
        engine::Node* lock = nullptr;
        engine::SkeletonNode* lockSkeleton = nullptr;
        engine::Node* badge = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* progress = nullptr;
        engine::Text* progressText = nullptr;
        engine::LoadingBar* bar = nullptr;
    };
    static int index(int room) { return VillaState::clampRoom(room); }

    void bindEntry(int room);
    void makeNotice();
    void showProgress(int room, int bought);
    void scrollToNewest();
    void startUnlock();
    void openLobbyOn(int room);

    std::array<Entry, kRooms> entries_{};
    engine::ScrollView* list_ = nullptr;
    engine::Node* redDot_ = nullptr;
    engine::Node* notice_ = nullptr;
    engine::Timeline* noticeTimeline_ = nullptr;
    engine::Widget* close_ = nullptr;
    int maxPet_ = 0;
    bool unlocking_ = false;
};

}  // namespace game
