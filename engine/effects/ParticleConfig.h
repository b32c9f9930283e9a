#pragma once
// The emitter settings of a particle system, read from the usual particle ".plist" keys
// (the subset is listed in docs/particles.md). Plists are outside bytes: values that are not
// finite numbers keep their defaults and every value is clamped to a sane range.
#include <string>

#include "engine/core/Math.h"
#include "engine/services/PropertyList.h"

namespace engine {

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    static constexpr int kMaxParticles = 5000;
    static constexpr float kMaxSeconds = 3600;

    // Where particles live once emitted: left where they were born (Free), moving with the
    // emitter's parent (Relative), or moving with the emitter itself (Grouped).
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    float duration = -1;        // seconds of emission; -1 emits for ever
    int maxParticles = 0;
    float emissionRate = 0;     // particles per second
    float life = 0, lifeVariance = 0;
    float angle = 0, angleVariance = 0;   // degrees, counter-clockwise from +x
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    Vec2 sourcePositionVariance;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // -1 keeps the start size
    float startSpin = 0, startSpinVariance = 0;     // degrees, clockwise
    float finishSpin = 0, finishSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    bool additive = false;
    PositionType positionType = PositionType::Free;
    std::string textureFile;  // as written in the plist

    // Fills `out` from a plist dictionary; missing keys keep the defaults above. The emission
    // rate, when the plist has none, is what keeps maxParticles alive: maxParticles / life.
    static void fromDictionary(const PropertyList::ValueMap& dict, ParticleConfig& out);
};

}  // namespace engine
