#pragma once
// The timed level-coin bonus on the level map: shown with its countdown while the bonus runs
// (GameItem::levelCoinBonusTime), hidden otherwise; a tap explains the bonus.
//
// Layout (layout-name entry 368, its timeline looping 0..110): the button is child 20 of the
// layout node, the countdown its 3 / 110 / "Text". The icon joins its host as
// "ItemLevelCoin100Per".
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ui/HudWidget.h"

namespace game {

class CoinBonusIcon : public HudWidget {
public:
    static constexpr int kLayoutEntry = 368;
    static constexpr int kButtonEntry = 20;
    static constexpr int kBoxEntry = 3;
    static constexpr int kCountdownEntry = 110;
    static constexpr int kLoopLastFrame = 110;
    static constexpr const char* kHostName = "ItemLevelCoin100Per";
    static constexpr const char* kInfoName = "LayerCoinBonusInfo";
    static constexpr const char* kTickKey = "coin_bonus_tick";

    ENGINE_CREATE_FUNC(CoinBonusIcon)
    const char* typeName() const override { return "CoinBonusIcon"; }

    void refreshView() override;
    void onSecondTick(float dt);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_.get(); }
    engine::Text* countdown() const { return countdown_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> countdown_;
};

}  // namespace game
