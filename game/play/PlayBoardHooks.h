#pragma once
// The part of the shot cycle's hooks that the level screens own: the out-of-shots offer, the
// end layer of a won level, and the HUD's level coins and coin icon. The play scene installs
// it on its gameplay layer, on top of the board's own rules.
#include "game/board/movers/MoverHooks.h"

namespace game {

class PlayBoardHooks : public MoverHooks {
public:
    // Layout-name entry of the node name the level-complete layer is added under.
    static constexpr int kLevelCompleteNameEntry = 1661;

    explicit PlayBoardHooks(LayerBoardPlay& layer) : MoverHooks(layer) {}

    engine::Node* showOutOfShotsOffer(engine::Node* parent, const std::string& name) override;
    // The level-complete layer, once per level.
    void showPiggyBankGuideOrLevelComplete() override;
    void addTargetCount(int delta) override;
    void addShownCoins(int delta) override;
    engine::Vec2 coinIconPosition() const override;

    // Adds the level-complete layer to `layer` unless it has one, and starts it.
    static void showLevelCompleteLayer(engine::Node* layer);
};

}  // namespace game
