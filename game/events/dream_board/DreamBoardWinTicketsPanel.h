#pragma once
// The dream board's strip in the won level's column of event panels, the first of the column:
// the stars of the win (stored with the win through the feature's payWin) run the bar of twelve
// tickets from what the board held to what it holds now, wrapping past twelve when the win
// completed a dozen; the badge counts the dice held and the three each dozen will give when the
// board opens. It changes nothing stored.
//
// Layout: kLayoutEntry, with the parts of every win strip (LayerWinTicketStrip).
#include "game/ui/LayerWinTicketStrip.h"

namespace game {

class DreamBoardWinTicketsPanel : public LayerWinTicketStrip {
public:
    static constexpr int kLayoutEntry = 581;
    static constexpr int kNodeNameEntry = 445;
    static constexpr int kTitleRow = 477;

    // The view `elapsed` seconds after the strip opened, for `before` and `after` tickets and
    // `dice` held.
    static View viewAt(int before, int after, int dice, float elapsed);

    // The strip for the last won level's tickets; null when the win credited none (the run was
    // over, or the board already held a dozen).
    static engine::Node* createForLastWin();
    static DreamBoardWinTicketsPanel* create(int before, int after, int dice);
    const char* typeName() const override { return "DreamBoardWinTicketsPanel"; }

private:
    bool initWith(int before, int after, int dice);
};

}  // namespace game
