#pragma once
// A chest on the journey path opening: the reward the map's throw drew and stored (items, dice,
// journey coins, or a balloon that lifts the traveller) comes out of the chest and flies to
// where it now is; nothing here pays. The first balloon waits for the player's tap on it, while
// the guide explains it; every other opening goes by itself. It has no close button.
//
// Layout (layout-name entries): kLayoutEntry, the reward holder (333 of 1326 of 177) and the
// balloon button (1331 of the root).
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBoardJourneyChest : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1321;
    static constexpr int kWaitLastFrame = 100;
    static constexpr int kLastFrame = 150;
    static constexpr float kGrantAfterSeconds = 1.9833f;
    static constexpr float kGuideAfterSeconds = 1.6667f;
    static constexpr float kLiftAfterTapSeconds = 0.4833f;
    static constexpr float kRemovalSeconds = 0.5167f;
    static constexpr float kPotAfterSeconds = 0.8f;
    static constexpr float kIconScale = 1.3f;
    static constexpr float kFlightScale = 0.8f;
    static constexpr const char* kBalloonPicture = "board_journey_panels/balloon.png";

    // The opening of the throw's chest; null when the throw opened none.
    static LayerBoardJourneyChest* create(const BoardJourneyRules::MapThrow& outcome);
    const char* typeName() const override { return "LayerBoardJourneyChest"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int slot() const { return outcome_.chestSlot; }
    Item reward() const { return outcome_.chestReward; }
    bool waitsForTap() const { return waitsForTap_; }
    engine::Node* rewardIcon() const { return icon_; }
    engine::Widget* balloonButton() const { return balloonButton_; }

private:
    bool initWith(const BoardJourneyRules::MapThrow& outcome);
    bool isBalloon() const { return outcome_.chestReward.item == GameItem::journeyBalloon; }
    void showArrival();
    void liftTraveller();
    engine::Vec2 holderPosition() const;

    BoardJourneyRules::MapThrow outcome_;
    bool waitsForTap_ = false;
    bool tapped_ = false;
    engine::Node* holder_ = nullptr;
    engine::Node* icon_ = nullptr;
    engine::Widget* balloonButton_ = nullptr;
};

}  // namespace game
