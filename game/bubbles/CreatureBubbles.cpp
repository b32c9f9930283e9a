/*
 * Animates skeleton bubbles that react to calls from outside. Counters and flags change at once
 * within the call, while the pictures follow through actions and skeleton animations. The black
 * hole and the man-eater share drawInto, which moves the swallowed bubble into their own node tree
 * and refreshes the eater when the shrinking ends. The other three swap animations on the
 * skeleton, and the skull and the cauldron add short-lived nodes that remove themselves.
 */
#include "game/bubbles/CreatureBubbles.h"

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "game/base/CommonHelpers.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {

// Moves `bubble` under `holder` at the same place on screen, at scale 1, without stopping what
// it runs; then it shrinks into `to` over `seconds`, `after` runs and it removes itself.
void drawInto(Bubble* bubble, engine::Node* holder, const engine::Vec2& to, double seconds,
              std::function<void()> after) {
    // Read before the bubble is detached, since its position has a meaning only relative to its
    // old parent.
    const engine::Vec2 world = bubble->getParent() ? bubble->getParent()->convertToWorldSpace(bubble->getPosition())
                                                   : bubble->getPosition();
    // Holds a reference across the move; without it, leaving the old parent could release the last
    // one before addChild takes its own.
    engine::RefPtr<engine::Node> keep(bubble);
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    holder->addChild(bubble);
    bubble->setPosition(holder->convertToNodeSpace(world));
    bubble->setScale(1.0f);
    bubble->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(seconds, to), engine::ScaleTo::create(seconds, 0.0f)),
        engine::CallFunc::create(std::move(after)), engine::RemoveSelf::create()));
}

}  // namespace

// ---- type 54 -----------------------------------------------------------------------------------

void SkullBubble::open(const engine::Vec2& target) {
    // An already open skull replays its animation without new particles, and isOpen stays true
    // until close.
    if (isOpen) {
        if (skeleton) {
            skeleton->setTimeScale(1);
            skeleton->setAnimation(0, "skull_go", false);
        }
        return;
    }
    isOpen = true;
    if (skeleton) {
        skeleton->setTimeScale(3);
        skeleton->setAnimation(0, "skull_open", false);
    }
    for (const char* plist : {"zoo/example/digi_madam.plist", "zoo/example/digi_collection.plist"}) {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
        if (!particles || !viewRoot) continue;
        // The particles start at the target and fly to viewRoot's origin in 0.3 seconds, so they
        // are drawn into the skull. They remove themselves 0.2 seconds later.
        particles->setPosition(target);
        viewRoot->addChild(particles);
        particles->runAction(engine::Sequence::create(engine::MoveTo::create(0.3, engine::Vec2()),
                                                      engine::DelayTime::create(0.2), engine::RemoveSelf::create()));
    }
}

void SkullBubble::close() {
    if (!isOpen) return;
    isOpen = false;
    if (!skeleton) return;
    skeleton->setTimeScale(1);
    looks::playThen(skeleton, "skull_close", "skull_idle", true, 0.466667f);
}

// ---- type 58 -----------------------------------------------------------------------------------

bool BlackHoleBubble::init() {
    if (!IdleSkeletonBubble::init()) return false;
    capacity = kCapacity;
    holeNode = looks::partByEntry(viewRoot, 1253);
    return true;
}

void BlackHoleBubble::refreshView() {
    Bubble::refreshView();
    // With 3 places left nothing more is done here; with 2 the idle loop is started again. One
    // place gives an opacity of 127 (127.5 cut to an integer), none gives 0.
    if (capacity == 2) looks::loopAnimation(skeleton, "idle");
    // Fades to half with one place left and out when full; never below transparent.
    if (capacity <= 1 && viewRoot)
        viewRoot->setOpacity(static_cast<uint8_t>(capacity > 0 ? static_cast<int>(capacity * 127.5) : 0));
}

bool BlackHoleBubble::absorb(Bubble* bubble) {
    // Full at 0: a fourth bubble would take the count below zero.
    if (!bubble || capacity < 1 || bubble->type != BubbleKind::kColor || bubble == this) return false;
    // The place is taken at once, though the look changes 0.7 seconds later in the callback. A
    // second bubble arriving in between therefore already meets the lower count.
    --capacity;
    // Falls back from the hole part to the whole view and then to the bubble itself, so drawInto
    // has a holder in any case.
    engine::Node* holder = holeNode ? holeNode : (viewRoot ? viewRoot : this);
    drawInto(bubble, holder, engine::Vec2(60, 60), 0.7, [this] { refreshView(); });
    return true;
}

// ---- type 59 -----------------------------------------------------------------------------------

bool MonsterHeadBubble::advance() {
    // Counted up before the test, so a new head answers false, false, true, and then the cycle
    // repeats: turns 3, 6 and 9 open the mouth.
    ++turnCounter;
    switch (turnCounter % 3) {
    case 1:
        looks::loopAnimation(skeleton, "idle2");
        playSoundEffect("kvx_jum_guid");
        return false;
    case 2:
        looks::loopAnimation(skeleton, "idle3");
        playSoundEffect("kvx_jum_guid");
        return false;
    default:
        looks::playThen(skeleton, "open_mouth", "idle1", true, 0.83333f);
        playSoundEffect("kvx_sor_datagram");
        return true;
    }
}

// ---- type 61 -----------------------------------------------------------------------------------

engine::Sprite* CauldronBubble::makeDropEffect() {
    looks::playThen(skeleton, "move", "idle", true, 0.83333f);
    engine::Sprite* drop = engine::Sprite::createWithSpriteFrameName("zoo/enclosing/path_scheme.png");
    if (!drop) return nullptr;
    // A negative row count is treated as 0, which keeps the duration from going negative and the
    // drop from rising.
    const int rows = dropRows > 0 ? dropRows : 0;
    drop->setVisible(false);
    // Stays hidden for a third of a second while the skeleton moves, then falls at a steady speed
    // of 120 units per 7/60 second. Three rows take 0.35 seconds and cover 360 units. The sprite
    // removes itself at the end.
    drop->runAction(engine::Sequence::create(engine::DelayTime::create(0.33333), engine::Show::create(),
                                             engine::MoveBy::create(rows * 7 / 60.0, engine::Vec2(0, -120.0f * rows)),
                                             engine::RemoveSelf::create()));
    return drop;
}

// ---- type 63 -----------------------------------------------------------------------------------

int ManEaterBubble::swallow(Bubble* bubble) {
    bool swallowed = false;
    // viewRoot is required because it becomes the holder in drawInto. With kMeals at 3, the last
    // bubble is accepted while eaten is 2.
    if (bubble && bubble != this && bubble->type == BubbleKind::kColor && eaten <= kMeals - 1 && viewRoot) {
        swallowed = true;
        ++eaten;
        playSoundEffect("kvx_dis_improve");
        looks::playThen(skeleton, "open_mouth", "idle", false, 0.833333f);
        drawInto(bubble, viewRoot, engine::Vec2(0, 50), 0.5, [this] {
            if (eaten == kMeals && viewRoot) viewRoot->setVisible(false);
            refreshView();
        });
    }
    // Fullness outranks the result of this call: the third meal returns 2, and so does any later
    // call, even one that took nothing.
    if (eaten == kMeals) return 2;
    return swallowed ? 1 : 0;
}

}  // namespace game
