#pragma once
// The lobby's free-coins icon: the views left as a badge (while a video can be watched), or the
// countdown to the next view; a tap opens LayerFreeCoins. Below kMinLevel it is shown grey and
// cannot be tapped.
//
// Layout: the lobby's node of entry 3206, its timeline from the layout of entry 1145 looping
// 0..110; the button is its child 20, the status text "Text" of 110 below the button and the
// badge 103 below the button with its "Text" as count. The icon joins the lobby as
// "NodeFreeCoinsIcon".
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ui/FeatureIcon.h"

namespace game {

class FreeCoinsIcon : public FeatureIcon {
public:
    static constexpr int kMinLevel = 31;
    static constexpr int kTimelineEntry = 1145;
    static constexpr int kLoopLastFrame = 110;
    static constexpr int kButtonEntry = 20;
    static constexpr int kStatusEntry = 110;
    static constexpr int kBadgeEntry = 103;
    static constexpr int kPanelEntry = 3251;
    static constexpr int kStatusRow = 22;
    static constexpr const char* kHostName = "NodeFreeCoinsIcon";
    static constexpr const char* kTickKey = "free_coins_icon_tick";

    ENGINE_CREATE_FUNC(FreeCoinsIcon)
    const char* typeName() const override { return "FreeCoinsIcon"; }

    // The common binding (FeatureIcon's least form hides the node).
    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onSecondTick(float dt);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_.get(); }
    engine::Text* status() const { return status_.get(); }
    engine::Node* badge() const { return badge_.get(); }
    engine::Text* count() const { return count_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::RefPtr<engine::Widget> button_;
    engine::RefPtr<engine::Text> status_;
    engine::RefPtr<engine::Node> badge_;
    engine::RefPtr<engine::Text> count_;
};

}  // namespace game
