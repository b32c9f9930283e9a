// Bytes as a physics board: walls, static lines, dynamic circles and boxes with velocities,
// then a number of frames. Nothing may turn to NaN and no dynamic body may leave the walls.
// Bodies start below the lines and clear of them: one made deep inside a line may be pushed
// out on either side of it, and that is the solver's rule, not a fault.
// Some bytes are taken as raw floats and handed to the factories and setters as they are.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

const Rect kBox(60, 140, 600, 1000);

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    // A value from lo to hi in 256 steps.
    float in(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next()) / 255.0f; }
    float raw() {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | next();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A point at least `margin` inside the walls, in the lower or the upper half.
    Vec2 inside(float margin, bool upper) {
        const float middle = kBox.origin.y + kBox.size.height / 2;
        return Vec2(in(kBox.origin.x + margin, kBox.origin.x + kBox.size.width - margin),
                    upper ? in(middle + margin, kBox.getMaxY() - margin) : in(kBox.origin.y + margin, middle - margin));
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

Node* place(Scene* scene, PhysicsBody* body, const Vec2& position) {
    Node* node = Node::create();
    node->setPosition(position);
    body->attach(node);
    scene->addChild(node);
    return node;
}

// Geometry from raw floats: refused or clamped, never placed (it may be any size).
void tryRawShapes(Bytes& bytes) {
    const float a = bytes.raw(), b = bytes.raw();
    PhysicsBody::createCircle(a, PhysicsMaterial{b, a, b}, Vec2(b, a));
    PhysicsBody::createBox(Size(a, b));
    PhysicsBody::createEdgeBox(Size(b, a), {}, a);
    std::vector<Vec2> points;
    for (int n = bytes.next() % 5; n > 0; --n) points.push_back(Vec2(bytes.raw(), bytes.raw()));
    PhysicsBody::createEdgePolygon(points, {}, b);
    PhysicsBody::createEdgeChain(points, {}, a, Vec2(a, b));
}

void build(Scene* scene, Bytes& bytes) {
    scene->getPhysicsWorld()->setGravity(Vec2(bytes.in(-800, 800), bytes.in(-800, 800)));
    place(scene, PhysicsBody::createEdgeBox(kBox.size), Vec2(kBox.origin.x + kBox.size.width / 2,
                                                             kBox.origin.y + kBox.size.height / 2));
    for (int lines = bytes.next() % 4; lines > 0; --lines) {
        std::vector<Vec2> points;
        for (int n = bytes.next() % 7; n > 0; --n) points.push_back(Vec2(bytes.in(-120, 120), bytes.in(-120, 120)));
        const PhysicsMaterial material{1, bytes.in(0, 1), bytes.in(0, 1)};
        PhysicsBody* body = bytes.next() % 2 ? PhysicsBody::createEdgeChain(points, material, 2)
                                             : PhysicsBody::createEdgePolygon(points, material, 2);
        if (body) place(scene, body, bytes.inside(130, true));
    }
    for (int count = bytes.next() % 16; count > 0 && !bytes.empty(); --count) {
        const PhysicsMaterial material{bytes.in(0.05f, 10), bytes.in(0, 1.2f), bytes.in(0, 1)};
        const float size = bytes.in(2, 30);
        PhysicsBody* body = bytes.next() % 2 ? PhysicsBody::createCircle(size, material)
                                             : PhysicsBody::createBox(Size(size * 2, bytes.in(2, 60)), material);
        const uint8_t flags = bytes.next();
        body->setVelocity(Vec2(bytes.in(-3000, 3000), bytes.in(-3000, 3000)));
        body->setAngularVelocity(bytes.in(-2000, 2000));
        body->setGravityEnable(flags & 1);
        body->setRotationEnable(flags & 2);
        if (flags & 4) body->setMass(bytes.in(0, 500));
        // Raw numbers into setters: ignored or clamped.
        if (flags & 8) {
            body->setVelocity(Vec2(bytes.raw(), bytes.raw()));
            body->setAngularVelocity(bytes.raw());
            body->setMass(bytes.raw());
            body->getShape(0)->setFriction(bytes.raw());
        }
        if (flags & 16) tryRawShapes(bytes);
        place(scene, body, bytes.inside(45, false));
    }
}

void check(const Scene* scene) {
    constexpr float kTolerance = 1.0f;
    for (const PhysicsBody* body : scene->getPhysicsWorld()->getBodies()) {
        const Vec2 p = body->getPosition();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(body->getAngularVelocity())) std::abort();
        if (!body->isDynamic()) continue;
        if (p.x < kBox.origin.x - kTolerance || p.x > kBox.origin.x + kBox.size.width + kTolerance ||
            p.y < kBox.origin.y - kTolerance || p.y > kBox.origin.y + kBox.size.height + kTolerance)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::createWithPhysics();
    director->runWithScene(scene);
    Bytes bytes(data, size);
    build(scene, bytes);
    const int frames = 1 + bytes.next() % 240;
    for (int frame = 0; frame < frames; ++frame) {
        director->stepFrames(1);
        if (frame % 20 == 0) check(scene);
    }
    check(scene);
    director->reset();
    return 0;
}
