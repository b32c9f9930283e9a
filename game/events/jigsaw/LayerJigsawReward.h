#pragma once
// What a throw of the jigsaw die paid, shown after the die settles. The throw granted it already
// (JigsawRules::throwDie, in one batch with the spent die), so the claim only shows it arriving:
// a booster or the coins fly to the coin counter, and a piece is handed to the event layer
// (`pieceClaimed`), which puts it into the picture. Whatever closes the popup, nothing is lost.
// When it goes it gives the layer its 3-D die back; after the last die it opens the dice shop,
// unless one is open already.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// message (entry 80), the reward's holder (entry 333) and the claim button (entry 77, tag 0).
#include <functional>

#include "game/events/jigsaw/JigsawRules.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerJigsawReward : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1878;
    static constexpr const char* kNodeName = "LayerJigsawReward";
    static constexpr int kOpenLastFrame = 35;
    static constexpr int kTitleRow = 510;
    static constexpr int kMessageRow = 511;
    static constexpr int kClaimRow = 106;
    static constexpr float kFlightScale = 0.6f;

    static LayerJigsawReward* create(const JigsawRules::Throw& paid, std::function<void()> pieceClaimed);
    const char* typeName() const override { return "LayerJigsawReward"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    GameItem shownItem() const { return paid_.item; }
    int shownAmount() const { return paid_.amount; }
    engine::Node* rewardIcon() const { return icon_; }

private:
    bool initWith(const JigsawRules::Throw& paid, std::function<void()> pieceClaimed);
    void showArrival();
    void afterClose();

    JigsawRules::Throw paid_;
    std::function<void()> pieceClaimed_;
    engine::Node* icon_ = nullptr;
};

}  // namespace game
