#pragma once
// The wonder deals' lobby icon: shown while a run has a second or more left, with the
// countdown to its end and a slow pulse; a tap asks the lobby for the panel.
//
// Layout (layout-name entries): the lobby's node is the layout of kTimelineEntry, nested; in
// it the button (20) and the countdown ("Text" of 110 in the button); the pulse is that
// layout's timeline.
#include "game/ui/FeatureIcon.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class WonderDealsIcon : public FeatureIcon {
public:
    static constexpr int kTimelineEntry = 216;
    static constexpr int kPulseLastFrame = 90;
    static constexpr const char* kHostName = "WonderDealsIcon";

    ENGINE_CREATE_FUNC(WonderDealsIcon)
    const char* typeName() const override { return "WonderDealsIcon"; }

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
