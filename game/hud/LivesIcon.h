#pragma once
// The HUD lives widget: a controller bound to a node of its host's layout that shows the
// lives and the time to the next one (or the unlimited window) every second, restarts the
// regeneration timer when it finds it stopped, and opens the lives panel or, with no life
// and no unlimited window, the refill popup.
//
// Layout (layout-name entries): the widget's timeline is entry 301; its button is child 298
// of the layout node, holding the time label (305), the count label (43) and the bonus badge
// (304 of 303).
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ui/HudWidget.h"

namespace game {

class LivesIcon : public HudWidget {
public:
    static constexpr int kTimelineEntry = 301;
    static constexpr int kFullLivesRow = 9;
    static constexpr const char* kTickKey = "lives_icon_tick";

    ENGINE_CREATE_FUNC(LivesIcon)
    const char* typeName() const override { return "LivesIcon"; }

    void refreshView() override;
    void onSecondTick(float dt);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_.get(); }
    engine::Text* timeLabel() const { return timeLabel_.get(); }
    engine::Text* countLabel() const { return countLabel_.get(); }
    engine::Node* bonusBadge() const { return bonusBadge_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> timeLabel_;
    engine::RefPtr<engine::Text> countLabel_;
    engine::RefPtr<engine::Node> bonusBadge_;
};

}  // namespace game
