/*
 * Each getter goes from the stored shape to its body, then to that body's current node, at call
 * time.
 */
#include "engine/physics/PhysicsContact.h"

#include "engine/physics/PhysicsBody.h"

namespace engine {

PhysicsBody* PhysicsContact::getBodyA() const { return a_->getBody(); }
PhysicsBody* PhysicsContact::getBodyB() const { return b_->getBody(); }
Node* PhysicsContact::getNodeA() const { return a_->getBody()->getNode(); }
Node* PhysicsContact::getNodeB() const { return b_->getBody()->getNode(); }

}  // namespace engine
