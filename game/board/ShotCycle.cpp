/*
 * Builds the cycle of one level, ties it to its layer and gives the default hooks their board
 * access. The cycle is a named child of the layer, so `of` finds the same one again instead of
 * building a second, and the default hooks reach the cycle's parts through it.
 */
#include "game/board/ShotCycle.h"

#include <algorithm>
#include <new>

#include "engine/ui/Widget.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/ui/NodeHelpers.h"

namespace game {

// The parts get `*this` before `state` and the lists are built, so their constructors may keep the
// reference and call layer(), but must not read the rest.
ShotCycle::ShotCycle(LayerBoardPlay& layer)
    : layer_(layer),
      matcher(*this),
      hold(*this),
      removal(*this),
      turn(*this),
      completion(*this),
      flight(*this),
      landing(*this),
      specials_(std::make_unique<MoverHooks>(layer)) {}

ShotCycle* ShotCycle::create(LayerBoardPlay& layer) {
    auto* cycle = new (std::nothrow) ShotCycle(layer);
    if (cycle && cycle->init()) {
        cycle->autorelease();
        return cycle;
    }
    delete cycle;
    return nullptr;
}

ShotCycle* ShotCycle::of(LayerBoardPlay* layer) {
    if (!layer) return nullptr;
    if (auto* existing = layer->getChildByName<ShotCycle>(kNodeName)) return existing;
    ShotCycle* cycle = create(*layer);
    if (cycle) layer->addChild(cycle, 0, kNodeName);
    return cycle;
}

// Null is ignored and the installed hooks stay, so specials() can dereference its pointer without
// a test.
void ShotCycle::setSpecials(std::unique_ptr<ShotCycleHooks> specials) {
    if (specials) specials_ = std::move(specials);
}

bool ShotCycle::fire() { return flight.fireShot(); }

void ShotCycle::blockInput(bool blocked) {
    layer_.inputBlocked = blocked;
    if (layer_.touchBlocker) layer_.touchBlocker->setEnabled(blocked);
}

void ShotCycle::after(float seconds, std::function<void()> callback) {
    runAfterDelay(&layer_, std::move(callback), seconds > 0 ? seconds : 0.0f);
}

// ---- defaults of the hooks that need the board -------------------------------------------------

void ShotCycleHooks::moveTopRuleBubbles() {
    if (ShotCycle* cycle = ShotCycle::of(&layer_)) {
        cycle->hold.checkDrops();
        cycle->turn.endTurn();
    }
}

engine::Node* ShotCycleHooks::showOutOfShotsOffer(engine::Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    engine::Node* offer = engine::Node::create();
    if (offer) parent->addChild(offer, 0, name);
    return offer;
}

// The counter stops at zero: with 2 left, a delta of -3 shows 0.
void ShotCycleHooks::addTargetCount(int delta) {
    BoardScreen& screen = layer_.screen();
    screen.setTargetCount(std::max(0, screen.targetCount() + delta));
}

}  // namespace game
