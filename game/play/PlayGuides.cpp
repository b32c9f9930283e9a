/*
 * Picks the guides that fit the level and level format, and runs the moving aim line. install()
 * hooks showLevelGuides() into the booster chain; each guide then checks its own conditions and
 * returns quietly when they fail. The sweep is a repeating action on a helper node whose rotation
 * is the current angle and whose tag is the direction of turning. The tip's visible and held
 * states tell each step whether to go on, pause or end.
 */
#include "game/play/PlayGuides.h"

#include "game/play/PlayBoardScreen.h"
#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/board/BoosterChain.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerGuideTip.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/Bubble.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/ScenePlay.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/ModalDim.h"

namespace game {

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;
constexpr float kPointerDistance = 300.0f;
constexpr int kSweepActionTag = 1635;

// Falls back to the default position while no bubble poses are known, so a sweep can start either
// way.
engine::Vec2 shooterPosition() {
    return LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                      : LayerBoardPlay::bottomBubblePoses[0];
}

}  // namespace

// The hook captures nothing and is simply overwritten, so each new play scene may install it
// again.
void PlayGuides::install() {
    // Only the boards of play scenes show guides (a board on its own, as in the editor, does not).
    BoosterChain::guides = [](LayerBoardPlay& layer) {
        if (dynamic_cast<ScenePlay*>(layer.getParent())) showLevelGuides(layer);
    };
}

void PlayGuides::showLevelGuides(LayerBoardPlay& layer) {
    showAimGuideLevel1(layer);
    showAimGuideLevel7(layer);
    showSwapGuide(layer);
    showTargetsGuide(layer);
    if (LayerPlayHud* hud = PlayBoardScreen::hudOf(layer)) hud->showFreeBoosterGuides();
}

// Together with showSwapGuide() this keeps the slow sweep and the swap guide on different levels:
// 2 and 3 in format 4, 3 and 2 in format 3, 7 and 2 otherwise.
int PlayGuides::slowSweepLevel(int format) {
    if (format == 4) return 2;
    if (format == 3) return 3;
    return 7;
}

// atan2 counts counterclockwise from the right; the minus sign and the 90 turn that into clockwise
// from up. Example: (0, 1) gives 90 degrees, so -90 + 90 = 0; (1, 0) gives 0 + 90 = 90; (-1, 0)
// gives -180 + 90 = -90.
float PlayGuides::aimAngle(const engine::Vec2& d) {
    return static_cast<float>(std::atan2(d.y, d.x) * -360.0 / 6.283185 + 90.0);
}

engine::Node* PlayGuides::guideNode(LayerBoardPlay& layer) { return layer.getChildByName(layoutName(kGuideNodeEntry)); }

void PlayGuides::showAimGuideLevel1(LayerBoardPlay& layer) {
    if (layer.level != 1) return;
    startSweep(layer, 1, 0.0f, kLevel1TextRow, 70.0f / 60.0f, 60.0f, -60.0f);
}

void PlayGuides::showAimGuideLevel7(LayerBoardPlay& layer) {
    if (layer.level != slowSweepLevel(LevelDataStore::levelFormat())) return;
    // Starts at 50, inside the range of 38 to 52, and turns towards 38 first because the tag is
    // -1.
    startSweep(layer, -1, 50.0f, kLevel7TextRow, 10.0f / 60.0f, 52.0f, 38.0f);
}

void PlayGuides::startSweep(LayerBoardPlay& layer, int tag, float rotation, int textRow, float degreesPerStep, float high,
                            float low) {
    // One sweep at a time: the guide node's name marks a running one, so a repeated call changes
    // nothing.
    if (guideNode(layer) || layer.levelFinished) return;
    engine::Node* node = engine::Node::create();
    if (!node) return;
    node->setPosition(shooterPosition());
    node->setTag(tag);
    node->setRotation(rotation);
    layer.addChild(node, 0, layoutName(kGuideNodeEntry));
    if (layer.guideTip) layer.guideTip->show(localizedString(textRow), kTipTextStyle, kTipBoxY);
    LayerBoardPlay* board = &layer;
    // The raw pointers hold for as long as the step can run: the action belongs to the node, and
    // the node is a child of the board.
    auto step = [board, node, degreesPerStep, high, low] {
        // The first touch hides the tip: the player aims now.
        if (board->levelFinished || !board->guideTip || !board->guideTip->isVisible()) {
            endAimGuide(*board);
            return;
        }
        const bool covered = ModalDim::coversSceneOf(board);
        // Called only when the covered state changes. On release the step carries on below and
        // draws the line at once; while covered it returns before the rotation, so the angle is
        // kept.
        if (covered != board->guideTip->isHeld()) holdSweep(*board, covered);
        if (covered) return;
        const engine::Vec2 pointer = board->convertToNodeSpace(node->convertToWorldSpace({0, kPointerDistance}));
        board->guideTip->setPointerPosition(pointer);
        board->updateAimDisplay(pointer - shooterPosition());
        // Tag times step size gives the signed turn. On level 1 that is about 1.17 degrees a step,
        // nominally 70 degrees a second.
        node->setRotation(node->getRotation() + static_cast<float>(node->getTag()) * degreesPerStep);
        const engine::Vec2 next = board->convertToNodeSpace(node->convertToWorldSpace({0, kPointerDistance}));
        const float angle = aimAngle(next - shooterPosition());
        // The angle is tested after the turn, so it overshoots by up to one step: from 0, step 51
        // reaches 59.5 and step 52 about 60.7, which sets the tag to -1. The tag is set rather
        // than flipped, so repeated steps beyond a limit still head back.
        if (angle > high) node->setTag(-1);
        if (angle < low) node->setTag(1);
    };
    engine::Action* sweep = engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kStepSeconds), engine::CallFunc::create(step)));
    sweep->setTag(kSweepActionTag);
    node->runAction(sweep);
}

void PlayGuides::endAimGuide(LayerBoardPlay& layer) {
    engine::Node* node = guideNode(layer);
    if (layer.guideTip) layer.guideTip->setVisible(false);
    if (!node) return;
    // Removed after this step: the sweep's own callback may be what ends it.
    node->stopAllActions();
    node->runAction(engine::RemoveSelf::create());
}

void PlayGuides::holdSweep(LayerBoardPlay& layer, bool held) {
    // Held is a state of its own because the step takes an invisible tip for the player's first
    // touch and would end the sweep.
    if (layer.guideTip) layer.guideTip->setHeld(held);
    if (!held) return;
    // The next step's aim shows the line and the marked bubbles again.
    if (layer.aimContainer) layer.aimContainer->setVisible(false);
    layer.clearAllMarksAndRefresh();
}

void PlayGuides::showSwapGuide(LayerBoardPlay& layer) {
    const int level = LevelDataStore::levelFormat() == 4 ? 3 : 2;
    LayerTutorialGuide* guide = LayerTutorialGuide::instance;
    // Two shooter bubbles are required because the guide points at entries 0 and 1, the pair to be
    // swapped.
    if (layer.level != level || !guide || !layer.shotsRing || layer.shooterBubbles.size() < 2) return;
    guide->tryBoardGuideStep1(layer.shotsRing->layoutNode(), layer.shooterBubbles[0].get(), layer.shooterBubbles[1].get());
}

void PlayGuides::showTargetsGuide(LayerBoardPlay& layer) {
    LayerTutorialGuide* guide = LayerTutorialGuide::instance;
    if (layer.level != 4 || LevelDataStore::levelFormat() == 3 || !guide) return;
    std::vector<engine::Node*> targets;
    // Collects from the highest row index down, and by rising column within a row. Empty cells
    // give null and are skipped; with no target left the hint is not shown.
    for (int r = layer.rows - 1; r >= 0; --r)
        for (int c = 0; c < layer.cols; ++c)
            if (Bubble* b = layer.bubbleAt({c, r}); b && b->hasExtraShots()) targets.push_back(b);
    if (!targets.empty()) guide->showTargetsHint(targets);
}

}  // namespace game
