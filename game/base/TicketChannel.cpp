/*
 * Keeps one static array of counts, zero at the start, which every function here shares. Channel
 * numbers are range-checked before they index it, so a bad channel is ignored or reads as 0.
 */
#include "game/base/TicketChannel.h"

#include <array>
#include <cstddef>

#include "game/base/CountMath.h"

namespace game {

namespace {

std::array<int, TicketChannel::kChannelCount>& counts() {
    static std::array<int, TicketChannel::kChannelCount> perChannel{};
    return perChannel;
}

bool inRange(int channel) { return channel >= 0 && channel < TicketChannel::kChannelCount; }

}  // namespace

void TicketChannel::add(int channel, int n) {
    if (!inRange(channel) || n <= 0) return;
    int& c = counts()[static_cast<std::size_t>(channel)];
    // The sum saturates and n is above 0 here, so a count cannot wrap round to a negative number.
    c = saturatedSum(c, n);
}

int TicketChannel::count(int channel) { return inRange(channel) ? counts()[static_cast<std::size_t>(channel)] : 0; }

void TicketChannel::clear(int channel) {
    if (inRange(channel)) counts()[static_cast<std::size_t>(channel)] = 0;
}

bool TicketChannel::anyCollected() {
    for (int c : counts())
        if (c > 0) return true;
    return false;
}

void TicketChannel::clearLevel() { counts().fill(0); }

}  // namespace game
