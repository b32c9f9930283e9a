/*
 * Keeps the feature descriptors in one process-wide list and answers single lookups by scanning it
 * in registration order, so the first match wins. Those lookups return pointers into the list or
 * into a descriptor's own vectors; a later add can move or overwrite what they point to, so they
 * must not be held across registrations. Scenery and product rows are ordered by rank afresh on
 * each call.
 */
#include "game/base/FeatureRegistry.h"

#include <algorithm>

namespace game {

namespace {

// Created on first use, so an add made while another source file's statics are initialised still
// finds a constructed list.
std::vector<FeatureDescriptor>& descriptors() {
    static std::vector<FeatureDescriptor> list;
    return list;
}

unsigned registryRevision = 0;

}  // namespace

void FeatureRegistry::add(const FeatureDescriptor& descriptor) {
    ++registryRevision;
    for (FeatureDescriptor& d : descriptors()) {
        if (std::string(d.name) == descriptor.name) {
            // Overwriting in place keeps the feature's position in the registration order. Names
            // are compared as text because equal names may sit at different addresses.
            d = descriptor;
            return;
        }
    }
    descriptors().push_back(descriptor);
}

const std::vector<FeatureDescriptor>& FeatureRegistry::all() { return descriptors(); }

unsigned FeatureRegistry::revision() { return registryRevision; }

const FeatureDescriptor* FeatureRegistry::ofType(int type) {
    // Descriptors without a type hold -1, so a negative query must not match them.
    if (type < 0) return nullptr;
    for (const FeatureDescriptor& d : descriptors())
        if (d.type == type) return &d;
    return nullptr;
}

const FeatureDescriptor* FeatureRegistry::named(const std::string& name) {
    for (const FeatureDescriptor& d : descriptors())
        if (name == d.name) return &d;
    return nullptr;
}

const LobbyPanel* FeatureRegistry::panel(int id) {
    if (id < 0) return nullptr;
    for (const FeatureDescriptor& d : descriptors())
        for (const LobbyPanel& p : d.panels)
            if (p.id == id) return &p;
    return nullptr;
}

const LobbyIcon* FeatureRegistry::iconAt(int nodeEntry) {
    for (const FeatureDescriptor& d : descriptors())
        for (const LobbyIcon& icon : d.icons)
            if (icon.nodeEntry == nodeEntry) return &icon;
    return nullptr;
}

const ItemHook* FeatureRegistry::itemHook(GameItem item) {
    for (const FeatureDescriptor& d : descriptors())
        for (const ItemHook& hook : d.items)
            if (hook.item == item) return &hook;
    return nullptr;
}

const FeatureDescriptor* FeatureRegistry::ofTicketShop(int shop) {
    if (shop < 0) return nullptr;
    for (const FeatureDescriptor& d : descriptors())
        if (d.ticketShop == shop) return &d;
    return nullptr;
}

const FeatureDescriptor* FeatureRegistry::ofVideoRequest(int request) {
    if (request < 0) return nullptr;
    for (const FeatureDescriptor& d : descriptors())
        if (d.videoRequest == request) return &d;
    return nullptr;
}

const FeatureDescriptor* FeatureRegistry::shownScenery() {
    std::vector<const FeatureDescriptor*> sceneries;
    for (const FeatureDescriptor& d : descriptors())
        if (d.scenery.isScenery()) sceneries.push_back(&d);
    std::stable_sort(sceneries.begin(), sceneries.end(), [](const FeatureDescriptor* a, const FeatureDescriptor* b) {
        return a->scenery.rank < b->scenery.rank;
    });
    // The tests run in rank order and stop at the first that holds; among equal ranks the stable
    // sort lets the earlier registration win.
    for (const FeatureDescriptor* d : sceneries)
        if (!d->scenery.isShown || d->scenery.isShown()) return d;
    return nullptr;
}

std::vector<ProductRow> FeatureRegistry::productRows() {
    std::vector<ProductRow> rows;
    for (const FeatureDescriptor& d : descriptors()) rows.insert(rows.end(), d.products.begin(), d.products.end());
    // Rows of equal rank stay in registration order.
    std::stable_sort(rows.begin(), rows.end(), [](const ProductRow& a, const ProductRow& b) { return a.rank < b.rank; });
    return rows;
}

}  // namespace game
