/*
 * Generates, shapes and finishes mono sample buffers. Signals come from sweep or from Noise
 * values, are changed in place by envelopes and filters, are layered with mixInto, and end with a
 * loop or edge step and a level step. Filter memory is local to a call and starts at zero, so a
 * signal has to be filtered whole and not in pieces; Noise is the one object that carries state
 * from call to call.
 */
#include "tools/sound/Dsp.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

float Noise::next() {
    // xorshift32: enough for noise and reproducible everywhere.
    state_ ^= state_ << 13;
    // The three shifts keep a nonzero state nonzero; a zero state would stay zero for good, which
    // is why the constructor replaces a zero seed.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits fit a float exactly. Divided by 2^23 they span 0 to just under 2, so the
    // result runs from -1 to just under 1.
    return static_cast<float>(state_ & 0xFFFFFFu) / static_cast<float>(0x800000) - 1.0f;
}

uint32_t seedOf(const char* text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (const char* p = text; p && *p; ++p) h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
    return h ? h : 1u;
}

float Envelope::level(float t, float length) const {
    if (t <= 0.0f || t >= length) return 0.0f;
    // Edges shorter than these are heard as a click, whatever the recipe asked.
    constexpr float kShortestAttack = 0.001f;
    constexpr float kShortestRelease = 0.005f;
    const float a = std::max(attack, kShortestAttack);
    // Capped at the length, so a sound shorter than its release fades across all of it.
    const float r = std::min(std::max(release, kShortestRelease), length);
    float v = 0.0f;
    if (t < a) v = t / a;
    else if (t < a + decay) v = 1.0f - (1.0f - sustain) * (t - a) / std::max(decay, 1e-4f);
    else v = sustain;
    // The release scales whatever level the earlier stages reached, so it may overlap them without
    // a jump. With the default fields and a length of 0.2 s, t = 0.15 gives the sustain 0.6 times
    // 0.05 / 0.1, which is 0.3.
    const float untilEnd = length - t;
    if (untilEnd < r) v *= untilEnd / r;
    return std::clamp(v, 0.0f, 1.0f);
}

float waveAt(Wave wave, float phase) {
    // floor wraps negative phases upwards as well: -0.25 becomes 0.75.
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::kSine: return std::sin(kTwoPi * p);
        case Wave::kTriangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Wave::kSquare: return p < 0.5f ? 1.0f : -1.0f;
        case Wave::kSaw: return 2.0f * p - 1.0f;
    }
    return 0.0f;
}

Signal sweep(Wave wave, float from, float to, int samples, int rate) {
    Signal s(static_cast<size_t>(std::max(samples, 0)));
    if (s.empty() || rate <= 0) return s;
    const float f0 = std::max(from, 1.0f);
    const float ratio = std::max(to, 1.0f) / f0;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(s.size());
        s[i] = waveAt(wave, static_cast<float>(phase));
        // Phase is summed from the momentary frequency, so the wave stays continuous while the
        // pitch moves. The glide is even in pitch: from 400 to 1600 Hz it passes 800 Hz halfway.
        phase += f0 * std::pow(ratio, along) / rate;
    }
    return s;
}

void applyEnvelope(Signal& s, const Envelope& e, int rate) {
    const float length = static_cast<float>(s.size()) / static_cast<float>(rate);
    for (size_t i = 0; i < s.size(); ++i) s[i] *= e.level(static_cast<float>(i) / static_cast<float>(rate), length);
}

void lowPass(Signal& s, float cutoff, int rate) {
    // The share of the gap to the input that the output closes per sample; 1000 Hz at a rate of
    // 48000 gives about 0.12.
    const float k = 1.0f - std::exp(-kTwoPi * std::max(cutoff, 1.0f) / static_cast<float>(rate));
    float y = 0.0f;
    for (float& x : s) x = y += k * (x - y);
}

void highPass(Signal& s, float cutoff, int rate) {
    const float k = 1.0f - std::exp(-kTwoPi * std::max(cutoff, 1.0f) / static_cast<float>(rate));
    float low = 0.0f;
    for (float& x : s) {
        low += k * (x - low);
        x -= low;
    }
}

void bandPassSweep(Signal& s, float from, float to, float q, int rate) {
    const float damping = 1.0f / std::max(q, 0.5f);
    const float nyquistSafe = static_cast<float>(rate) / 6.0f;  // the simple form is stable below this
    const float ratio = std::max(to, 1.0f) / std::max(from, 1.0f);
    float low = 0.0f, band = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(s.size());
        const float cutoff = std::min(std::max(from, 1.0f) * std::pow(ratio, along), nyquistSafe);
        // At the cutoff limit of a sixth of the rate this is 2 * sin(30 degrees), so f stays at or
        // below about 1.
        const float f = 2.0f * std::sin(3.1415927f * cutoff / static_cast<float>(rate));
        const float high = s[i] - low - damping * band;
        band += f * high;
        low += f * band;
        s[i] = band;
    }
}

void echo(Signal& s, float delay, float feedback, int rate) {
    const size_t d = static_cast<size_t>(std::max(delay, 0.0f) * static_cast<float>(rate));
    if (d == 0 || feedback <= 0.0f) return;
    // Going forwards in place, s[i - d] already holds its own echoes, so repeats build up: a
    // feedback of 0.5 gives 0.5, then 0.25, then 0.125.
    for (size_t i = d; i < s.size(); ++i) s[i] += feedback * s[i - d];
}

// `part` must not be the same signal as `into`, because the resize would change it while it is
// being read. A start past the end leaves silence in between.
void mixInto(Signal& into, const Signal& part, int at, float gain) {
    if (at < 0) return;
    const size_t start = static_cast<size_t>(at);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void normalise(Signal& s, float peak) {
    float loudest = 0.0f;
    for (float x : s) loudest = std::max(loudest, std::fabs(x));
    if (loudest < 1e-9f) return;
    const float k = peak / loudest;
    for (float& x : s) x *= k;
}

void fadeEdges(Signal& s, int samples) {
    // Half the signal at most, so the two fades cannot overlap.
    const size_t n = std::min(static_cast<size_t>(std::max(samples, 0)), s.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

void makeLoop(Signal& s, int overlap) {
    const size_t n = static_cast<size_t>(std::max(overlap, 0));
    // Head and tail must be separate stretches; a signal too short for that is left as it is.
    if (n == 0 || s.size() <= 2 * n) return;
    const size_t tail = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        // At i = 0 the result is s[tail], the sample that followed the new last one, so the jump
        // back to the start continues the wave. By the end of the overlap the head has taken over.
        s[i] = s[i] * k + s[tail + i] * (1.0f - k);
    }
    s.resize(tail);
}

}  // namespace sound
