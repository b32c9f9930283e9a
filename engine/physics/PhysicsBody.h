#pragma once
// A body rides on a node (as the node's component) and is in its scene's physics world while
// the node runs in a scene that has one: it joins when the node enters, leaves the moment the
// node exits or dies, and may join again later. Settings made while it is out are kept and
// applied when it joins.
//
// Units: positions in scene pixels (world space), velocity in pixels/s, angular velocity in
// degrees/s clockwise-positive (the sense of Node::setRotation), mass in the solver's
// kilograms (the material's density is per square metre; PhysicsUnits.h gives the scale).
//
// Bad geometry (a non-finite number, a radius or size not above 0, fewer points than the
// kind needs, or points that make no edge of at least half a pixel) makes no body: the
// factories return null. Finite but extreme numbers are clamped (coordinates to +-100000
// pixels, shapes to at least half a pixel across).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NodeComponent.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsShape.h"

class b2Body;

namespace engine {

class Node;
class PhysicsWorld;

class PhysicsBody : public NodeComponent {
public:
    // Static and kinematic bodies follow their node (the node moves them); a dynamic body is
    // moved by the world and moves its node.
    enum class Type { Static, Dynamic, Kinematic };
    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;

    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = {}, float border = 1,
                                      const Vec2& offset = {});
    // Closed: the last point joins the first. At least 3 points.
    static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                          float border = 1);
    // Open: at least 2 points.
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = 1, const Vec2& offset = {});
    ~PhysicsBody() override;

    // Puts the body on the node (taking it off any node it was on); the node keeps it alive.
    void attach(Node* node);
    Node* getNode() const { return getOwner(); }
    // The world the body is in now (null while out).
    PhysicsWorld* getWorld() const { return world_; }

    const std::vector<std::unique_ptr<PhysicsShape>>& getShapes() const { return shapes_; }
    PhysicsShape* getShape(size_t index) const { return index < shapes_.size() ? shapes_[index].get() : nullptr; }

    Type getType() const { return type_; }
    void setType(Type type);
    bool isDynamic() const { return type_ == Type::Dynamic; }
    void setDynamic(bool dynamic) { setType(dynamic ? Type::Dynamic : Type::Static); }
    bool isGravityEnabled() const { return gravityEnabled_; }
    void setGravityEnable(bool enabled);
    bool isRotationEnabled() const { return rotationEnabled_; }
    void setRotationEnable(bool enabled);
    // A mass above 0 replaces the one the densities give (the spread of mass is kept);
    // anything else goes back to the densities. Masses are kept within 0.001..100000.
    void setMass(float mass);
    float getMass() const;

    Vec2 getVelocity() const;
    void setVelocity(const Vec2& pixelsPerSecond);
    float getAngularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // The body's origin in world space: the node's position point.
    Vec2 getPosition() const;
    // Moves the node (through its parent's space) and the body with it.
    void setPosition(const Vec2& world);

    // Two bodies collide when each one's category meets the other's collision mask; a contact
    // begin is reported when either one's category meets the other's contact-test mask.
    uint32_t getCategoryBitmask() const { return category_; }
    void setCategoryBitmask(uint32_t bits) { category_ = bits; refilter(); }
    uint32_t getCollisionBitmask() const { return collision_; }
    void setCollisionBitmask(uint32_t bits) { collision_ = bits; refilter(); }
    uint32_t getContactTestBitmask() const { return contactTest_; }
    void setContactTestBitmask(uint32_t bits) { contactTest_ = bits; }

protected:
    void onOwnerEnter() override;
    void onOwnerExit() override;

private:
    friend class PhysicsWorld;
    PhysicsBody() = default;
    static PhysicsBody* withShape(PhysicsShape* shape);
    // Called by the world.
    void enterWorld(PhysicsWorld& world, b2Body& body, float scale);
    void leaveWorld();
    void applyMass();
    void refilter();
    b2Body* solverBody() const { return body_; }
    int solverType() const;

    std::vector<std::unique_ptr<PhysicsShape>> shapes_;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Type type_ = Type::Dynamic;
    bool gravityEnabled_ = true;
    bool rotationEnabled_ = true;
    float mass_ = 0;  // 0: from the densities
    // Kept while out of the world.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    uint32_t category_ = kAllBits;
    uint32_t collision_ = kAllBits;
    uint32_t contactTest_ = 0;
    // Where the world last put the node (its own position and rotation): a node found
    // elsewhere was moved by someone else, and a dynamic body jumps after it.
    Vec2 placedPosition_;
    float placedRotation_ = 0;
};

}  // namespace engine
