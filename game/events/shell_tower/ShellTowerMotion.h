#pragma once
// The shell tower's movements, all shown after the act they follow was stored: a shell opening
// on what it held, the ghost shaking in its shell and floating over its panel, the top's rays
// turning round its crown, and the marker climbing to the next floor. Each one runs as the
// node's own actions, so it stops with the node.
#include <functional>

#include "engine/core/Node.h"

namespace game {

struct ShellTowerMotion {
    static constexpr float kPopSeconds = 0.3f;
    // The shells not picked open this long after the picked one.
    static constexpr float kOthersDelaySeconds = 0.5f;
    static constexpr float kCoverFadeSeconds = 0.2f;
    static constexpr unsigned char kOpenCoverOpacity = 70;
    // The marker waits for the shell to open, then climbs.
    static constexpr float kClimbDelaySeconds = 0.6f;
    static constexpr float kClimbSeconds = 0.5f;
    static constexpr float kRaysTurnSeconds = 2.0f;
    static constexpr float kFloatRise = 12.0f;
    static constexpr float kFloatSeconds = 0.9f;

    // `content` grows from nothing to `scale` after `delay`, and the shell's `cover` fades open
    // with it; a shell not picked shows its content grey.
    static void openShell(engine::Node* content, engine::Node* cover, float scale, float delay, bool picked);
    // The ghost found under the pick grows and shakes.
    static void shakeGhost(engine::Node* ghost, float scale);
    // Up and down for as long as the node lives, from where it stands.
    static void floatForever(engine::Node* node);
    // One turn every kRaysTurnSeconds for as long as the node lives.
    static void turnForever(engine::Node* node);
    // The crown of the top grows in to `scale`.
    static void popIn(engine::Node* node, float scale);
    // The marker climbs to height `y` after the shell opened; `arrived` runs on arrival.
    static void climb(engine::Node* marker, float y, std::function<void()> arrived);
};

}  // namespace game
