#pragma once
// The jigsaw's strip in the won level's column of event panels: the stars of the win
// (JigsawRules::creditLevelTickets, stored with the win) run the bar of ten tickets from what
// the record held to what it holds now, wrapping past ten when the win completed a ten; the
// badge counts the dice held and one per full ten tickets (the layer gives two per ten when it
// opens). It changes nothing stored.
//
// Layout: kLayoutEntry, with the parts of every win strip (LayerWinTicketStrip).
#include "game/ui/LayerWinTicketStrip.h"

namespace game {

class JigsawWinTicketsPanel : public LayerWinTicketStrip {
public:
    static constexpr int kLayoutEntry = 1910;
    static constexpr int kNodeNameEntry = 448;
    // The title's row of the jigsaw's feature table.
    static constexpr int kTitleRow = 6;

    // The view `elapsed` seconds after the strip opened, for `before` and `after` tickets and
    // `dice` held.
    static View viewAt(int before, int after, int dice, float elapsed);

    // The strip for the last won level's tickets; null when the win credited none (the run was
    // over).
    static engine::Node* createForLastWin();
    static JigsawWinTicketsPanel* create(int before, int after, int dice);
    const char* typeName() const override { return "JigsawWinTicketsPanel"; }

private:
    bool initWith(int before, int after, int dice);
};

}  // namespace game
