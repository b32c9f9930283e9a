#include "game/villa/VillaFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/ui/PanelAdding.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/villa/LayerVillaOverview.h"
#include "game/villa/LayerVillaRoom.h"

namespace game {

namespace {

void openGuide(engine::Node& lobby) {
    if (LayerVillaGuide* guide = addNewPanel<LayerVillaGuide>(lobby, 0)) guide->show(1);
}

}  // namespace

LayerVillaOverview* openVillaOverview(engine::Node& lobby) { return LayerVillaOverview::openOn(lobby); }

void registerVilla() {
    FeatureDescriptor d;
    d.name = "villa";
    d.kind = FeatureKind::lobbyPanel;
    d.shouldShow = &LayerVillaRoom::shouldShowGuide;
    d.arrivals = {{"villa guide", 100, false, nullptr, &openGuide}};
    FeatureRegistry::add(d);
}

}  // namespace game
