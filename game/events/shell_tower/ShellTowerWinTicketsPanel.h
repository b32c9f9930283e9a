#pragma once
// The shell tower's strip in the won level's column of event panels: the ticket the win
// brought (ShellTowerRules::creditLevelTicket, stored with the win) fills in on a bar of ten
// over two seconds, the count going up once the bar has filled; the badge shows when ten
// tickets wait. It changes nothing stored.
//
// Layout: kLayoutEntry, with the parts of every win strip (LayerWinTicketStrip), its badge
// without a number.
#include "game/ui/LayerWinTicketStrip.h"

namespace game {

class ShellTowerWinTicketsPanel : public LayerWinTicketStrip {
public:
    static constexpr int kLayoutEntry = 1786;
    static constexpr int kNodeNameEntry = 439;
    static constexpr int kTitleRow = 406;
    // The share of the new ticket shown per second.
    static constexpr float kFillPerSecond = 0.5f;

    // The strip for the last won level's ticket; null when the win brought none.
    static engine::Node* createForLastWin();
    static ShellTowerWinTicketsPanel* create(int before, int after);
    const char* typeName() const override { return "ShellTowerWinTicketsPanel"; }
    void update(float dt) override;

    float progress() const { return progress_; }

private:
    bool initWith(int before, int after);
    void show();

    int before_ = 0;
    int after_ = 0;
    float progress_ = 0.0f;
};

}  // namespace game
