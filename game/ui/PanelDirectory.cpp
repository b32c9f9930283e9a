/*
 * Maps panel ids to function pointers that make a panel and tell whether it may open. Registration
 * has to come before use, since an unknown id yields null or false. Lookups share entryOf, which
 * also treats an entry with a null factory as unregistered.
 */
#include "game/ui/PanelDirectory.h"

#include <map>

#include "engine/core/Node.h"

namespace game {

namespace {

struct PanelEntry {
    PanelDirectory::Factory create = nullptr;
    PanelDirectory::Check canOpen = nullptr;
};

std::map<PanelId, PanelEntry>& entries() {
    static std::map<PanelId, PanelEntry> map;
    return map;
}

const PanelEntry* entryOf(PanelId id) {
    const auto found = entries().find(id);
    return found == entries().end() || !found->second.create ? nullptr : &found->second;
}

}  // namespace

void PanelDirectory::add(PanelId id, Factory create, Check canOpen) { entries()[id] = {create, canOpen}; }

bool PanelDirectory::canOpen(PanelId id) {
    const PanelEntry* entry = entryOf(id);
    return entry && (!entry->canOpen || entry->canOpen());
}

engine::Node* PanelDirectory::create(PanelId id) {
    const PanelEntry* entry = entryOf(id);
    return entry ? entry->create() : nullptr;
}

engine::Node* PanelDirectory::open(PanelId id, engine::Node* host, int z, const std::string& name) {
    if (!host) return nullptr;
    // The canOpen check is not consulted here; a caller that wants it asks first.
    engine::Node* panel = create(id);
    if (panel) host->addChild(panel, z, name);
    return panel;
}

}  // namespace game
