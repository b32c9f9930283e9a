#pragma once
// The popups of a delivered journey pack, one per shop: the pack's goods in reward slots, the
// line of the boost it started and the OK button. The purchase delivery granted everything in
// its batch (boost, items, dice and the notice's dice) before it opened the popup, so the popup
// only shows the pack it is handed; a close or a kill while it shows neither loses nor repeats
// a grant. Its close opens the purchase-complete notice beside it.
//
// Both popups share one layout (entry kLayoutEntry): under entry 4 of entry 3, the title (the
// "Text" of entry 22), the boost line (entry 80), the seven reward slots (entry 1423 and the
// slot's digit: 0..2 a row of three, 3..6 a row of four) and the OK button (entry 77, tag 0).
#include <array>
#include <optional>

#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBoardJourneyPackBought : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1414;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kTitleRow = 62;
    static constexpr int kOkRow = 48;  // of the main table
    static constexpr int kSlotEntry = 1423;
    static constexpr int kSlots = 7;
    // Goods of up to this many fill the row of three, longer lists the row of four below.
    static constexpr int kShortRowSlots = 3;
    static constexpr float kSlotScale = 0.6f;

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Null for a slot outside 0..6 or a layout without it.
    engine::Node* slot(int index) const;
    // The pack shown (null when the pack handed belongs to the other shop).
    const BoardJourneyPack* shownPack() const { return shown_ ? &*shown_ : nullptr; }

protected:
    bool initWith(const BoardJourneyPack& pack);
    virtual BoardJourneyShop shop() const = 0;
    virtual int boostRow() const = 0;

private:
    void showGoods(const BoardJourneyPack& pack);

    std::array<engine::Node*, kSlots> slots_{};
    std::optional<BoardJourneyPack> shown_;
};

class LayerBoardJourneyExtraCoinsBought final : public LayerBoardJourneyPackBought {
public:
    static constexpr int kBoostRow = 20;
    static LayerBoardJourneyExtraCoinsBought* create(const BoardJourneyPack& pack);
    const char* typeName() const override { return "LayerBoardJourneyExtraCoinsBought"; }

protected:
    BoardJourneyShop shop() const override { return BoardJourneyShop::extraCoins; }
    int boostRow() const override { return kBoostRow; }

private:
    bool initPack(const BoardJourneyPack& pack) { return initWith(pack); }
};

class LayerBoardJourneySuperDiceBought final : public LayerBoardJourneyPackBought {
public:
    static constexpr int kBoostRow = 21;
    static LayerBoardJourneySuperDiceBought* create(const BoardJourneyPack& pack);
    const char* typeName() const override { return "LayerBoardJourneySuperDiceBought"; }

protected:
    BoardJourneyShop shop() const override { return BoardJourneyShop::superDice; }
    int boostRow() const override { return kBoostRow; }

private:
    bool initPack(const BoardJourneyPack& pack) { return initWith(pack); }
};

}  // namespace game
