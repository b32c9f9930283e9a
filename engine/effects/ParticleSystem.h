#pragma once
// A point emitter driven by a particle ".plist" (ParticleConfig). Each frame, in this order:
// living particles age and move (a particle ages from the frame after its birth), dead ones
// go, then the emitter adds what its rate allows, then it stops once its duration has run.
// So a system of duration D whose particles live L seconds has its last particle die, and is
// finished, in the frame that ends D + L seconds after it started.
//
// Randomness comes from the system's own seeded generator, never from C rand: that sequence
// belongs to the game, and a run must look the same every time.
//
// A missing or unreadable plist gives a system that emits nothing and is finished at once
// (with auto-remove it leaves its parent in its first frame); the file is noted in
// missingFiles().
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/effects/ParticleConfig.h"

namespace engine {

struct Particle {
    Vec2 pos;      // node space, relative to where it was born (see the position type)
    Vec2 origin;   // the emitter's origin at birth: world space (Free) or parent space (Relative)
    Vec2 dir;      // velocity, points per second
    float radialAccel = 0, tangentialAccel = 0;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
};

class ParticleSystem : public Node {
public:
    using PositionType = ParticleConfig::PositionType;

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config);
    const char* typeName() const override { return "ParticleSystem"; }

    // Seconds of emission from the last (re)start; -1 (or any negative) emits for ever.
    void setDuration(float seconds);
    float getDuration() const { return config_.duration; }
    // Starts emitting again from the beginning; particles still alive are dropped.
    void resetSystem();
    // Stops emitting; living particles play out.
    void stopSystem();
    bool isActive() const { return active_; }
    // Emission over and every particle gone.
    bool isFinished() const { return !active_ && particles_.empty(); }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    int getTotalParticles() const { return config_.maxParticles; }
    void setTotalParticles(int count);
    float getEmissionRate() const { return config_.emissionRate; }
    void setEmissionRate(float perSecond);
    PositionType getPositionType() const { return config_.positionType; }
    void setPositionType(PositionType type) { config_.positionType = type; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    // Null when the plist names no texture or it is missing: particles draw as plain squares.
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }

    // Restarts the generator; systems seeded alike emit alike.
    void setRandomSeed(uint64_t seed);
    const ParticleConfig& getConfig() const { return config_; }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Where a particle is drawn now, in this node's space.
    Vec2 particlePosition(const Particle& p) const;
    const std::string& getFile() const { return file_; }
    bool isLoaded() const { return loaded_; }
    // Plists asked for (since the last clear) that were missing or unreadable, each once.
    static const std::vector<std::string>& missingFiles();
    static void clearMissingFiles();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    float random11();  // uniform in [-1, 1]
    void emit();
    void age(Particle& p, float dt) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    RefPtr<Texture2D> texture_;
    BlendMode blend_ = BlendMode::Alpha;
    std::string file_;
    uint64_t random_ = 0;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    bool active_ = false;
    bool autoRemove_ = false;
    bool loaded_ = false;
};

}  // namespace engine
