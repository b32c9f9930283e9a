#pragma once
// The map's two boost icons, extra coins and super dice, one class told apart by its shop.
// While its boost runs an icon shows a countdown; while it does not, it is a shortcut to its
// shop, and when neither boost runs only one of the two shows at a time, taking turns every
// five minutes (extra coins in minutes 0..4 of every ten, super dice in 5..9). The holder node
// the map gives is what shows and hides; the icon loads its own layout into it. Everything
// shown is read afresh from the stored record each second.
//
// Its layout (entry 1271 or 1281): the button (entry 20) holding the idle face (entry 220, its
// label the entry 305 of its entry 57) and the running face (entry 1276, its countdown the
// entry 305 of its entry 1277); and the tip bubble (entry 1279, its "Text").
#include <string>

#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/ui/HudWidget.h"

namespace engine {
class Text;
}

namespace game {

class BoardJourneyBoostIcon : public HudWidget {
public:
    static constexpr int kExtraCoinsLayoutEntry = 1271;
    static constexpr int kSuperDiceLayoutEntry = 1281;
    static constexpr const char* kExtraCoinsName = "AsiaJourneyExtraCoins";
    static constexpr const char* kSuperDiceName = "AsiaJourneySuperDice";
    static constexpr int kIdleRow = 29;
    static constexpr int kExtraCoinsTipRow = 31;
    static constexpr int kSuperDiceTipRow = 44;
    // The turn of the icons when no boost runs: minutes of every kTurnMinutes; extra coins
    // shows in the first kExtraCoinsMinutes of them.
    static constexpr int kTurnMinutes = 10;
    static constexpr int kExtraCoinsMinutes = 5;
    static constexpr float kTipGrowSeconds = 0.2f;
    static constexpr float kTipShowSeconds = 2.0f;
    // From one day left the countdown names the days: a stack of boosts may last that long.
    static constexpr int kDaySeconds = 86400;

    static BoardJourneyBoostIcon* create(BoardJourneyShop shop);
    const char* typeName() const override { return "BoardJourneyBoostIcon"; }

    // Loads the icon's layout into `holder` and joins `owner` (the map) under its name.
    void attachToLayout(engine::Node* holder, engine::Node* owner) override;
    void refreshView() override;
    void updateVisibility() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    BoardJourneyShop shop() const { return shop_; }
    // The parts of the loaded layout (null before attaching or when the layout lacks them).
    engine::Node* idleFace() const { return idleFace_; }
    engine::Node* runningFace() const { return runningFace_; }
    engine::Text* countdown() const { return countdown_; }
    engine::Node* tip() const { return tip_; }
    engine::Widget* button() const { return button_; }

    // The countdown's text for `seconds` left.
    static std::string countdownText(int seconds);

protected:
    std::string hostName() const override;

private:
    bool initWith(BoardJourneyShop shop);
    void tick();
    int ownTimeLeft() const;
    bool otherRunning() const;
    void showTip();

    BoardJourneyShop shop_ = BoardJourneyShop::extraCoins;
    engine::Node* face_ = nullptr;  // the loaded layout's root, a child of the holder
    engine::Widget* button_ = nullptr;
    engine::Node* idleFace_ = nullptr;
    engine::Node* runningFace_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Node* tip_ = nullptr;
};

}  // namespace game
