#pragma once
// The villa widget of the level map: how much furniture of one villa room is placed, a badge
// with the pieces the stars in hand would buy, and, when the last piece of a room is placed, a
// gift of three rewards, paid in the write that completes the room (the villa room's last
// purchase, or the first refresh that finds a room full without its gift) and shown flying in
// by the next animated refresh. A tap opens the villa.
//
// Stored per room r (0..3): "furnitureIndex_<r>" (pieces placed) and "villaCollectTimes_<r>"
// (completions: 0 or 1). A completed room shows full and never gives its gift again; a room
// number outside 0..3 shows nothing.
//
// Layout (layout-name entry 409, its timeline): the button is child 20 of the layout node and
// holds the progress text (411), the bar (129), the label "Text" and the count badge (413,
// with its "Text").
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/GameItem.h"
#include "game/ui/HudWidget.h"

namespace game {

class VillaProgressItem : public HudWidget {
public:
    static constexpr int kLayoutEntry = 409;
    static constexpr int kButtonEntry = 20;
    static constexpr int kProgressTextEntry = 411;
    static constexpr int kBarEntry = 129;
    static constexpr int kBadgeEntry = 413;
    static constexpr int kRoomTitleRow = 257;
    static constexpr int kRooms = 4;

    // Set when a room's gift is given (the villa overview plays the next room's unlock).
    static bool bShowVillaGift;

    // The pieces of furniture of a room (0 outside 0..3).
    static int furnitureCount(int room);
    // The target of a room after `completions` completions; -1 when it is complete.
    static int targetOf(int room, int completions);
    static int placedCount(int room);
    static int completions(int room);
    // What the player reads as the room's name, here and in the villa overview: "Room 1" for
    // room 0, so the villa's rooms count on their own from 1.
    static std::string roomTitle(int room);
    // The stars one piece of the room costs: 3, 6, 6, 6.
    static int pieceCost(int room);
    // Pays the gift of a full room not yet rewarded, with its completion mark, in one batch
    // (the caller's, when it has one open); answers the gift, empty when nothing was due. The
    // gift waits to be shown by the room's next animated refresh.
    static std::vector<Item> payRoomGift(int room);
    // Forgets gifts paid but not yet shown (a new game).
    static void forgetShownGifts();

    ENGINE_CREATE_FUNC(VillaProgressItem)
    const char* typeName() const override { return "VillaProgressItem"; }

    // Shows `room`; nothing when either node is null.
    void attachToLayout(engine::Node* layoutNode, int room, engine::Node* host);
    using HudWidget::attachToLayout;
    void refreshView(bool animate);
    void onExit() override;
    void refreshView() override { refreshView(false); }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // The villa room calls this after a purchase: an animated refresh 1.3 s later.
    void refreshAfterDelay(const engine::Vec2& position);
    // Pieces the stars in hand would buy, up to the pieces still missing.
    int affordableCount() const;

    int room() const { return room_; }
    engine::Widget* button() const { return button_.get(); }
    engine::Text* progressText() const { return progressText_.get(); }
    engine::LoadingBar* bar() const { return bar_.get(); }
    engine::Text* label() const { return label_.get(); }
    engine::Node* badge() const { return badge_.get(); }
    engine::Text* badgeText() const { return badgeText_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    bool hasRoom() const { return room_ >= 0 && room_ < kRooms; }
    void showPaidGift();
    void showGift(const std::vector<Item>& gift);

    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> progressText_;
    engine::RefPtr<engine::LoadingBar> bar_;
    engine::RefPtr<engine::Text> label_;
    engine::RefPtr<engine::Node> badge_;
    engine::RefPtr<engine::Text> badgeText_;
    int room_ = -1;
    // The look the widget brought into an empty slot, taken out again when it goes.
    engine::RefPtr<engine::Node> broughtLook_;
};

}  // namespace game
