/*
 * Finds layout children, dims a panel's background and starts layout timelines, keeping no state
 * between calls. Each helper accepts a null node and then returns null or does nothing, so callers
 * can nest lookups and test only the last result.
 */
#include "game/ui/PanelSupport.h"

#include "engine/core/Scene.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/ui/ModalDim.h"

namespace game {

namespace {

constexpr uint8_t kDimOpacity = 200;
constexpr int kDimLayerZ = -1;

}  // namespace

engine::Node* childByEntry(const engine::Node* parent, int entry) {
    if (!parent) return nullptr;
    const std::string name = layoutName(entry);
    // Layout lookups record a miss, so a layout that lacks a child the code needs shows up.
    return name.empty() ? nullptr : engine::findChild(parent, name);
}

// The first entry without a child ends the walk with null; an empty list gives back the parent
// itself.
engine::Node* childByEntries(const engine::Node* parent, std::initializer_list<int> entries) {
    const engine::Node* node = parent;
    for (int entry : entries) {
        node = childByEntry(node, entry);
        if (!node) return nullptr;
    }
    return const_cast<engine::Node*>(node);
}

engine::Text* textChild(const engine::Node* parent) {
    return parent ? dynamic_cast<engine::Text*>(parent->getChildByName("Text")) : nullptr;
}

void addDimLayer(engine::Node* target) {
    if (!target) return;
    const engine::Size size = target->getContentSize();
    if (ModalDim* dim = ModalDim::create(engine::Color4B{0, 0, 0, kDimOpacity}, size.width, size.height)) {
        target->addChild(dim, kDimLayerZ);
    }
}

engine::Timeline* runLayoutTimeline(engine::Node* node, const std::string& file, int from, int to, bool loop) {
    if (!node) return nullptr;
    engine::Timeline* timeline = engine::Timeline::create(file);
    if (!timeline) return nullptr;
    // The timeline starts playing at once; a caller that wants a still frame pauses the returned
    // timeline, as LayerVillaOverview::makeNotice does.
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(from, to, loop);
    return timeline;
}

}  // namespace game
