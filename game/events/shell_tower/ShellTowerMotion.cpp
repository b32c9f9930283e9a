/*
 * Builds each movement as an action sequence and starts it on the node it is given, then returns
 * at once. No state is kept between calls, and a null node is skipped. The loops have no end of
 * their own, so starting one twice on a node would run both together.
 */
#include "game/events/shell_tower/ShellTowerMotion.h"

#include <utility>

#include "engine/actions/Actions.h"

namespace game {

namespace {

constexpr unsigned char kGrey = 127;
constexpr float kGhostGrowth = 1.3f;
constexpr float kShakeDegrees = 12.0f;
constexpr float kShakeSeconds = 0.08f;
constexpr int kShakes = 4;

}  // namespace

void ShellTowerMotion::openShell(engine::Node* content, engine::Node* cover, float scale, float delay, bool picked) {
    if (content) {
        // Set at once, not after the delay, so the content stays unseen while it waits. With a
        // delay of 0.5 s it is full size at 0.8 s.
        content->setScale(0.0f);
        if (!picked) content->setColor({kGrey, kGrey, kGrey});
        content->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, scale))));
    }
    // The cover stays faintly visible, at opacity 70 of 255, and gets there 0.1 s before the
    // content is full size.
    if (cover)
        cover->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                  engine::FadeTo::create(kCoverFadeSeconds, kOpenCoverOpacity)));
}

void ShellTowerMotion::shakeGhost(engine::Node* ghost, float scale) {
    if (!ghost) return;
    // Grows to 1.3 times the scale, swings four times, then straightens while shrinking back: 0.3
    // + 4 * 0.16 + 0.3 = 1.24 s, the last part lasting as long as its longer half.
    ghost->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPopSeconds, scale * kGhostGrowth),
        engine::Repeat::create(engine::Sequence::create(engine::RotateTo::create(kShakeSeconds, kShakeDegrees),
                                                        engine::RotateTo::create(kShakeSeconds, -kShakeDegrees)),
                               kShakes),
        engine::Spawn::create(engine::RotateTo::create(kShakeSeconds, 0.0f),
                              engine::ScaleTo::create(kPopSeconds, scale))));
}

void ShellTowerMotion::floatForever(engine::Node* node) {
    if (!node) return;
    // The two moves are relative and cancel out, so the node returns to its starting height each
    // round and does not drift.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EasedMoveBy::create(engine::EaseKind::SineInOut, kFloatSeconds, {0.0f, kFloatRise}),
        engine::EasedMoveBy::create(engine::EaseKind::SineInOut, kFloatSeconds, {0.0f, -kFloatRise}))));
}

void ShellTowerMotion::turnForever(engine::Node* node) {
    if (node) node->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRaysTurnSeconds, 360.0f)));
}

void ShellTowerMotion::popIn(engine::Node* node, float scale) {
    if (!node) return;
    node->setScale(0.0f);
    node->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds * 2.0f, scale)));
}

void ShellTowerMotion::climb(engine::Node* marker, float y, std::function<void()> arrived) {
    // Without a marker the arrival callback does not run either.
    if (!marker) return;
    // Arrival comes 0.6 + 0.5 = 1.1 s after the call. The x is read now, so the climb ends at the
    // column where the marker stands at this moment.
    marker->runAction(engine::Sequence::create(
        engine::DelayTime::create(kClimbDelaySeconds),
        engine::EaseSineInOut::create(engine::MoveTo::create(kClimbSeconds, {marker->getPositionX(), y})),
        engine::CallFunc::create(std::move(arrived))));
}

}  // namespace game
