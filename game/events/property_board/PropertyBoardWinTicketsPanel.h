#pragma once
// The property board's strip in the won level's column of event panels: the stars of the win
// (PropertyBoardRules::creditLevelTickets, stored with the win) run the bar of twelve tickets
// from what the board held to what it holds now, wrapping past twelve when the win completed a
// dozen; the badge counts the dice held and those the tickets will give when the board opens.
// It changes nothing stored.
//
// Layout: kLayoutEntry, with the parts of every win strip (LayerWinTicketStrip).
#include "game/ui/LayerWinTicketStrip.h"

namespace game {

class PropertyBoardWinTicketsPanel : public LayerWinTicketStrip {
public:
    static constexpr int kLayoutEntry = 2042;
    static constexpr int kNodeNameEntry = 2043;
    static constexpr int kTitleRow = 437;

    // The view `elapsed` seconds after the strip opened, for `before` and `after` tickets and
    // `dice` held.
    static View viewAt(int before, int after, int dice, float elapsed);

    // The strip for the last won level's tickets; null when the win credited none (the run was
    // over).
    static engine::Node* createForLastWin();
    static PropertyBoardWinTicketsPanel* create(int before, int after, int dice);
    const char* typeName() const override { return "PropertyBoardWinTicketsPanel"; }

private:
    bool initWith(int before, int after, int dice);
};

}  // namespace game
