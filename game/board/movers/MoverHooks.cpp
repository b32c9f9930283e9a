/*
 * Builds the rule families on one shared layer and finds them again through the layer's shot
 * cycle.
 */
#include "game/board/movers/MoverHooks.h"

#include "game/board/ShotCycle.h"
#include "game/bubbles/Bubble.h"

namespace game {

MoverHooks::MoverHooks(LayerBoardPlay& layer)
    : SpecialHooks(layer),
      villain(layer),
      drops(layer),
      fans(layer),
      gears(layer),
      walkingPath(layer),
      gems(layer),
      chains(layer),
      turnBubbles(layer),
      recolor(layer),
      rewards(layer) {}

MoverHooks* MoverHooks::of(LayerBoardPlay& layer) {
    ShotCycle* cycle = ShotCycle::of(&layer);
    return cycle ? dynamic_cast<MoverHooks*>(&cycle->specials()) : nullptr;
}

// The hooks are looked up when the step runs; without a cycle, or with hooks of another type, the
// body is skipped. The layer is held by plain pointer and must outlive the step.
std::function<void()> MoverHooks::deferred(LayerBoardPlay& layer, std::function<void(MoverHooks&)> body) {
    LayerBoardPlay* l = &layer;
    return [l, body = std::move(body)] {
        if (MoverHooks* hooks = of(*l)) body(*hooks);
    };
}

void MoverHooks::playPaintEffect(Bubble* b) {
    if (b) rewards.playPaintEffect(b->getPosition());
}

}  // namespace game
