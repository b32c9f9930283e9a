#pragma once
// The jigsaw event's full-screen layer: the picture of sixteen pieces with its progress bar and
// three milestone chests, the die (a 3-D model, or its flat picture while a popup covers the
// layer), the dice in hand, the tickets towards the next two dice, the run's countdown, and the
// throw, shop, play, help and close buttons.
//
// JigsawRules stores each throw whole when it is tapped (the spent die, the face, what it pays,
// the new piece and its milestone); the die's roll and settle, the reward or convert popup and
// the piece flying into its place only show it. So a layer closed mid-roll loses nothing, and a
// throw tapped twice throws once: the throw button is off from the tap until the die settles.
// The new piece stays out of the picture until its reward is claimed, then flies in.
//
// Layout (layout-name entry kLayoutEntry, named children under the panel): "top_bar" (title,
// "clock"/"countdown", close button entry 5, "btn_help"), "picture" ("slot_N" and "piece_N",
// 0..15), "progress" ("pieces_bar", "pieces_count", "milestone_K" with its "chest" button,
// "done" and "tip"), "die_area" ("die_holder" for the model, "flat_die"), "dice_box"
// ("dice_plate"/"dice", "btn_throw", "btn_shop"), "bottom_bar" ("tickets_panel" with "note",
// "tickets_bar", "tickets", "btn_play").
#include <array>

#include "game/events/jigsaw/JigsawRules.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class Sprite;
class Sprite3D;
class Text;
}  // namespace engine

namespace game {

class LayerJigsawEvent : public LayerPanel {
public:
    static constexpr int kRunSeconds = JigsawRules::kRunSeconds;
    static constexpr int kLayoutEntry = 1804;
    static constexpr int kNodeNameEntry = 1889;
    static constexpr int kOpenLastFrame = 20;
    // The event's closing frames and the wait before it goes.
    static constexpr int kCloseFirst = 80;
    static constexpr int kCloseLast = 100;
    static constexpr int kHelpTag = 1;
    static constexpr int kShopTag = 2;
    static constexpr int kThrowTag = 4;
    // The milestone chests, 5..7: a tap shows the chest's rewards for a while.
    static constexpr int kFirstMilestoneTag = 5;
    static constexpr int kPlayTag = 8;
    static constexpr int kTitleRow = 506;
    static constexpr int kThrowRow = 491;
    static constexpr int kPlayRow = 492;
    static constexpr int kNoteRow = 493;
    static constexpr int kNoteLines = 2;

    // The die: its model's scale, the holder's tilt, the spin before it rests on a face, the
    // roll's length and its two hops, and the wobble of the die area after it.
    static constexpr float kDieScale = 50.0f;
    static constexpr float kHolderTiltX = 230.0f;
    static constexpr float kHolderTiltY = 60.0f;
    static constexpr float kHolderTiltZ = 96.0f;
    static constexpr float kSpinX = 2160.0f;
    static constexpr float kSpinYZ = 1440.0f;
    static constexpr float kRollSeconds = 1.4f;
    static constexpr float kHighHopSeconds = 1.0f;
    static constexpr float kHighHop = 300.0f;
    static constexpr float kLowHopSeconds = 0.4f;
    static constexpr float kLowHop = 70.0f;
    // A piece flying into the picture: it grows from nothing, tilting, then rests.
    static constexpr float kPieceGrowSeconds = 0.8f;
    static constexpr float kPieceTiltDelay = 0.4f;
    static constexpr float kGuideDelay = 0.5f;
    // A milestone's reward popup is gone this long after it opens.
    static constexpr float kMilestoneShownSeconds = 4.7f;

    ENGINE_CREATE_FUNC(LayerJigsawEvent)
    ~LayerJigsawEvent() override;
    bool init() override;
    const char* typeName() const override { return "LayerJigsawEvent"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Pieces, progress, chests, dice and tickets as stored (a piece still to be claimed stays out).
    void refreshView();

    bool isRolling() const { return rolling_; }
    engine::Widget* throwButton() const { return throwButton_; }
    engine::Sprite3D* modelDie() const { return modelDie_; }
    engine::Sprite* flatDie() const { return flatDie_; }
    engine::Node* piece(int p) const { return pieces_[static_cast<size_t>(p)]; }
    engine::Node* milestoneDone(int k) const { return milestonesDone_[static_cast<size_t>(k)]; }
    engine::Node* milestoneTip(int k) const { return milestoneTips_[static_cast<size_t>(k)]; }
    engine::Text* diceLabel() const { return diceLabel_; }
    engine::Text* ticketsLabel() const { return ticketsLabel_; }
    engine::Text* countdownLabel() const { return countdown_; }
    // The piece the shown throw added, out of the picture until its reward is claimed.
    int pendingPiece() const { return pendingPiece_; }

private:
    void bindNodes();
    void createModelDie();
    void fitTallScreen();
    void throwDie();
    void settle();
    void openPopup(engine::Node* popup, const std::string& name);
    void flyPieceIn();
    void showMilestone();
    void showFlatDie();
    void showModelDie();
    void refreshCountdown();

    std::array<engine::Node*, JigsawRules::kPieces> pieces_{};
    std::array<engine::Node*, 3> milestonesDone_{};
    std::array<engine::Node*, 3> milestoneTips_{};
    engine::Node* dieArea_ = nullptr;
    engine::Node* holder_ = nullptr;
    engine::Sprite3D* modelDie_ = nullptr;
    engine::Sprite* flatDie_ = nullptr;
    engine::LoadingBar* piecesBar_ = nullptr;
    engine::LoadingBar* ticketsBar_ = nullptr;
    engine::Text* piecesLabel_ = nullptr;
    engine::Text* diceLabel_ = nullptr;
    engine::Text* ticketsLabel_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Widget* throwButton_ = nullptr;
    JigsawRules::Throw shown_;
    bool rolling_ = false;
    int pendingPiece_ = JigsawRules::kNoPiece;
};

}  // namespace game
