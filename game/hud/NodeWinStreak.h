#pragma once
// A row of up to six slots with a reward picture: a streak target of 4 to 6 steps is drawn,
// each step fills one slot (from the right) with a picture of its kind, and when the row is
// full the reward drops in and a new target is drawn. It only shows progress; what a step
// stands for and what the reward gives are its host's business.
//
// Layout (layout-name entry 327, its timeline): under the content node (3) the background
// (329), the slots ("<330>1".."<330>6", each with a picture 220 and a frame 332) and the
// reward (333 / 112). Hosts add it under the name "nodeContentNew".
#include "engine/core/Sprite.h"
#include "game/ui/HudWidget.h"

namespace game {

class NodeWinStreak : public HudWidget {
public:
    static constexpr int kLayoutEntry = 327;
    static constexpr int kContentEntry = 3;
    static constexpr int kBackgroundEntry = 329;
    static constexpr int kSlotEntry = 330;
    static constexpr int kPictureEntry = 220;
    static constexpr int kFrameEntry = 332;
    static constexpr int kRewardHolderEntry = 333;
    static constexpr int kRewardEntry = 112;
    static constexpr const char* kHostName = "nodeContentNew";
    static constexpr int kSlots = 6;
    static constexpr int kMaxPicture = 7;

    ENGINE_CREATE_FUNC(NodeWinStreak)
    const char* typeName() const override { return "NodeWinStreak"; }

    // A new row: no step filled, a new reward kind and target.
    void resetForLevel();
    void clearSteps();
    // Fills the next slot with a picture of `kind` (5 shows picture 7, others kind + 1); a
    // full row drops the reward. Nothing while hidden. True when exactly one step is left.
    bool addStep(int kind);
    void undoStep();
    void playRewardDrop();
    void refreshView() override;
    void show() override;
    void hide() override;

    int target() const { return target_; }
    int filled() const { return filled_; }
    int slotValue(int i) const { return i >= 0 && i < kSlots ? slots_[i] : 0; }
    int rewardKind() const { return kind_; }
    engine::Node* slot(int i) const { return i >= 0 && i < kSlots ? slotNodes_[i].get() : nullptr; }
    engine::Node* background() const { return background_.get(); }
    engine::Node* reward() const { return reward_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::Node* pictureOf(int i) const;
    engine::Node* frameOf(int i) const;

    engine::RefPtr<engine::Node> background_;
    engine::RefPtr<engine::Node> reward_;
    engine::RefPtr<engine::Node> slotNodes_[kSlots];
    engine::RefPtr<engine::Node> pictures_[kSlots];
    engine::RefPtr<engine::Node> frames_[kSlots];
    int slots_[kSlots] = {};
    int target_ = 4;
    int filled_ = 0;
    int kind_ = 0;
    float baseWidth_ = 0;
    float spacing_ = 0;
};

}  // namespace game
