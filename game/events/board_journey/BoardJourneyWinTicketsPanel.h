#pragma once
// The journey's strip in the won level's column of event panels, after the other events'
// strips: the stars of the win (stored with the win's payment) run the bar of twelve tickets
// from what the journey held to what it holds now, wrapping past twelve when the win completed a
// dozen; the badge counts the dice in hand and the three each dozen will give when the map
// opens. It changes nothing stored.
//
// Layout: kLayoutEntry, with the parts of every win strip (LayerWinTicketStrip).
#include "game/ui/LayerWinTicketStrip.h"

namespace game {

class BoardJourneyWinTicketsPanel : public LayerWinTicketStrip {
public:
    static constexpr int kLayoutEntry = 1489;
    static constexpr int kNodeNameEntry = 449;
    static constexpr int kTitleRow = 0;
    // Its place in the column: after the dream board (0), shell tower (1), property board (2)
    // and jigsaw (3) strips.
    static constexpr int kColumnRank = 4;

    // The view `elapsed` seconds after the strip opened, for `before` and `after` tickets and
    // `dice` in hand.
    static View viewAt(int before, int after, int dice, float elapsed);

    // The strip of the last won level while the run lasts (null once it is over): the win's
    // credit, or the tickets as stored when the win credited none, standing still.
    static engine::Node* createForLastWin();
    static BoardJourneyWinTicketsPanel* create(int before, int after, int dice);
    const char* typeName() const override { return "BoardJourneyWinTicketsPanel"; }

private:
    bool initWith(int before, int after, int dice);
};

}  // namespace game
