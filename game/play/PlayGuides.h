#pragma once
// The guides of the first levels, shown once the level-start boosters are done: on level 1 the
// aim line sweeps between -60 and 60 degrees until the first touch, on the level-7 guide level
// (2 in format 4, 3 in format 3, else 7) it swings slowly between 38 and 52 degrees; the swap
// step of the tutorial on level 2 (3 in format 4), the targets hint on level 4 (not in format
// 3), and the hints on the booster buttons that are free now.
//
// The sweep runs on a plain node added to the board under layout-name entry 1635, at the
// shooter; its tag holds the direction. A touch hides the board's guide tip, which ends the
// sweep at its next step.
#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class LayerBoardPlay;

class PlayGuides {
public:
    static constexpr int kGuideNodeEntry = 1635;
    static constexpr int kLevel1TextRow = 52;
    static constexpr int kLevel7TextRow = 56;
    // The tip's text on one line, its box at this height.
    static constexpr int kTipTextStyle = 1;
    static constexpr int kTipBoxY = 850;

    // Makes the board's level-start chain end with these guides.
    static void install();
    // Everything this level shows when its start is done.
    static void showLevelGuides(LayerBoardPlay& layer);

    static void showAimGuideLevel1(LayerBoardPlay& layer);
    static void showAimGuideLevel7(LayerBoardPlay& layer);
    static void endAimGuide(LayerBoardPlay& layer);
    // While a panel covers the board the sweep stands still with its aim line and tip out of
    // sight; let go, the next step draws them again where the sweep stopped.
    static void holdSweep(LayerBoardPlay& layer, bool held);
    static void showSwapGuide(LayerBoardPlay& layer);
    static void showTargetsGuide(LayerBoardPlay& layer);

    // The level of the slow sweep in a level format.
    static int slowSweepLevel(int format);
    // Degrees from straight up (positive to the right) of a direction.
    static float aimAngle(const engine::Vec2& direction);
    static engine::Node* guideNode(LayerBoardPlay& layer);

private:
    static void startSweep(LayerBoardPlay& layer, int tag, float rotation, int textRow, float degreesPerStep, float high,
                           float low);
};

}  // namespace game
