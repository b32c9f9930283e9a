#pragma once
// One extra piece a node can carry and that must know when the node joins or leaves a running
// tree (a physics body, for one). The node retains it; it points back at the node without
// retaining it, and the node clears that pointer when it lets go or dies.
#include "engine/core/Ref.h"

namespace engine {

class Node;

class NodeComponent : public Ref {
public:
    Node* getOwner() const { return owner_; }

protected:
    NodeComponent() = default;
    // The owner started or stopped running (also called when the component is set on or taken
    // off a running node, and when a running owner dies).
    virtual void onOwnerEnter() {}
    virtual void onOwnerExit() {}

private:
    friend class Node;
    Node* owner_ = nullptr;
};

}  // namespace engine
