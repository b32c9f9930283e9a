#pragma once
// Shown once a run, instead of the reward, when a piece face comes up on a finished picture:
// from now on a piece face pays coins. The throw paid those coins already (JigsawRules::throwDie
// marks the popup shown in the same batch), so its button only shows them flying to the coin
// counter, and the popup gives the event layer its 3-D die back when it goes.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// message (entry 80), the piece and coins pictures with the amount ("coins_amount") and the
// button (entry 5, tag 0).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerJigsawConvert : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1891;
    static constexpr const char* kNodeName = "LayerJigsawConvert";
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 506;
    static constexpr int kMessageRow = 512;
    static constexpr int kMessageLines = 2;
    static constexpr int kButtonRow = 106;
    // Where the coins set off, in screen points (higher on tall screens).
    static constexpr float kFlightStartX = 360.0f;
    static constexpr float kFlightStartY = 640.0f;
    static constexpr float kTallFlightStartY = 720.0f;

    static LayerJigsawConvert* create(int coins);
    const char* typeName() const override { return "LayerJigsawConvert"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int shownCoins() const { return coins_; }

private:
    bool initWith(int coins);

    int coins_ = 0;
};

}  // namespace game
