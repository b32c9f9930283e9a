/*
 * Builds the looks of the two boss kinds from skeletons and layouts and plays the boss's
 * animations. A throw can start only from idle, and playHit ends in a delayed return to idle. The
 * mirror has no such states: its refresh derives the element skin and the wait animation from its
 * color, its halo and its hits left. In both init methods a skeleton or layout that does not load
 * is left out of the look, while a missing view root makes init fail.
 */
#include "game/bubbles/BossBubbles.h"

#include "engine/core/Label.h"
#include "engine/services/AudioEngine.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {
constexpr const char* kElementStem = "sus_young/sus_alias/BossElementEffect";
constexpr const char* kMirrorStem = "sus_young/sus_alias/BossMirrorEffect";
// showLives finds its label again by this child name, so a boss gets one label however often the
// count changes.
constexpr const char* kLivesName = "BossLives";
}  // namespace

// ---- type 52 -----------------------------------------------------------------------------------

bool BossBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kBoss;
    setViewRoot(engine::Node::create());
    if (!viewRoot) return false;
    elementSkeleton = looks::createSkeleton(kElementStem);
    if (elementSkeleton) {
        elementSkeleton->setSkin("UnActive");
        elementSkeleton->setAnimation(0, "Wait", true);
        viewRoot->addChild(elementSkeleton);
    }
    villainSkeleton = looks::createSkeleton("sus_young/sus_alarmclock/villain", 1.8f);
    if (villainSkeleton) {
        villainSkeleton->setAnimation(0, "idle", true);
        viewRoot->addChild(villainSkeleton);
    }
    if (engine::Node* figure = looks::loadLayout(3128)) {
        figure->setScale(1.8f);
        viewRoot->addChild(figure);
        viewTimeline = looks::runTimeline(figure, 3128, 0, 250, true);
    }
    bossState = kIdle;
    // The floor effect belongs under the board's bubbles; without that layer it sits under the
    // boss itself.
    bottomNode = looks::loadLayout(3130);
    if (bottomNode) {
        if (nodeBottomRoot) nodeBottomRoot->addChild(bottomNode.get());
        else addChild(bottomNode.get(), -1);
        looks::runTimeline(bottomNode.get(), 3130, 0, 1450, true);
    }
    return true;
}

// A floor effect on the board's layer is not among the boss's own children, so it has to be taken
// down here. One that sits under the boss goes with it.
BossBubble::~BossBubble() {
    if (bottomNode && bottomNode->getParent() && bottomNode->getParent() != this) bottomNode->removeFromParent();
}

void BossBubble::update(float dt) {
    Bubble::update(dt);
    // On the board's layer the effect does not move with the boss, so its position is copied at
    // every update. This relies on both parents sharing one coordinate space.
    if (bottomNode && bottomNode->getParent() != this) bottomNode->setPosition(getPosition());
}

void BossBubble::startThrowing() {
    if (bossState != kIdle) return;
    // The id is kept so that stopThrowing can end this sound; -1 means there is none to stop.
    throwSoundId = playSoundEffect("kvx_gre_heap", true);
    bossState = kThrowing;
    looks::playThen(villainSkeleton, "faqiu1", "faqiu2", true, 0.8f);
}

void BossBubble::stopThrowing() {
    if (bossState != kThrowing) return;
    bossState = kIdle;
    if (throwSoundId != -1) engine::AudioEngine::instance().stop(throwSoundId);
    throwSoundId = -1;
    looks::playThen(villainSkeleton, "faqiu3", "idle", true, 0.13333f);
}

void BossBubble::playHit() {
    looks::playThen(villainSkeleton, "hit2", "idle", true, 2.1666f);
    // This delayed step is what ends kHit, and until it runs startThrowing refuses a boss in that
    // state. It comes before the 2.1666 given to playThen, so the state is idle again earlier than
    // the skeleton.
    runAfterDelay(this, [this] { bossState = kIdle; }, 1.166666f);
}

// The state check keeps a repeated call from restarting "hit1". Nothing here leads back to idle;
// playHit does that.
void BossBubble::playFirstHit() {
    if (bossState == kHit) return;
    bossState = kHit;
    if (villainSkeleton) villainSkeleton->setAnimation(0, "hit1", false);
}

void BossBubble::playWinAnimation() {
    if (villainSkeleton) villainSkeleton->setAnimation(0, "win1", false);
}

void BossBubble::playLoseAnimation() { looks::playThen(villainSkeleton, "lose1", "idle", true, 1.53333f); }

void BossBubble::showLives(int lives) {
    auto* label = dynamic_cast<engine::Label*>(getChildByName(kLivesName));
    if (!label) {
        label = engine::Label::create("", "Arial", 36);
        if (!label) return;
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(0, -90));
        addChild(label, 30, kLivesName);
    }
    // A negative count is shown as 0.
    label->setString(std::to_string(lives < 0 ? 0 : lives));
}

// ---- type 46 -----------------------------------------------------------------------------------

BossMirrorBubble* BossMirrorBubble::create(BubbleColors color) {
    BossMirrorBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->mirrorColor = color;
    // init ran inside create(), before the color was known, so the look has to be refreshed once
    // it is stored.
    bubble->refreshView();
    return bubble;
}

bool BossMirrorBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kMirrorBoss;
    setViewRoot(engine::Node::create());
    if (!viewRoot) return false;
    viewTimeline.reset();
    elementSkeleton = looks::createSkeleton(kElementStem);
    if (elementSkeleton) viewRoot->addChild(elementSkeleton);
    haloNode = engine::Node::create();
    if (haloNode) {
        haloNode->setScale(1.3f);
        viewRoot->addChild(haloNode);
    }
    mirrorSkeleton = looks::createSkeleton(kMirrorStem);
    if (mirrorSkeleton) {
        viewRoot->addChild(mirrorSkeleton);
        if (engine::SkeletonNode* light = looks::createSkeleton(kMirrorStem)) {
            light->setAnimation(0, "Light", true);
            mirrorSkeleton->addChild(light);
        }
    }
    markSprite = engine::Sprite::createWithSpriteFrameName("zoo/enclosing/farming/cil_lesson.png");
    if (markSprite) viewRoot->addChild(markSprite);
    hitsLeft = 3;
    return true;
}

// The skin depends on the halo as well as the color: color 3 gives "3" while the halo holds the
// entry 3114 child and "UnActive" without it. A change to the halo's children shows only after the
// next refreshView.
std::string BossMirrorBubble::elementSkin() const {
    const int c = toInt(mirrorColor);
    const bool lit = haloNode && haloNode->getChildByName(layoutName(3114));
    return lit && c >= 1 && c <= 8 ? std::to_string(c) : "UnActive";
}

void BossMirrorBubble::refreshView() {
    Bubble::refreshView();
    if (elementSkeleton) {
        elementSkeleton->setSkin(elementSkin());
        looks::loopAnimation(elementSkeleton, "Wait");
    }
    if (mirrorSkeleton && hitsLeft >= 1 && hitsLeft <= 3) {
        // The animations count up as the hits run out: 3 left gives "Wait1", 1 left gives "Wait3".
        // Outside 1..3 the current animation stays.
        const std::string wait = "Wait" + std::to_string(4 - hitsLeft);
        // Refreshes also happen when the hits have not changed, and setting the same animation
        // again would restart it.
        if (mirrorSkeleton->getCurrentAnimationName(0) != wait) mirrorSkeleton->setAnimation(0, wait, false);
    }
}

void BossMirrorBubble::refreshMarkOverlay() {
    Bubble::refreshMarkOverlay();
    const bool marked = markDistance >= 0;
    // The mirror shows its own mark sprite in place of the common highlight. The base call has to
    // come first, or a highlight it puts up would stay visible beside the sprite.
    if (marked)
        if (engine::Node* highlight = looks::childByEntry(viewRoot, 1752)) highlight->setVisible(false);
    if (markSprite) markSprite->setVisible(marked);
}

}  // namespace game
