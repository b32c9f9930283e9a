#pragma once
// The tickets collected in the level being played, one count per channel. A timed event or
// sale collects on the channel of its stored type number; side games collect on the
// channels after those. The counts live for one level: the HUD clears a channel when it makes
// that channel's counter, and quitting asks whether anything would be lost.
#include "game/base/ActivityTypes.h"

namespace game {

class TicketChannel {
public:
    TicketChannel() = delete;

    // The first channels are the stored event types; side games take the channels from here
    // on (one today: the merge game).
    static constexpr int kFirstSideGameChannel = kActivityTypeCount;
    static constexpr int kSideGameChannels = 1;
    static constexpr int kChannelCount = kFirstSideGameChannel + kSideGameChannels;

    // Counts n more tickets on a channel; nothing for n <= 0 or a channel out of range.
    static void add(int channel, int n);
    // The tickets of a channel; 0 for a channel out of range.
    static int count(int channel);
    static void clear(int channel);
    // Whether any channel holds a ticket.
    static bool anyCollected();
    // Clears every channel (a new level, a test).
    static void clearLevel();
};

}  // namespace game
