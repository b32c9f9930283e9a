/*
 * Routes the questions bubbles ask to one installed context, or to a static fallback when none is
 * installed. The pointer is borrowed, not owned.
 */
#include "game/bubbles/BubbleContext.h"

#include "game/base/RandomPool.h"
#include "game/bubbles/Bubble.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {
BubbleContext quietContext;
BubbleContext* installed = nullptr;
}  // namespace

BubbleContext& BubbleContext::current() { return installed ? *installed : quietContext; }

void BubbleContext::install(BubbleContext* context) { installed = context; }

// There is no stack: if B replaced A, uninstalling A changes nothing, and uninstalling B leads to
// the quiet context, not back to A.
void BubbleContext::uninstall(const BubbleContext* context) {
    if (installed == context) installed = nullptr;
}

int BubbleContext::drawRandom() { return RandomPool::next(); }

BubbleColors BubbleContext::nextShooterColor() { return Bubble::randomColor(); }

engine::Node* BubbleContext::playEffect(engine::Node* parent, const std::string& layoutPath, const engine::Vec2& pos,
                                        int frames) {
    return playOneShotLayout(parent, layoutPath, pos, frames);
}

}  // namespace game
