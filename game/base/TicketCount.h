#pragma once
// The ticket rule shared by the magic-pair and monkey-run events: a negative stored count is
// replaced by the delta, otherwise the delta is added (saturating, without a floor).
namespace game {

int changedTicketCount(int stored, int delta);

}  // namespace game
