/*
 * Runs three kinds that change state during play: a cloud that toggles, a cannon that fires on
 * every nth call and a fan that blows or rests. Their create() functions fill in the fields after
 * the bubble is made, so init() can't depend on those values. The cloud's skeleton may hang on a
 * layer outside its bubble, which is why update() moves it along and the destructor takes it down.
 * The fan's look is worked out from its fields in refreshView(), so a changed field shows after
 * the next refresh.
 */
#include "game/bubbles/SwitchingBubbles.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

// ---- type 30 -----------------------------------------------------------------------------------

BlackCloudBubble* BlackCloudBubble::create(int levelCode) {
    BlackCloudBubble* bubble = create();
    if (!bubble) return nullptr;
    // Code 72 is size 3 and starts on, 73 is size 3 and off, 76 is size 2 and on; other codes give
    // size 2 and off.
    bubble->cloudSize = levelCode == 72 || levelCode == 73 ? 3 : 2;
    bubble->cloudOn = levelCode == 72 || levelCode == 76;
    bubble->refreshView();
    return bubble;
}

bool BlackCloudBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kCloud;
    buildLook(3042, 0, 300, true);
    return true;
}

BlackCloudBubble::~BlackCloudBubble() {
    // The cloud hangs on a board layer; it goes with its bubble.
    if (cloudSkeleton && cloudSkeleton->getParent() && cloudSkeleton->getParent() != this)
        cloudSkeleton->removeFromParent();
}

void BlackCloudBubble::refreshMarkOverlay() {
    Bubble::refreshMarkOverlay();
    if (engine::Node* highlight = looks::childByEntry(viewRoot, 1752)) highlight->setVisible(false);
}

void BlackCloudBubble::update(float dt) {
    Bubble::update(dt);
    if (!cloudSkeleton) return;
    // On a layer the skeleton copies the bubble's position, which fits only while the layer and
    // the bubble's parent share one coordinate space.
    cloudSkeleton->setPosition(cloudSkeleton->getParent() == this ? engine::Vec2() : getPosition());
}

void BlackCloudBubble::attachCloudSkeleton(engine::Node* layer) {
    if (cloudSkeleton) return;
    cloudSkeleton = looks::createSkeleton("sus_young/sus_wear/BlackCloud_merge");
    if (!cloudSkeleton) return;
    if (layer) {
        // The scale is copied just once here; update() follows the position but not later scale
        // changes.
        cloudSkeleton->setScale(getScaleX(), getScaleY());
        cloudSkeleton->setPosition(getPosition());
        layer->addChild(cloudSkeleton.get());
    } else {
        addChild(cloudSkeleton.get(), 10);
    }
    cloudSkeleton->setAnimation(0, cloudSize == 3 ? "circulate3" : "circulate2", true);
    cloudSkeleton->setVisible(cloudOn);
}

void BlackCloudBubble::toggle() {
    // The state flips even without a skeleton, and attachCloudSkeleton() reads cloudOn, so a cloud
    // attached later starts out right.
    const bool wasOn = cloudOn;
    cloudOn = !cloudOn;
    if (!cloudSkeleton) return;
    const char* size = cloudSize == 3 ? "3" : "2";
    if (wasOn) {
        cloudSkeleton->setAnimation(0, std::string("end") + size, false);
    } else {
        // A cloud attached while off was hidden then, so it must be made visible before its start
        // animation.
        cloudSkeleton->setVisible(true);
        looks::playThen(cloudSkeleton.get(), std::string("start") + size, std::string("circulate") + size, true,
                        1.26666f);
    }
}

// ---- type 31 -----------------------------------------------------------------------------------

CannonBubble* CannonBubble::create(int shotsToFire) {
    CannonBubble* bubble = create();
    if (!bubble) return nullptr;
    // A cannon that never reached its count would never fire, and its counter would grow
    // without end.
    bubble->shotsToFire = shotsToFire < 1 ? 1 : shotsToFire;
    if (bubble->cannon) bubble->cannon->setAnimation(0, "fire_off", false);
    return bubble;
}

bool CannonBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kCannon;
    buildLook(3040, 0, 0, false);
    cannon = looks::createSkeleton("sus_young/sus_room/cannon_effect");
    if (cannon) {
        cannon->setRotation(static_cast<float>((std::rand() % 4) * 90));
        viewRoot->addChild(cannon);
    }
    shotCounter = 0;
    return true;
}

bool CannonBubble::tryFire(const engine::Vec2& target) {
    ++shotCounter;
    // With shotsToFire 3, the first call returns false, the second returns false and shows
    // "fire_on", and the third fires and resets the count.
    if (shotCounter == shotsToFire) {
        shotCounter = 0;
        if (cannon) {
            const engine::Vec2 d = target - getPosition();
            // Both points must be in the same space. A target straight above gives 90 degrees,
            // passed to the turn as -90.
            const float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
            // The count was just reset to 0, so this holds only for shotsToFire 1, where the very
            // next call fires again.
            const bool chargeNext = shotsToFire == shotCounter + 1;
            engine::SkeletonNode* skeleton = cannon;
            // Ends a turn still running from an earlier shot, together with the fire callback
            // queued behind it.
            cannon->stopAllActions();
            cannon->runAction(engine::Sequence::create(
                engine::RotateTo::create(0.3, -degrees), engine::CallFunc::create([skeleton, chargeNext] {
                    skeleton->setAnimation(0, "fire", false);
                    if (chargeNext) skeleton->addAnimation(0, "fire_on", true, 0.8f);
                    else skeleton->addAnimation(0, "fire_off", false, 0.8f);
                })));
        }
        return true;
    }
    if (cannon) {
        if (shotsToFire == shotCounter + 1) cannon->setAnimation(0, "fire_on", true);
        else cannon->setAnimation(0, "fire_off", false);
    }
    return false;
}

// ---- type 42 -----------------------------------------------------------------------------------

FanBubble* FanBubble::create(bool on, int angle, int mode) {
    FanBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->on = on;
    bubble->angle = angle;
    bubble->mode = mode;
    return bubble;
}

FanBubble* FanBubble::createFromLevelCode(int code) {
    static const int kAngles[4] = {0, 300, 240, 180};
    // Codes 173 to 184 form three groups of four angles: switching and on, switching and off,
    // steady and on. Code 178 gives k = 5, so angle 300, off and switching. Codes outside the
    // range give a steady fan that is off.
    const int k = code - 173;
    if (k < 0 || k > 11) return create(false, 0, kSteadyMode);
    const bool on = code <= 176 || code >= 181;
    return create(on, kAngles[k % 4], code <= 180 ? kSwitchingMode : kSteadyMode);
}

bool FanBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kFan;
    buildLook(3098, 0, 0, true);
    const std::string prefix = layoutName(3100);
    for (int i = 0; i < kWindSegments; ++i) segments[i] = looks::partByName(viewRoot, prefix + std::to_string(i));
    mirrorPart = looks::partByEntry(viewRoot, 3101);
    return true;
}

void FanBubble::refreshView() {
    Bubble::refreshView();
    if (!viewRoot) return;
    if (on) {
        // A timeline already on this range is left alone, so repeated refreshes don't restart the
        // loop.
        if (!looks::isOnRange(viewTimeline.get(), 10, 70) && viewTimeline) viewTimeline->gotoFrameAndPlay(10, 70, true);
    } else {
        looks::standOn(viewTimeline.get(), 0);
    }
    viewRoot->setRotation(static_cast<float>(angle));
    // At 180 the root's half turn would leave this part upside down; the vertical flip undoes
    // that.
    if (mirrorPart) mirrorPart->setScaleY(angle == 180 ? -1.0f : 1.0f);
    // The clamp keeps the count within the segments: a negative length shows none, and 2 shows
    // segments 0 and 1 while the fan is on.
    const int length = windLength < 0 ? 0 : (windLength > kWindSegments ? kWindSegments : windLength);
    for (int i = 0; i < kWindSegments; ++i)
        if (segments[i]) segments[i]->setVisible(i < length && on);
}

void FanBubble::change() {
    if (mode != kSwitchingMode) return;
    on = !on;
    refreshView();
}

}  // namespace game
