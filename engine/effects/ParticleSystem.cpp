/*
 * Builds particle emitters from a cached plist or a ready config, advances them frame by frame and
 * writes their quads into vertices the renderer hands out. Both factories end in initWithConfig,
 * which stores its own clamped copy of the config, so later setters change one system only.
 * Between onEnter and onExit the scheduled update ages, removes and emits particles, and draw
 * turns the survivors into triangles. All randomness comes from one per-system state, so adding or
 * dropping a random11 call in emit changes what a seed produces.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineLog.h"
#include "engine/core/Texture.h"
#include "engine/effects/ParticleConfigCache.h"

namespace engine {

namespace {

// Frame sums and float lives are inexact; a particle this close to dead is dead.
constexpr double kEpsilon = 1e-5;

std::vector<std::string>& missingList() {
    static std::vector<std::string> list;
    return list;
}

// Xors in a byte, then multiplies, so the order of letters counts. The unsigned char keeps bytes
// above 127 from being sign-extended.
uint64_t hashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Color4F varied(const Color4F& base, const Color4F& variance, float r, float g, float b, float a) {
    return {clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g), clamp01(base.b + variance.b * b),
            clamp01(base.a + variance.a * a)};
}

uint8_t toByte(float unit, uint8_t scale) {
    return static_cast<uint8_t>(std::lround(clamp01(unit) * static_cast<float>(scale)));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createRefWith<ParticleSystem>(&ParticleSystem::initWithFile, plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return createRefWith<ParticleSystem>(&ParticleSystem::initWithConfig, config);
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    // A copy: the cache's entry lives only until the cache next forgets.
    const ParticleConfigCache::Plist plist = ParticleConfigCache::plist(plistFile);
    if (!plist.config) {
        if (!plistFile.empty()) logAssetFailure(kAssetParticle, plistFile, "missing or unreadable");
        if (std::find(missingList().begin(), missingList().end(), plistFile) == missingList().end())
            missingList().push_back(plistFile);
        ParticleConfig nothing;
        nothing.duration = 0;
        if (!initWithConfig(nothing)) return false;
        // These overrides must follow initWithConfig, which sets both flags to true.
        loaded_ = false;
        active_ = false;
        setRandomSeed(hashName(plistFile));
        return true;
    }
    if (!initWithConfig(*plist.config)) return false;
    // Has to come after initWithConfig, which plants its own fixed seed. Systems made from the
    // same file name therefore start from the same seed until reseeded.
    setRandomSeed(hashName(plistFile));
    if (!plist.textureWritten.empty()) {
        Texture2D* texture = nullptr;
        if (!plist.textureBeside.empty()) texture = TextureCache::instance().addImage(plist.textureBeside);
        if (!texture) texture = TextureCache::instance().addImage(plist.textureWritten);
        texture_ = texture;
    }
    return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    if (!Node::init()) return false;
    config_ = config;
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticles);
    blend_ = config_.additive ? BlendMode::Additive : BlendMode::Alpha;
    particles_.reserve(static_cast<size_t>(std::min(config_.maxParticles, 256)));
    active_ = true;
    loaded_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    setRandomSeed(0x5eed);
    return true;
}

const std::vector<std::string>& ParticleSystem::missingFiles() { return missingList(); }

void ParticleSystem::clearMissingFiles() { missingList().clear(); }

void ParticleSystem::setRandomSeed(uint64_t seed) {
    // splitmix64 turns any seed, zero included, into a usable xorshift state.
    uint64_t z = seed + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    // A zero state would stay zero for ever under xorshift, so the low bit is forced on.
    random_ = (z ^ (z >> 31)) | 1;
}

// Steps the state, then takes the top 24 bits of a scrambled product, which a float holds exactly.
// Dividing by 2^23 gives 0 up to just under 2, so the result reaches -1 but not 1: bits 12582912
// give 1.5 - 1 = 0.5.
float ParticleSystem::random11() {
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    uint64_t bits = (random_ * 0x2545f4914f6cdd1dull) >> 40;  // 24 bits
    return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleSystem::setDuration(float seconds) {
    if (!std::isfinite(seconds)) return;
    config_.duration = seconds < 0 ? -1 : std::min(seconds, ParticleConfig::kMaxSeconds);
}

// The generator is not reseeded, so a restarted run continues the random sequence instead of
// repeating it.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::setTotalParticles(int count) {
    config_.maxParticles = std::clamp(count, 0, ParticleConfig::kMaxParticles);
    // Cuts from the back, where emit appends, so the youngest particles go first.
    if (particles_.size() > static_cast<size_t>(config_.maxParticles))
        particles_.resize(static_cast<size_t>(config_.maxParticles));
}

void ParticleSystem::setEmissionRate(float perSecond) {
    if (std::isfinite(perSecond) && perSecond >= 0) config_.emissionRate = perSecond;
}

void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * random11());
    p.pos = Vec2(c.sourcePositionVariance.x * random11(), c.sourcePositionVariance.y * random11());
    if (c.positionType == PositionType::Free) p.origin = getNodeToWorldTransform().apply(Vec2());
    else if (c.positionType == PositionType::Relative) p.origin = getNodeToParentTransform().apply(Vec2());
    // Drawn into variables first because C++ leaves the evaluation order of function arguments
    // open; this way red always gets the first of the four values.
    float r1 = random11(), r2 = random11(), r3 = random11(), r4 = random11();
    Color4F start = varied(c.startColor, c.startColorVariance, r1, r2, r3, r4);
    r1 = random11(), r2 = random11(), r3 = random11(), r4 = random11();
    Color4F end = varied(c.finishColor, c.finishColorVariance, r1, r2, r3, r4);
    float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    // A negative finishSize keeps the start size for life and skips one random draw.
    float endSize = c.finishSize < 0 ? startSize : std::max(0.0f, c.finishSize + c.finishSizeVariance * random11());
    float startSpin = c.startSpin + c.startSpinVariance * random11();
    float endSpin = c.finishSpin + c.finishSpinVariance * random11();
    float angle = degreesToRadians(c.angle + c.angleVariance * random11());
    float speed = c.speed + c.speedVariance * random11();
    p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVariance * random11();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random11();
    // Turns total change into change per second: size 10 to 4 over 2 s gives 0.5 and a deltaSize
    // of -3. A zero life would divide by zero, so it gets no change at all.
    float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.color = start;
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};
    p.size = startSize;
    p.deltaSize = (endSize - startSize) * perSecond;
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * perSecond;
    particles_.push_back(p);
}

// pos is measured from the birth origin, so positive radialAccel pushes outwards and positive
// tangentialAccel a quarter turn counter-clockwise from that. Velocity is updated before position,
// so this frame's acceleration already counts in the move.
void ParticleSystem::age(Particle& p, float dt) const {
    Vec2 radial = p.pos.normalized();
    Vec2 tangential(-radial.y, radial.x);
    Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    p.dir += acceleration * dt;
    p.pos += p.dir * dt;
    p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
               clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (!(dt > 0)) return;
    for (Particle& p : particles_) p.timeToLive -= dt;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.timeToLive <= kEpsilon; }),
                     particles_.end());
    for (Particle& p : particles_) age(p, dt);

    if (active_) {
        const size_t max = static_cast<size_t>(config_.maxParticles);
        // A system that is already full banks no time, so the wait does not build up into a burst.
        if (config_.emissionRate > 0 && particles_.size() < max) {
            const double every = 1.0 / config_.emissionRate;
            emitCounter_ += dt;
            // At 50 per second every is 0.02: a 0.05 s step emits two and carries 0.01, and the
            // next such step reaches 0.06 and emits three. The tolerance keeps rounding from
            // delaying a birth.
            while (particles_.size() < max && emitCounter_ + kEpsilon * every >= every) {
                emit();
                emitCounter_ -= every;
            }
        }
        elapsed_ += dt;
        // Checked after emission, so even a duration of 0 can emit in its first frame.
        if (config_.duration >= 0 && elapsed_ + kEpsilon >= config_.duration) stopSystem();
    }

    // Must stay last: nothing below may rely on the node still having a parent.
    if (autoRemove_ && isFinished() && parent_) removeFromParent();  // the scheduler holds us
}

// Uses the same mapping as draw, which builds the transform once per call rather than per
// particle; change both together.
Vec2 ParticleSystem::particlePosition(const Particle& p) const {
    switch (config_.positionType) {
        case PositionType::Free: return getWorldToNodeTransform().apply(p.origin) + p.pos;
        case PositionType::Relative: return getParentToNodeTransform().apply(p.origin) + p.pos;
        case PositionType::Grouped: break;
    }
    return p.pos;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (particles_.empty()) return;
    AffineTransform toNode;  // birth origins into this node's space
    if (config_.positionType == PositionType::Free) toNode = getWorldToNodeTransform();
    else if (config_.positionType == PositionType::Relative) toNode = getParentToNodeTransform();
    // Six vertices per particle are requested, and the loop must write exactly that many through
    // out.
    Vertex* out = renderer.addTriangles(texture_.get(), particles_.size() * 6, blend_);
    for (const Particle& p : particles_) {
        Vec2 centre = p.pos;
        if (config_.positionType != PositionType::Grouped) centre += toNode.apply(p.origin);
        float half = p.size / 2;
        float turn = degreesToRadians(p.rotation);  // clockwise
        float cs = std::cos(turn), sn = std::sin(turn);
        // Turns the offset clockwise with y up, in node space, before world applies: at 90 degrees
        // the offset (1, 0) becomes (0, -1).
        auto corner = [&](float x, float y) { return world.apply(centre + Vec2(x * cs + y * sn, -x * sn + y * cs)); };
        Color4B c(toByte(p.color.r, color.r), toByte(p.color.g, color.g), toByte(p.color.b, color.b),
                  toByte(p.color.a, opacity));
        Vertex bl{corner(-half, -half), c, {0, 1}};
        Vertex br{corner(half, -half), c, {1, 1}};
        Vertex tl{corner(-half, half), c, {0, 0}};
        Vertex tr{corner(half, half), c, {1, 0}};
        for (const Vertex& v : {bl, br, tl, tl, br, tr}) *out++ = v;
    }
}

}  // namespace engine
