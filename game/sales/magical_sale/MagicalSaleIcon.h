#pragma once
// The magical sale's lobby icon: shown while the sale's run lasts, with the countdown to its
// end; a tap asks the lobby for the panel.
//
// Layout (layout-name entries): the lobby's node is the layout of kTimelineEntry, nested; in it
// the button (20) and the countdown ("Text" of 110 in the button); the star's sway is that
// layout's timeline.
#include "game/ui/FeatureIcon.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MagicalSaleIcon : public FeatureIcon {
public:
    static constexpr int kTimelineEntry = 3301;
    static constexpr int kSwayLastFrame = 200;
    static constexpr const char* kHostName = "MagicalSaleIcon";

    ENGINE_CREATE_FUNC(MagicalSaleIcon)
    const char* typeName() const override { return "MagicalSaleIcon"; }

    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Text* countdown() const { return countdown_; }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::Widget* button_ = nullptr;
    engine::Text* countdown_ = nullptr;
};

}  // namespace game
