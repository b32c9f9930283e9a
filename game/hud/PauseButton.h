#pragma once
// The pause button of the play screen. A tap offers five extra shots for a video when that
// offer may be made; otherwise it asks before the level is left: with the ticket-loss warning
// when event items were collected in the level, else with the plain confirmation. One panel
// at a time: a tap while one of them is open does nothing more.
//
// Layout (layout-name entry 324, its timeline: 0..30 shows it, 50..65 hides it): the button is
// child 149 of the content node (3); its label "Text" reads text 16.
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ui/HudWidget.h"

namespace game {

class PauseButton : public HudWidget {
public:
    static constexpr int kLayoutEntry = 324;
    static constexpr int kContentEntry = 3;
    static constexpr int kButtonEntry = 149;
    static constexpr int kLabelRow = 16;
    static constexpr int kVideoOfferNameEntry = 459;

    ENGINE_CREATE_FUNC(PauseButton)
    const char* typeName() const override { return "PauseButton"; }

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void show() override;
    void hide() override;
    bool isShown() const { return shown_; }

    engine::Widget* button() const { return button_.get(); }
    engine::Text* label() const { return label_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    void onTap();
    void setLabel();

    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> label_;
    bool shown_ = false;
};

}  // namespace game
