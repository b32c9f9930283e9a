/*
 * Evaluates keyframe tracks and looks up eases and ranges by name. Track::sample() picks the key
 * at or before a frame, turns the distance towards the next key into progress from 0 to 1, bends
 * it with applyEase() and interpolates between the two keys.
 */
#include "engine/layout/TimelineData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct EaseName {
    const char* name;
    Ease ease;
};
constexpr EaseName kEaseNames[] = {
    {"linear", Ease::Linear},     {"hold", Ease::Hold},           {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut},   {"sineInOut", Ease::SineInOut}, {"quadIn", Ease::QuadIn},
    {"quadOut", Ease::QuadOut},   {"quadInOut", Ease::QuadInOut}, {"cubicIn", Ease::CubicIn},
    {"cubicOut", Ease::CubicOut}, {"cubicInOut", Ease::CubicInOut}, {"backOut", Ease::BackOut},
};
}  // namespace

bool easeFromName(const std::string& name, Ease& out) {
    for (const EaseName& e : kEaseNames) {
        if (name == e.name) {
            out = e.ease;
            return true;
        }
    }
    return false;
}

float applyEase(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Hold: return 0;
        case Ease::SineIn: return 1 - std::cos(t * 1.57079632679f);
        case Ease::SineOut: return std::sin(t * 1.57079632679f);
        case Ease::SineInOut: return 0.5f * (1 - std::cos(t * 3.14159265359f));
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: { float u = 1 - t; return 1 - u * u * u; }
        case Ease::CubicInOut: { float u = 1 - t; return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u; }
        case Ease::BackOut: {
            // Overshoots by about a tenth before settling, the usual "pop" of an opening panel.
            const float s = 1.70158f;
            // Here u runs from -1 to 0: t = 0 gives 1 * (-2.70158 + 1.70158) + 1 = 0, and t = 1
            // gives exactly 1.
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

TrackValue Track::sample(int frame) const {
    TrackValue out;
    // A frame that has a key belongs to that key: with keys at 0 and 20, frame 20 starts from key
    // 20, not key 0.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](int f, const Keyframe& k) { return f < k.frame; });
    const Keyframe* from;
    const Keyframe* to = nullptr;
    if (after == keys.begin()) {
        from = &keys.front();
    } else {
        from = &*(after - 1);
        if (after != keys.end()) to = &*after;
    }
    // Points into the track's own key, so it is valid only while the track's keys stay in place.
    out.frameName = &from->frameName;
    bool steps = property == TrackProperty::Visible || property == TrackProperty::Frame;
    if (!to || steps || frame <= from->frame) {
        std::copy(std::begin(from->v), std::end(from->v), out.v);
        return out;
    }
    // The divisor is at least 1, because keys are sorted with one per frame. Between keys at 10
    // and 20, frame 15 gives 0.5; QuadIn makes that 0.25, so a value going from 0 to 100 reads 25.
    float t = static_cast<float>(frame - from->frame) / static_cast<float>(to->frame - from->frame);
    float e = applyEase(from->ease, t);
    for (int i = 0; i < 3; ++i) out.v[i] = from->v[i] + (to->v[i] - from->v[i]) * e;
    return out;
}

const NamedAnimation* TimelineData::findAnimation(const std::string& name) const {
    for (const NamedAnimation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
