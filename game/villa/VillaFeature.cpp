#include "game/villa/VillaFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/ui/PanelAdding.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

namespace {

// The lobby's layout nodes of the star counter and the shortcut, and the room layer's name.
constexpr int kStarCounterEntry = 2133;
constexpr int kShortcutEntry = 3188;
constexpr int kRoomLayerEntry = 3254;
// Asked before the room-building area, which shows until the villa does.
constexpr int kSceneryRank = 0;

void openGuide(engine::Node& lobby) {
    if (LayerVillaGuide* guide = addNewPanel<LayerVillaGuide>(lobby, 0)) guide->show(1);
}

bool roomShows() {
    LayerVillaRoom::loadVillaState();
    return LayerVillaRoom::isShow();
}

engine::Node* createRoom() {
    LayerVillaRoom* room = LayerVillaRoom::create();
    if (room) LayerVillaRoom::instance = room;
    return room;
}

engine::Node* bindProgress(engine::Node& slot, engine::Node& lobby) {
    VillaProgressItem* item = VillaProgressItem::create();
    if (item) item->attachToLayout(&slot, LayerVillaRoom::m_petIndex, &lobby);
    return item;
}

}  // namespace

void registerVilla() {
    FeatureDescriptor d;
    d.name = "villa";
    d.kind = FeatureKind::lobbyPanel;
    d.shouldShow = &LayerVillaRoom::shouldShowGuide;
    d.arrivals = {{"villa guide", 100, false, nullptr, &openGuide}};
    d.icons = {{kStarCounterEntry, false, [] { return static_cast<engine::Node*>(VillaTaskItem::create()); }},
               {kShortcutEntry, false, [] { return static_cast<engine::Node*>(VillaShortcutItem::create()); }}};
    LobbyScenery& scenery = d.scenery;
    scenery.rank = kSceneryRank;
    scenery.isShown = &roomShows;
    scenery.layerEntry = kRoomLayerEntry;
    scenery.createLayer = &createRoom;
    scenery.bindSlot = &bindProgress;
    scenery.touchBegan = [](const engine::Vec2& at) {
        if (LayerVillaRoom::instance) LayerVillaRoom::instance->handleTouchBegan(at);
    };
    scenery.touchMoved = [](const engine::Vec2& at, engine::Touch* touch) {
        if (LayerVillaRoom::instance) LayerVillaRoom::instance->handleTouchMoved(at, touch);
    };
    scenery.touchEnded = [](const engine::Vec2& at) {
        if (LayerVillaRoom::instance) LayerVillaRoom::instance->handleTouchEnded(at);
    };
    FeatureRegistry::add(d);
}

}  // namespace game
