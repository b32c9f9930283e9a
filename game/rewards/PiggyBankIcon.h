#pragma once
// The piggy bank's lobby icon: shown while a cycle runs and the bank is not bought, with the
// countdown to the cycle's end, a last-day box on its last day, and a wobble while the bank is
// full. A tap asks the lobby for the panel.
//
// Layout (layout-name entries): the lobby's node is the layout of kTimelineEntry, nested; in it
// the button (20), the countdown ("Text" of 110 in the button) and the last-day box (177,
// else 1561, else 1174, in the button; its "Text"); the wobble is that layout's timeline.
#include "game/ui/FeatureIcon.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PiggyBankIcon : public FeatureIcon {
public:
    static constexpr int kTimelineEntry = 1558;
    static constexpr int kWobbleLastFrame = 200;
    static constexpr const char* kHostName = "PiggyBankIcon";

    ENGINE_CREATE_FUNC(PiggyBankIcon)
    const char* typeName() const override { return "PiggyBankIcon"; }

    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Node* lastDayBox() const { return lastDayBox_; }
    engine::Text* countdown() const { return countdown_; }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::Widget* button_ = nullptr;
    engine::Node* lastDayBox_ = nullptr;
    engine::Text* countdown_ = nullptr;
};

}  // namespace game
