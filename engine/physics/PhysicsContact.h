#pragma once
// Two shapes that began to touch, handed to contact listeners after the world's step. The
// nodes are held alive for the length of the dispatch; either may have been taken out of the
// scene by an earlier listener of the same step.
namespace engine {

class Node;
class PhysicsBody;
class PhysicsShape;

class PhysicsContact {
public:
    PhysicsContact(PhysicsShape* a, PhysicsShape* b) : a_(a), b_(b) {}
    PhysicsShape* getShapeA() const { return a_; }
    PhysicsShape* getShapeB() const { return b_; }
    PhysicsBody* getBodyA() const;
    PhysicsBody* getBodyB() const;
    Node* getNodeA() const;
    Node* getNodeB() const;

private:
    PhysicsShape* a_;
    PhysicsShape* b_;
};

}  // namespace engine
