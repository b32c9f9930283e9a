/*
 * Hooks the villa into the lobby: registerVilla gives the room its pet factory and overview
 * opener, gives the guide its room hooks, and adds one descriptor to the FeatureRegistry. The
 * touch and guide callbacks meet in LayerVillaRoom::instance, which createRoom sets, and they test
 * it before use. The pet reaches the room through an adapter, so the room deals only with the
 * VillaRoomPet interface.
 */
#include "game/villa/VillaFeature.h"

#include <memory>

#include "game/base/FeatureRegistry.h"
#include "game/ui/PanelAdding.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/villa/LayerVillaOverview.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaPet.h"
#include "game/villa/VillaProgressItem.h"
#include "game/villa/VillaRoomPet.h"

namespace game {

namespace {

// The lobby's layout nodes of the star counter and the shortcut, and the room layer's name.
constexpr int kStarCounterEntry = 2133;
constexpr int kShortcutEntry = 3188;
constexpr int kRoomLayerEntry = 3254;
// Asked before the room-building area, which shows until the villa does.
constexpr int kSceneryRank = 0;
constexpr const char* kMapBackdrop = "map_backdrop";

void openGuide(engine::Node& lobby) {
    if (LayerVillaGuide* guide = addNewPanel<LayerVillaGuide>(lobby, 0)) guide->show(1);
}

// Loads the villa state before each answer, so isShow is never asked here ahead of a load.
bool roomShows() {
    LayerVillaRoom::loadVillaState();
    return LayerVillaRoom::isShow();
}

// Publishes the room in LayerVillaRoom::instance only when creation succeeded; the scenery
// touches, the guide hooks and the shortcut button all go through that pointer.
engine::Node* createRoom() {
    LayerVillaRoom* room = LayerVillaRoom::create();
    if (room) LayerVillaRoom::instance = room;
    return room;
}

// The lobby map's own backdrop (its home) stands over the layers behind the map; the room takes
// its place while the villa shows.
void hideMapBackdrop(engine::Node& node) {
    for (engine::Node* child : node.getChildren()) {
        if (child->getName() == kMapBackdrop) {
            child->setVisible(false);
            // Ends the search in this child list only. The outer calls carry on with their
            // remaining children, so a backdrop in another branch is hidden as well.
            return;
        }
        hideMapBackdrop(*child);
    }
}

// The backdrop is hidden first, whether or not the progress item can be made; a failed creation
// returns null.
engine::Node* bindProgress(engine::Node& slot, engine::Node& lobby) {
    hideMapBackdrop(lobby);
    VillaProgressItem* item = VillaProgressItem::create();
    if (item) item->attachToLayout(&slot, LayerVillaRoom::m_petIndex, &lobby);
    return item;
}

// The room's pet is the villa pet; the room asks it through the names both use.
class PetInRoom : public VillaRoomPet {
public:
    explicit PetInRoom(VillaPet* pet) : pet_(pet) {}
    bool touchBegan(const engine::Vec2& location) override { return pet_->touchBegan(location); }
    bool touchMoved(const engine::Vec2& delta) override { return pet_->touchMoved(delta); }
    bool touchEnded() override { return pet_->touchEnded(); }
    void secondTick(float dt) override { pet_->secondTick(dt); }
    void showSpeech() override { pet_->showSpeech(); }
    void placeOnStoredSpot() override { pet_->placeOnStoredSpot(); }

private:
    // A counted reference: the pet object lives at least as long as this adapter, even if the node
    // tree lets go of it.
    engine::RefPtr<VillaPet> pet_;
};

// The content's tree holds the pet node while the caller owns the returned adapter. Gives null
// when no pet could be attached, for instance without content.
std::unique_ptr<VillaRoomPet> makeRoomPet(engine::Node* content, int room, const engine::Vec2& tableSpot) {
    VillaPet* pet = VillaPet::attach(content, room, tableSpot);
    if (!pet) return nullptr;
    return std::make_unique<PetInRoom>(pet);
}

// What the villa guide does with the room the lobby shows.
VillaGuideRoom guideRoomHooks() {
    VillaGuideRoom hooks;
    hooks.room = [] {
        // Before a room layer exists the guide gets m_petIndex, the same index bindProgress hands
        // to the progress item.
        return LayerVillaRoom::instance ? LayerVillaRoom::instance->room() : LayerVillaRoom::m_petIndex;
    };
    // The flag passed in is ignored: the panel opens the same way for true and false.
    hooks.openInfoPanel = [](bool) {
        if (LayerVillaRoom::instance) LayerVillaRoom::instance->openPanel();
    };
    hooks.closeInfoPanel = [] {
        if (LayerVillaRoom::instance) LayerVillaRoom::instance->closePanel();
    };
    hooks.playPurchase = [] {
        if (LayerVillaRoom::instance) LayerVillaRoom::instance->playPurchase();
    };
    hooks.hintButton = []() -> engine::Node* {
        return LayerVillaRoom::instance ? LayerVillaRoom::instance->hintButton() : nullptr;
    };
    hooks.buyButton = []() -> engine::Node* {
        return LayerVillaRoom::instance ? LayerVillaRoom::instance->buyButton() : nullptr;
    };
    return hooks;
}

}  // namespace

LayerVillaOverview* openVillaOverview(engine::Node& lobby) { return LayerVillaOverview::openOn(lobby); }

void registerVilla() {
    // The factory, the opener and the guide hooks are set before the descriptor is added, so they
    // are in place by the time the registry can ask for a room.
    LayerVillaRoom::setPetFactory(&makeRoomPet);
    LayerVillaRoom::openOverview = [](engine::Node& lobby) { openVillaOverview(lobby); };
    LayerVillaGuide::roomHooks = guideRoomHooks();
    FeatureDescriptor d;
    d.name = "villa";
    d.kind = FeatureKind::lobbyPanel;
    d.shouldShow = &LayerVillaRoom::shouldShowGuide;
    d.arrivals = {{"villa guide", 100, false, nullptr, &openGuide}};
    d.icons = {{kStarCounterEntry, false, [] { return static_cast<engine::Node*>(VillaTaskItem::create()); }},
               {kShortcutEntry, false, [] { return static_cast<engine::Node*>(VillaShortcutItem::create()); }}};
    // A reference into the descriptor, so the assignments below fill d itself and have to come
    // before add.
    LobbyScenery& scenery = d.scenery;
    scenery.rank = kSceneryRank;
    scenery.isShown = &roomShows;
    scenery.layerEntry = kRoomLayerEntry;
    scenery.createLayer = &createRoom;
    scenery.bindSlot = &bindProgress;
    // The touch handlers read the instance at the moment of the touch instead of capturing a room,
    // so a room created or replaced later is reached without registering again.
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
