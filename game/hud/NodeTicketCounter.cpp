#include "game/hud/NodeTicketCounter.h"

#include "game/base/TicketChannel.h"

namespace game {

NodeTicketCounter* NodeTicketCounter::create(int channel) {
    NodeTicketCounter* counter = engine::createRef<NodeTicketCounter>();
    if (counter) counter->channel_ = channel;
    return counter;
}

int NodeTicketCounter::count() const { return TicketChannel::count(channel_); }

void NodeTicketCounter::bindLayout(engine::Node*) { TicketChannel::clear(channel_); }

void NodeTicketCounter::flyTicketsIn(const engine::Vec2& from, int n) {
    (void)from;
    TicketChannel::add(channel_, n);
}

}  // namespace game
