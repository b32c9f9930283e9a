#pragma once
// What a shape is made of. Density (mass per square metre, see PhysicsUnits.h) gives a dynamic
// body its mass unless the body's mass is set; restitution 0 is a dead stop, 1 a perfect
// bounce (above 1 adds energy); friction 0 is ice.
namespace engine {

struct PhysicsMaterial {
    float density = 1.0f;
    float restitution = 0.0f;
    float friction = 0.5f;
};

}  // namespace engine
