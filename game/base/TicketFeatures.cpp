#include "game/base/TicketFeatures.h"

#include <algorithm>

namespace game {

std::vector<const FeatureDescriptor*> ticketFeatures(TicketOrder order) {
    std::vector<const FeatureDescriptor*> found;
    for (const FeatureDescriptor& d : FeatureRegistry::all())
        if (d.tickets.channel >= 0) found.push_back(&d);
    if (!order) return found;
    std::stable_sort(found.begin(), found.end(), [order](const FeatureDescriptor* a, const FeatureDescriptor* b) {
        return a->tickets.*order < b->tickets.*order;
    });
    return found;
}

const FeatureDescriptor* ticketFeatureOfQuitRow(int row) {
    if (row < 0) return nullptr;
    for (const FeatureDescriptor& d : FeatureRegistry::all())
        if (d.tickets.channel >= 0 && d.tickets.quitRow == row) return &d;
    return nullptr;
}

}  // namespace game
