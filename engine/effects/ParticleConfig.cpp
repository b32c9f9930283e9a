/*
 * Translates a particle dictionary into a ParticleConfig. A small reader looks up each key,
 * rejects values that are not finite and clamps the rest before writing them to the output field.
 * fromDictionary then settles the values that need more than a clamp: negative sentinels, whole
 * numbers, the blend flag, the position type and an emission rate derived from fields read
 * earlier.
 */
#include "engine/effects/ParticleConfig.h"

#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

// Keeps a reference to the dictionary, not a copy, so the map must outlive the reader.
class Reader {
public:
    explicit Reader(const PropertyList::ValueMap& dict) : dict_(dict) {}

    // The value of the first key present that is a finite number, clamped to lo..hi.
    void number(std::initializer_list<const char*> keys, float lo, float hi, float& out) const {
        for (const char* key : keys) {
            auto it = dict_.find(key);
            if (it == dict_.end()) continue;
            double v = it->second.asReal(NAN);
            // Leaves `out` untouched. The first key present decides, so a bad value under it does
            // not fall through to the next spelling.
            if (!std::isfinite(v)) return;
            out = static_cast<float>(v < lo ? lo : (v > hi ? hi : v));
            return;
        }
    }
    void number(const char* key, float lo, float hi, float& out) const { number({key}, lo, hi, out); }
    // Each channel is its own key, such as "startColorRed", so a missing one keeps its value while
    // the others change.
    void color(const char* prefix, Color4F& out) const {
        const std::string p(prefix);
        number((p + "Red").c_str(), 0, 1, out.r);
        number((p + "Green").c_str(), 0, 1, out.g);
        number((p + "Blue").c_str(), 0, 1, out.b);
        number((p + "Alpha").c_str(), 0, 1, out.a);
    }
    bool has(const char* key) const { return dict_.count(key) != 0; }
    std::string text(const char* key) const {
        auto it = dict_.find(key);
        return it == dict_.end() ? std::string() : it->second.asString();
    }

private:
    const PropertyList::ValueMap& dict_;
};

constexpr float kBig = 1e6f;  // positions, speeds and accelerations beyond this are nonsense

}  // namespace

// Most fields keep what `out` already holds when their key is absent, so pass a fresh config to
// get the defaults.
void ParticleConfig::fromDictionary(const PropertyList::ValueMap& dict, ParticleConfig& out) {
    Reader r(dict);
    r.number("duration", -1, kMaxSeconds, out.duration);
    // The clamp still lets fractions such as -0.5 through; any negative value becomes the one
    // marker, -1.
    if (out.duration < 0) out.duration = -1;
    // Goes through a float because number() writes floats; counts up to kMaxParticles are exact
    // there, and the cast back drops fractions, 12.7 becoming 12.
    float max = static_cast<float>(out.maxParticles);
    r.number("maxParticles", 0, kMaxParticles, max);
    out.maxParticles = static_cast<int>(max);
    r.number("particleLifespan", 0, kMaxSeconds, out.life);
    r.number("particleLifespanVariance", 0, kMaxSeconds, out.lifeVariance);
    r.number("angle", -kBig, kBig, out.angle);
    r.number("angleVariance", -kBig, kBig, out.angleVariance);
    r.number("speed", -kBig, kBig, out.speed);
    r.number("speedVariance", -kBig, kBig, out.speedVariance);
    r.number("gravityx", -kBig, kBig, out.gravity.x);
    r.number("gravityy", -kBig, kBig, out.gravity.y);
    r.number("radialAcceleration", -kBig, kBig, out.radialAccel);
    r.number("radialAccelVariance", -kBig, kBig, out.radialAccelVariance);
    r.number("tangentialAcceleration", -kBig, kBig, out.tangentialAccel);
    r.number("tangentialAccelVariance", -kBig, kBig, out.tangentialAccelVariance);
    r.number("sourcePositionVariancex", -kBig, kBig, out.sourcePositionVariance.x);
    r.number("sourcePositionVariancey", -kBig, kBig, out.sourcePositionVariance.y);
    r.number("startParticleSize", 0, kBig, out.startSize);
    r.number("startParticleSizeVariance", 0, kBig, out.startSizeVariance);
    r.number("finishParticleSize", -1, kBig, out.finishSize);
    // Folds negative sizes into the -1 that keeps the start size.
    if (out.finishSize < 0) out.finishSize = -1;
    // Both spellings of this key are common in the files tools write.
    r.number({"finishParticleSizeVariance", "FinishParticleSizeVariance"}, 0, kBig, out.finishSizeVariance);
    r.number("rotationStart", -kBig, kBig, out.startSpin);
    r.number("rotationStartVariance", -kBig, kBig, out.startSpinVariance);
    r.number("rotationEnd", -kBig, kBig, out.finishSpin);
    r.number("rotationEndVariance", -kBig, kBig, out.finishSpinVariance);
    r.color("startColor", out.startColor);
    r.color("startColorVariance", out.startColorVariance);
    r.color("finishColor", out.finishColor);
    r.color("finishColorVariance", out.finishColorVariance);
    // The starting value makes a missing or unusable key mean not additive.
    float destination = 771;  // one minus source alpha
    r.number("blendFuncDestination", 0, 1e5f, destination);
    out.additive = destination == 1;  // the factor "one"
    float position = 0;
    r.number("positionType", 0, 2, position);
    // The clamp to 0..2 keeps the cast within the enumerators; a fraction is cut, so 1.9 gives
    // Relative.
    out.positionType = static_cast<PositionType>(static_cast<int>(position));
    out.textureFile = r.text("textureFileName");
    // Cleared first so that an unusable value ends in the derived rate, not in one left over in
    // `out`.
    out.emissionRate = 0;
    r.number("emissionRate", 0, kBig, out.emissionRate);
    // Needs maxParticles and life already read. 300 particles living 2 s give 150 per second; a
    // life of zero gives a rate of 0 and avoids the division.
    if (!r.has("emissionRate") || out.emissionRate <= 0)
        out.emissionRate = out.life > 0 ? static_cast<float>(out.maxParticles) / out.life : 0;
}

}  // namespace engine
