#pragma once
// The purchase-complete notice that follows every bought journey pack: the notice's five dice
// (granted with the pack, in the delivery's batch) and, while the super-dice boost runs, the
// super die's picture instead of the plain die of the layout, so the player sees which die the
// next throws use. OK and close (both tag 0) close it.
//
// Layout (entry kLayoutEntry): under entry 4 of entry 3, the title (the "Text" of entry 22),
// the die picture (entry 1195, a sprite), the dice ("goods"), the message (entry 80), the OK
// button (entry 77) and the close button (entry 5).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBoardJourneyShopComplete final : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1434;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 62;
    static constexpr int kMessageRow = 32;
    static constexpr int kOkRow = 48;  // of the main table
    static constexpr int kPictureEntry = 1195;
    // What the picture shows while the super-dice boost runs: the super die's top face.
    static const char* superDiePicture();

    // The notice beside the other journey screens in `host`, unless one shows there already
    // (that one is answered).
    static LayerBoardJourneyShopComplete* open(engine::Node& host);

    ENGINE_CREATE_FUNC(LayerBoardJourneyShopComplete)
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourneyShopComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Whether the picture was turned to the super die.
    bool showsSuperDie() const { return showsSuperDie_; }

private:
    bool showsSuperDie_ = false;
};

}  // namespace game
