// The physics half of Scene: the scene owns its world, and the world lives here so that the
// core never depends on the physics floor.
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
const char* const kStepKey = "engine.physics.step";
}

Scene* Scene::createWithPhysics() { return createRefWith(&Scene::initWithPhysics); }

bool Scene::initWithPhysics() {
    if (!init()) return false;
    PhysicsWorld* world = PhysicsWorld::create(this);
    if (!world) return false;
    physicsWorld_ = world;
    // A timer of the scene: it runs while the scene runs and goes with the scene's cleanup.
    schedule([world](float dt) { world->update(dt); }, 0.0f, kStepKey);
    return true;
}

PhysicsWorld* Scene::getPhysicsWorld() const { return static_cast<PhysicsWorld*>(physicsWorld_.get()); }

}  // namespace engine
