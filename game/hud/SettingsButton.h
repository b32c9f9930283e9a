#pragma once
// The settings button of the level map, with a badge that moves while unread mail waits.
// A tap opens the settings panel (in its lobby form).
//
// Layout (layout-name entry 307, its timeline: frame 0 still, 1..200 the badge's loop): the
// button is child 308 of the layout node.
#include "engine/ui/Widget.h"
#include "game/ui/HudWidget.h"

namespace game {

class SettingsButton : public HudWidget {
public:
    static constexpr int kLayoutEntry = 307;
    static constexpr int kButtonEntry = 308;
    static constexpr int kBadgeLoopLast = 200;

    ENGINE_CREATE_FUNC(SettingsButton)
    ~SettingsButton() override;
    const char* typeName() const override { return "SettingsButton"; }

    void refreshView() override;
    void onMailChanged() { refreshView(); }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::RefPtr<engine::Widget> button_;
};

}  // namespace game
