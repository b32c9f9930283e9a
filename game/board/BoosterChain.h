#pragma once
// The start of play and the pre-level boosters. When the shooter bubbles have appeared, the
// boosters chosen in the level-start popup run one after another (the last one first):
// three special bubbles replace plain ones, three bubbles get an extra-shots overlay, three
// shots are added, lightning strikes three times. Then the level's first guides show and the
// touch blocker lets the player shoot.
//
// A booster won by a rewarded video runs like a chosen one but is never taken from the
// player's stock: the video already paid for it.
#include <array>
#include <functional>

namespace game {

class LayerBoardPlay;

class BoosterChain {
public:
    // Index 0..3 = boosters A..D (items 3..6).
    static constexpr float kLinkDelay = 0.1f;
    static constexpr float kAfterSpecials = 2.0833333f;     // D
    static constexpr float kAfterOverlays = 1.5f;           // C
    static constexpr float kAfterShots = 2.6666667f;        // B
    static constexpr float kAfterLightning = 2.2166667f;    // A
    static constexpr const char* kBoosterSound = "kvx_tig_illinois";
    static constexpr const char* kOverlayLayerName = "LayerBubbleAddGlowworm";

    // The pre-level booster a rewarded video won for this level: item 3..6, -1 none. The
    // level-start popup sets it; the chain clears it.
    static int videoBooster;
    // The level's first guides (aim sweeps, targets, free boosters), shown when the chain ends
    // just before the player may shoot; set by the screens that own them.
    static std::function<void(LayerBoardPlay&)> guides;

    // The level-start sequence: the shooter bubbles appear, then the chain runs.
    static void startPlay(LayerBoardPlay& layer);
    // After delay + 0.1 s the next chosen booster runs and chains itself; with none left the
    // chain ends.
    static void applyPreLevelBoosters(LayerBoardPlay& layer, float delay);

    static void strikeLightning(LayerBoardPlay& layer, int n);
    static void addExtraShotBubbles(LayerBoardPlay& layer, int n);
    static void placeBoosterSpecials(LayerBoardPlay& layer);
    // Grants n shots, flown in one by one; clears the out-of-shots state.
    static void addShooterBubbles(LayerBoardPlay& layer, int n);

private:
    static void runNextLink(LayerBoardPlay& layer);
    static void endChain(LayerBoardPlay& layer);
    // Which selection flags this level came from the video (taken from no stock).
    static std::array<bool, 4> fromVideo_;
};

}  // namespace game
