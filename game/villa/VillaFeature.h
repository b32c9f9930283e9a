#pragma once
// The villa's descriptor: its guide among the arrival popups, the lobby's star counter and
// villa shortcut, and the villa room as the lobby's scenery once it shows (before the
// room-building area), with the villa progress in the build slot and the lobby's touches;
// and the overview's opening, which the lobby's villa buttons ("show_villa_view") and its
// house button call.
namespace engine {
class Node;
}

namespace game {

class LayerVillaOverview;

void registerVilla();
// A new villa overview on the lobby (z 0, named "GameVillaView"); each call adds one.
LayerVillaOverview* openVillaOverview(engine::Node& lobby);

}  // namespace game
