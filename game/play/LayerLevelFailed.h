#pragma once
// The panel of a lost level: it takes a life, shows the coins collected (they are not
// credited), reports the loss and offers home (the lobby) or a retry (the level-start popup
// again). Its buttons act once.
//
// Layout (layout-name entries): root 222 with the content (entry 4 of entry 3): the title 17
// (label "Text"), the close button 5 (tag 0), "btn_home" (tag 1) and "btn_retry" (tag 2), each
// with a "Text" label; the labels "level_coins", "reward_coins", "total_coins" and their
// captions.
#include <string>

#include "game/ui/LayerPanel.h"

namespace game {

class LayerLevelFailed : public LayerPanel {
public:
    // The node name it is added under.
    static constexpr const char* kNodeName = "LayerLose";
    static constexpr int kLayoutEntry = 222;
    static constexpr int kHomeTag = 1;
    static constexpr int kRetryTag = 2;
    static constexpr int kLastReportedLevel = 499;
    static constexpr const char* kButtonSound = "itemtaped";

    // Bubbles of the level when the board was built (set by the board build).
    static int initialBubbleCount;
    // trunc(targetCount * 10 / initialBubbleCount), 0 when the level started with no bubbles.
    static int leftBubbleValue(int targetCount, int initialCount);
    static std::string lossEventName(int level);

    ENGINE_CREATE_FUNC(LayerLevelFailed)
    bool init() override;
    const char* typeName() const override { return "LayerLevelFailed"; }

    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
