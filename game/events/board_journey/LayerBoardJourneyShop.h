#pragma once
// The journey's two shops, extra coins and super dice: each shows its three packs
// (BoardJourneyPacks::ofShop) with what the table grants and what the store charges, so a
// changed table never leaves a shop promising other goods than the delivery gives. A pack
// button only asks the host to sell that pack; the goods come later through the purchase
// delivery, so the shop stays open and may ask again. The close button (tag 0) closes it.
//
// Layout (the shop's layout-name entry): under entry 3, the close button (entry 5) and the shop
// panel (entry 1240) with the shop's emblem (entry 17), the title (entry 22), the offer text
// (entry 1244), the note (entry 1299) and the packs "pack_0".."pack_2" (entry 1044 and the
// pack's place), each holding its goods row ("goods"), its buy button (entry 60, the price in
// its "Text") and its caption plate (entry 1302, the caption text entry 1019).
#include <array>

#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerBoardJourneyShop : public LayerPanel {
public:
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kShopPanelEntry = 1240;
    // Buy buttons are tagged 1..3, the pack's place in the shop plus one.
    static constexpr int kFirstBuyTag = 1;
    // A second tap on a buy button this soon after the first sends nothing: a double tap asks
    // the host for one purchase.
    static constexpr double kBuyRepeatSeconds = 1.0;
    static constexpr int kTitleRow = 0;
    static constexpr int kNoteRow = 6;
    static constexpr int kCaptionRow = 45;

    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    virtual BoardJourneyShop shop() const = 0;
    // The buy button of pack 0..2, null for another place or a layout without it.
    engine::Widget* buyButton(int pack) const;

protected:
    virtual int layoutEntry() const = 0;
    // The row of the offer text, which says what the shop's boost does.
    virtual int offerRow() const = 0;

private:
    void fillPack(int place, const BoardJourneyPack& pack);

    std::array<engine::Widget*, BoardJourneyPacks::kPacksPerShop> buyButtons_{};
    bool buyHeld_ = false;
};

class LayerBoardJourneyExtraCoinsShop final : public LayerBoardJourneyShop {
public:
    static constexpr int kLayoutEntry = 1291;
    static constexpr int kOfferRow = 5;

    ENGINE_CREATE_FUNC(LayerBoardJourneyExtraCoinsShop)
    const char* typeName() const override { return "LayerBoardJourneyExtraCoinsShop"; }
    BoardJourneyShop shop() const override { return BoardJourneyShop::extraCoins; }

protected:
    int layoutEntry() const override { return kLayoutEntry; }
    int offerRow() const override { return kOfferRow; }
};

class LayerBoardJourneySuperDiceShop final : public LayerBoardJourneyShop {
public:
    static constexpr int kLayoutEntry = 1306;
    static constexpr int kOfferRow = 7;

    ENGINE_CREATE_FUNC(LayerBoardJourneySuperDiceShop)
    const char* typeName() const override { return "LayerBoardJourneySuperDiceShop"; }
    BoardJourneyShop shop() const override { return BoardJourneyShop::superDice; }

protected:
    int layoutEntry() const override { return kLayoutEntry; }
    int offerRow() const override { return kOfferRow; }
};

}  // namespace game
