#pragma once
// The payout panel of a bought piggy bank, which the purchase delivery puts up. The coins it
// shows are in the wallet already (the delivery paid them with the purchase mark); its collect
// button only flies coins to the scene's coin counter and closes, so closing it any way, or
// the game stopping while it is up, costs nothing.
//
// Layout (layout-name entries): the root of kLayoutEntry, its entry 1 dimmed; in the panel
// (entry 4 of entry 3): the title ("Text" of 17), the coin total (241 in 1556) and the collect
// button (15, tag 0, label "Text").
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerPiggyBankOpen : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1551;
    static constexpr const char* kNodeName = "LayerPiggyBankOpen";
    // Where the coins leave from, in the panel's parent, on ordinary and tall screens.
    static constexpr float kFlightStartX = 360.0f;
    static constexpr float kTallFlightStartX = 440.0f;
    static constexpr float kFlightStartY = 640.0f;
    // The panel's own frames, named apart from LayerPanel's common ones.
    static constexpr int kPayoutOpenLastFrame = 180;
    static constexpr int kPayoutCloseFirstFrame = 200;
    static constexpr int kPayoutCloseLastFrame = 220;

    // `coins`: what the delivery paid.
    static LayerPiggyBankOpen* create(int coins);
    bool initWith(int coins);
    const char* typeName() const override { return "LayerPiggyBankOpen"; }

    int coins() const { return coins_; }
    engine::Text* coinTotal() const { return coinTotal_; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

private:
    int coins_ = 0;
    engine::Text* coinTotal_ = nullptr;
};

}  // namespace game
