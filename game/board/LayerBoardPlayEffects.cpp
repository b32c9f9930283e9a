// One-shot effects the board and its widgets share, and small queries of the shooter.
#include "engine/actions/Actions.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/board/LayerBoardPlay.h"
#include "game/bubbles/Bubble.h"
#include "game/ui/NodeHelpers.h"

namespace game {

engine::Node* LayerBoardPlay::playLayoutEffect(engine::Node* parent, const std::string& layoutPath,
                                               const engine::Vec2& pos, int frames) {
    return playOneShotLayout(parent, layoutPath, pos, frames);
}

// Returns null without an overlayNode or when the skeleton can't be created. The node returned
// belongs to overlayNode and removes itself once `duration` has passed, so a caller must not use
// the pointer after that.
engine::SkeletonNode* LayerBoardPlay::playSkeletonEffect(const std::string& skelPath, const std::string& atlasPath,
                                                         const std::string& animation, float duration,
                                                         const engine::Vec2& pos) {
    if (!overlayNode) return nullptr;
    engine::SkeletonNode* skeleton = engine::SkeletonNode::create(skelPath, atlasPath, 1.0f);
    if (!skeleton) return nullptr;
    skeleton->setAnimation(0, animation, false);
    skeleton->setPosition(pos);
    skeleton->setScale(bubbleScale);
    overlayNode->addChild(skeleton);
    // The removal follows `duration` and not the animation's own length: a shorter duration cuts
    // the animation off, and a negative one counts as 0.
    skeleton->runAction(engine::Sequence::create(engine::DelayTime::create(duration > 0 ? duration : 0),
                                                 engine::RemoveSelf::create()));
    return skeleton;
}

// The streak runs `move` itself and each particle system runs a clone, because an action can drive
// only one node at a time.
void LayerBoardPlay::playTrailEffect(engine::Node* parent, const engine::Vec2& pos, engine::Action* move) {
    if (!parent || !move) return;
    // Keeps the move alive while its copies are made.
    engine::RefPtr<engine::Action> keep(move);
    // When the streak can't be created, `move` is never run, yet it still serves as the model for
    // the particles' clones.
    if (engine::MotionStreak* streak =
            engine::MotionStreak::create(0.3f, 5.0f, 50.0f, engine::Color3B::white(), "zoo/sad/fina_winner.png")) {
        streak->setBlendAdditive(true);
        streak->setPosition(pos);
        parent->addChild(streak);
        streak->runAction(move);
    }
    for (const char* plist : {"zoo/example/twel_solving.plist", "zoo/example/twel_crtp.plist"}) {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
        if (!particles) continue;
        particles->setPosition(pos);
        parent->addChild(particles);
        if (engine::Action* copy = move->clone()) particles->runAction(copy);
    }
}

// An empty queue and a null front slot both give None, so callers can ask without testing the
// queue first.
BubbleColors LayerBoardPlay::currentShooterColor() const {
    return shooterBubbles.empty() || !shooterBubbles.front() ? BubbleColors::None : shooterBubbles.front()->color();
}

int LayerBoardPlay::currentShooterType() const {
    return shooterBubbles.empty() || !shooterBubbles.front() ? BubbleKind::kEmpty : shooterBubbles.front()->type;
}

}  // namespace game
