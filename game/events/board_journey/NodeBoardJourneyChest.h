#pragma once
// The bonus chest on the building panel: it counts down the hour in which a completed
// building also pays its three bonus items, and a tap shows those items in a small popup. It
// only shows: the rules pay the bonus with the completing throw. Hidden once the hour is over.
//
// Layout (layout-name entries): its own layout kLayoutEntry with the button (20), the clock
// (305 of 1277) and the contents popup (1390, its text 1391, the icon holders "pack_0".."pack_2").
#include "engine/core/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Text;
class Timeline;
}  // namespace engine

namespace game {

class NodeBoardJourneyChest : public engine::Node {
public:
    static constexpr int kLayoutEntry = 1382;
    static constexpr int kButtonEntry = 20;
    static constexpr int kClockEntry = 305;
    static constexpr int kPopupEntry = 1390;
    static constexpr int kPopupTextEntry = 1391;
    static constexpr int kPopupTextRow = 14;
    // The chest shakes once the map's guide has shown the buildings.
    static constexpr int kShakeFromGuideStep = 6;
    static constexpr int kShakeLastFrame = 150;

    // The widget in `holder`, for building 0..6; null without a holder or its layout.
    static NodeBoardJourneyChest* attach(engine::Node* holder, int building);
    const char* typeName() const override { return "NodeBoardJourneyChest"; }

    void onSecondTick();
    engine::Widget* button() const { return button_; }
    engine::Node* popup() const { return popup_; }
    engine::Text* clock() const { return clock_; }

private:
    bool initWith(int building);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);

    int building_ = 0;
    engine::Node* layout_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Widget* button_ = nullptr;
    engine::Text* clock_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Text* popupText_ = nullptr;
};

}  // namespace game
