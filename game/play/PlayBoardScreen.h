#pragma once
// The play scene's side of the board: the HUD over it, the figures the level panels show and
// the flags the quit warning and the level-start boosters keep.
#include "game/board/BoardScreen.h"

namespace game {

class LayerPlayHud;

class PlayBoardScreen : public BoardScreen {
public:
    // The HUD over a board played on the play screen; null for a board on another screen or
    // before the HUD is added.
    static LayerPlayHud* hudOf(const LayerBoardPlay& board);

    void addHud(LayerBoardPlay& board) override;

    void setTargetCount(int n) override;
    int targetCount() const override;
    void setPathCount(int row) override;
    void refreshHud() override;
    engine::Vec2 targetIconPosition() const override;
    engine::Node* boosterStepsNode() const override;
    void hideBoosterCancel() override;
    void flyTicketsIn(int channel, const engine::Vec2& from, int n) override;

    void setStartingBubbleCount(int n) override;
    bool* preLevelBoosters() override;
    void markLevelPlayed() override;

private:
    LayerBoardPlay* board_ = nullptr;
    LayerPlayHud* hud_ = nullptr;
};

}  // namespace game
