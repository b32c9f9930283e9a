/*
 * Selects the registered features whose ticket channel is not negative, and keeps one sorted list
 * per order. The registry's revision number tells whether a kept list is still current. The
 * quit-row lookup skips these lists and scans the registry directly.
 */
#include "game/base/TicketFeatures.h"

#include <algorithm>
#include <deque>

namespace game {

namespace {

std::vector<const FeatureDescriptor*> sortedTicketFeatures(TicketOrder order) {
    std::vector<const FeatureDescriptor*> found;
    for (const FeatureDescriptor& d : FeatureRegistry::all())
        if (d.tickets.channel >= 0) found.push_back(&d);
    if (!order) return found;
    std::stable_sort(found.begin(), found.end(), [order](const FeatureDescriptor* a, const FeatureDescriptor* b) {
        return a->tickets.*order < b->tickets.*order;
    });
    return found;
}

struct KeptOrder {
    TicketOrder order = nullptr;
    unsigned revision = 0;
    std::vector<const FeatureDescriptor*> features;
};

}  // namespace

const std::vector<const FeatureDescriptor*>& ticketFeatures(TicketOrder order) {
    // Only a handful of orders are ever asked for; a deque keeps the lists handed out where
    // they are when another order is added.
    static std::deque<KeptOrder> kept;
    const unsigned revision = FeatureRegistry::revision();
    for (KeptOrder& k : kept) {
        if (k.order != order) continue;
        if (k.revision != revision) {
            // Refills the same vector, so a reference handed out earlier shows the new list, but
            // iterators into it no longer hold.
            k.features = sortedTicketFeatures(order);
            k.revision = revision;
        }
        return k.features;
    }
    kept.push_back({order, revision, sortedTicketFeatures(order)});
    return kept.back().features;
}

const FeatureDescriptor* ticketFeatureOfQuitRow(int row) {
    if (row < 0) return nullptr;
    // If two features claim the same row, the one registered first is returned.
    for (const FeatureDescriptor& d : FeatureRegistry::all())
        if (d.tickets.channel >= 0 && d.tickets.quitRow == row) return &d;
    return nullptr;
}

}  // namespace game
