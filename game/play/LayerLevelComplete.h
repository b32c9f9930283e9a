#pragma once
// The level-complete panel. For now only the state the launch fills in; the level screens
// build the panel itself.
namespace game {

class LayerLevelComplete {
public:
    // Local clock seconds of the last won level (stored "last_win_time", copied at launch).
    static int lastWinTime;
};

}  // namespace game
