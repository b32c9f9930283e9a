/*
 * Builds the bubbles whose look is set by an angle, a direction or a level code, and turns them
 * step by step. Each create() with arguments first calls the plain create() and stores its values
 * on the result, so init() still sees the defaults and a look that depends on them is set
 * afterwards. The two rotators change their angle at once and let the picture catch up through
 * turnTo(), while the arrow of type 12 changes its angle when its turn ends. Turns carry one
 * shared tag, so a new turn replaces the one in progress.
 */
#include "game/bubbles/TurningBubbles.h"

#include "engine/actions/Actions.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {

// Tag of a turn in progress, so a new step replaces it without stopping the look's timeline.
constexpr int kTurnTag = 0x7475726e;

// Turns to an absolute angle, so a turn cut short by the next step still ends exactly where the
// newest step points, with no error adding up.
void turnTo(engine::Node* node, float degrees, bool easeOut) {
    if (!node) return;
    node->stopActionByTag(kTurnTag);
    engine::ActionInterval* turn = engine::RotateTo::create(0.33, degrees);
    engine::Action* action = easeOut ? static_cast<engine::Action*>(engine::EaseSineOut::create(turn)) : turn;
    if (!action) return;
    action->setTag(kTurnTag);
    node->runAction(action);
}

}  // namespace

// ---- type 12 -----------------------------------------------------------------------------------

DirectionBubble* DirectionBubble::create(int angle) {
    DirectionBubble* bubble = create();
    if (bubble) bubble->angle = angle;
    return bubble;
}

// Leaves the arrow null if the look has no such part; flipAngle() then still works, on the bubble
// itself.
bool DirectionBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kDirection;
    buildLook(3012);
    arrow = looks::partByEntry(viewRoot, 346);
    angle = 0;
    return true;
}

void DirectionBubble::refreshView() {
    Bubble::refreshView();
    // During a flip the angle still holds the old value, so setting the rotation then would throw
    // the arrow back; a running action keeps control of it.
    if (arrow && arrow->getNumberOfRunningActions() == 0) arrow->setRotation(static_cast<float>(angle));
}

void DirectionBubble::flipAngle() {
    // A flip still under way counts as done before the next one starts.
    if (flipping_) angle = flipTarget_;
    // From 60 the target is -60. A second call during that turn first takes -60 as the angle and
    // so aims for 60 again; an angle of 0 stays 0.
    const int target = -angle;
    flipping_ = true;
    flipTarget_ = target;
    engine::Node* carrier = arrow ? arrow : this;
    // Stopping the old flip also drops its closing callback, which is why its result had to be
    // taken over above.
    carrier->stopActionByTag(kTurnTag);
    // Without an arrow a plain delay stands in for the turn, so the angle changes after the same
    // 0.2 s.
    engine::FiniteTimeAction* turn = arrow ? static_cast<engine::FiniteTimeAction*>(
                                                 engine::RotateTo::create(0.2, static_cast<float>(target)))
                                           : engine::DelayTime::create(0.2);
    engine::Action* flip = engine::Sequence::create(turn, engine::CallFunc::create([this, target] {
        angle = target;
        flipping_ = false;
    }));
    if (!flip) return;
    flip->setTag(kTurnTag);
    carrier->runAction(flip);
}

// ---- type 38 -----------------------------------------------------------------------------------

RotatorBubble* RotatorBubble::create(int angle, int direction) {
    RotatorBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->angle = angle;
    bubble->direction = direction;
    // init() ran while the angle was still 0, so the look is put in place here, without a turn.
    bubble->applyAngle();
    return bubble;
}

RotatorBubble* RotatorBubble::createFromLevelCode(int code) {
    // The same order as the arrow overlays: 0, 120, 60 degrees turning one way, then the other.
    static const int kAngles[3] = {0, 120, 60};
    // Code 150 gives k = 1, so 120 degrees and direction -1; code 153 gives k = 4, the same angle
    // with direction 1.
    const int k = code - 149;
    if (k < 0 || k > 5) return create(0, 1);
    return create(kAngles[k % 3], k < 3 ? -1 : 1);
}

bool RotatorBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kRotator;
    buildLook(3086, 0, 0, false);
    return true;
}

void RotatorBubble::rotateStep() {
    // From 0 with direction 1 the result is 300; from 300 with direction -1 it is 0. The second
    // remainder lifts a negative result of the first into range.
    angle = ((angle - direction * 60 + 360) % 360 + 360) % 360;
    turnTo(viewRoot, static_cast<float>(angle), true);
}

void RotatorBubble::applyAngle() {
    if (viewRoot) viewRoot->setRotation(static_cast<float>(angle));
}

// ---- type 48 -----------------------------------------------------------------------------------

RotatorBubbleKind48* RotatorBubbleKind48::create(int direction) {
    RotatorBubbleKind48* bubble = create();
    if (bubble) bubble->direction = direction;
    return bubble;
}

bool RotatorBubbleKind48::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kRingRotator;
    buildLook(3117, 0, 0, false);
    rotatingPart = looks::partByEntry(viewRoot, 177);
    // Searched inside the rotating part, so the arrow is carried round with it.
    arrow = looks::partByEntry(rotatingPart, 1253);
    return true;
}

void RotatorBubbleKind48::refreshView() {
    Bubble::refreshView();
    // The direction doubles as the horizontal scale: 1 shows the arrow as drawn, -1 mirrors it.
    if (arrow) arrow->setScaleX(static_cast<float>(direction));
}

void RotatorBubbleKind48::rotateStep() {
    // With direction -1 the angle runs 0, -60 and so on to -300, then back to 0.
    angle = (angle + direction * 60) % 360;
    turnTo(rotatingPart, static_cast<float>(angle), false);
}

// ---- type 43 -----------------------------------------------------------------------------------

DirectionalBlastBubble* DirectionalBlastBubble::create(int angle) {
    DirectionalBlastBubble* bubble = create();
    if (bubble) bubble->angle = angle;
    return bubble;
}

bool DirectionalBlastBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kLineBlast;
    buildLook(3102, 0, 0, true);
    return true;
}

void DirectionalBlastBubble::refreshView() {
    Bubble::refreshView();
    if (!viewRoot) return;
    viewRoot->setRotation(static_cast<float>(angle));
    // The picture is mirrored for exactly these three values; 60 and 300 keep it upright, and so
    // would -120, which is not matched as 240.
    viewRoot->setScaleY(angle == 120 || angle == 180 || angle == 240 ? -1.0f : 1.0f);
}

// ---- type 24 -----------------------------------------------------------------------------------

BounceWallBubble* BounceWallBubble::create(int levelCode) {
    struct Wall {
        int code, entry, angle;
    };
    static const Wall kWalls[] = {{22, 3063, 0},  {23, 3062, 0},  {29, 3063, 60}, {30, 3063, -60}, {33, 3062, 60},
                                  {34, 3062, -60}, {41, 3064, 0}, {42, 3064, 60}, {43, 3064, -60}};
    BounceWallBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->wallCode = levelCode;
    Wall wall{levelCode, 3063, 0};  // codes no level uses show the first wall
    for (const Wall& w : kWalls)
        if (w.code == levelCode) wall = w;
    // Replaces the empty node from init(), which could not know the level code yet.
    bubble->setViewRoot(looks::loadLayoutOrEmpty(wall.entry));
    if (bubble->viewRoot) bubble->viewRoot->setRotation(static_cast<float>(wall.angle));
    return bubble;
}

bool BounceWallBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kWall;
    setViewRoot(engine::Node::create());
    return viewRoot != nullptr;
}

}  // namespace game
