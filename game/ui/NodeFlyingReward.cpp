#include "game/ui/NodeFlyingReward.h"

#include <utility>

#include "engine/core/Director.h"

namespace game {

NodeFlyingReward* NodeFlyingReward::create(Credit credit) {
    return engine::createRefWith(&NodeFlyingReward::initWithCredit, std::move(credit));
}

bool NodeFlyingReward::initWithCredit(Credit credit) {
    if (!Node::init()) return false;
    credit_ = std::move(credit);
    return true;
}

NodeFlyingReward::~NodeFlyingReward() {
    // A carrier that never entered a running scene still owes its goods; but not while the
    // process is shutting down, when the services they would go to may already be gone.
    if (!landed_ && engine::Director::getInstanceIfAlive()) land();
}

void NodeFlyingReward::land() {
    if (landed_) return;
    landed_ = true;
    // Moved out first: the credit may remove this node (or post to observers that do).
    Credit credit = std::move(credit_);
    credit_ = nullptr;
    if (credit) credit();
}

void NodeFlyingReward::onExit() {
    land();
    Node::onExit();
}

}  // namespace game
