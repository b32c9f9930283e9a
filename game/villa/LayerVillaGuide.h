#pragma once
// The one-time villa guide over the lobby: a hand and a panda point at the room's hint
// (step 1), a tap there opens the room's info panel (step 2), and a tap on its buy spot buys
// the first piece (step 3). Skip ends it at any step. "firstClearHouse" is stored as soon as
// it shows, so it never shows twice; ending it posts "check_show_layer" 4.0333 s later, after
// the purchase's star flight and reveal, so the lobby's next arrival popup follows.
//
// The guide buys through VillaState::buyNextPiece, which counts the piece and takes its
// stars in one write, and leaves the room only to show it (VillaGuideRoom).
//
// Layout (layout-name entries): root 779 (its timeline: frame 0 hidden, 5 step 1, 5..40 on to
// step 2), the hotspots 503 (tag 16, over the hint) and 504 (tag 17, over the buy button),
// and "guide" holding the skip button 785 (tag 3, label 786), the cast 787 (panda and hand
// skeletons) and the text 524.
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
class SkeletonNode;
class Timeline;
}  // namespace engine

namespace game {

// What the guide asks of the villa room behind the lobby. Until the room layer installs its
// own, the room is the one LayerVillaRoom shows and the panel and purchase show nothing.
struct VillaGuideRoom {
    // The room shown (0..4).
    int (*room)() = nullptr;
    // Opens the room's info panel (`firstPiece`: nothing bought yet, so it says so).
    void (*openInfoPanel)(bool firstPiece) = nullptr;
    void (*closeInfoPanel)() = nullptr;
    // Shows the purchase already stored: the star flight and the reveal of the piece.
    void (*playPurchase)() = nullptr;
    // The room's hint button and its panel's buy button, which the guide's spots and hand
    // stand over (null: the spots stay where the layout puts them).
    engine::Node* (*hintButton)() = nullptr;
    engine::Node* (*buyButton)() = nullptr;
};

class LayerVillaGuide : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 779;
    static constexpr int kHintTag = 16;
    static constexpr int kBuyTag = 17;
    static constexpr int kSkipTag = 3;
    // The box the skip label, arrows included, is scaled to fit inside its button.
    static constexpr float kSkipLabelWidth = 180.0f;
    static constexpr float kSkipLabelHeight = 36.0f;
    // From the dismissal to "check_show_layer" and the removal.
    static constexpr float kDismissSeconds = 1.0f / 3.0f + 3.7f;
    // How long the lobby's touches stay blocked while the info panel opens.
    static constexpr float kPanelOpeningSeconds = 0.75f;
    // The lobby's touch blocker (layout-name entry of its node on the lobby).

    static VillaGuideRoom roomHooks;

    ENGINE_CREATE_FUNC(LayerVillaGuide)
    bool init() override;
    const char* typeName() const override { return "LayerVillaGuide"; }

    // Starts the guide at `step` (the lobby starts it at 1).
    void show(int step);
    int step() const { return step_; }
    bool isDismissed() const { return dismissed_; }
    void onGuideButtonTouch(engine::Ref* sender, engine::TouchEventType type);
    void dismiss();

    engine::Node* root() const { return root_; }
    engine::Text* guideText() const { return text_; }
    engine::Node* hand() const { return hand_; }

private:
    void openPanel();
    void buy();
    int room() const;
    // Moves the spot of layout entry `spotEntry`, and the hand with it, over `target`'s centre.
    void pointAt(int spotEntry, const engine::Node* target);
    // The lobby's map takes touches (no blocker up, or none at all).
    bool mapTouchable() const;
    void setMapTouchable(bool touchable) const;

    engine::Node* root_ = nullptr;
    engine::Node* shade_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Node* hand_ = nullptr;
    // Where the hand stands from the middle of the spot it points at (world).
    engine::Vec2 handFromSpot_;
    int step_ = 0;
    bool dismissed_ = false;
};

}  // namespace game
