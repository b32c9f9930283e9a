/*
 * Bends the progress of a wrapped interval action. ActionEase sends its own progress through
 * easeValue and hands the result to the inner action, which does the visible work. Start and stop
 * are passed on, so the inner action runs on the same target for the same span.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kBack = 1.70158;             // about 10 % overshoot
constexpr double kBackInOut = kBack * 1.525;  // the same overshoot on each half

// Negative while t is below s / (s + 1), about 0.63 for kBack: t = 0.4 gives 0.16 * (1.081 -
// 1.702), about -0.1.
double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }
// Equals 1 - backIn(1 - t, s), so it rises above 1 before settling there.
double backOut(double t, double s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
}  // namespace

float easeValue(EaseKind kind, float tf) {
    // The ends are exact whatever the rounding of the curve: an eased motion lands on its end.
    if (tf == 0.0f) return 0.0f;
    if (tf == 1.0f) return 1.0f;
    const double t = tf;
    double v = t;
    switch (kind) {
        case EaseKind::SineIn: v = 1 - std::cos(t * kHalfPi); break;
        case EaseKind::SineOut: v = std::sin(t * kHalfPi); break;
        case EaseKind::SineInOut: v = 0.5 * (1 - std::cos(t * 2 * kHalfPi)); break;
        case EaseKind::CubicIn: v = t * t * t; break;
        case EaseKind::CubicOut: v = (t - 1) * (t - 1) * (t - 1) + 1; break;
        case EaseKind::CubicInOut: v = t < 0.5 ? 4 * t * t * t : 4 * (t - 1) * (t - 1) * (t - 1) + 1; break;
        case EaseKind::BackIn: v = backIn(t, kBack); break;
        case EaseKind::BackOut: v = backOut(t, kBack); break;
        case EaseKind::BackInOut:
            // Each half is a whole curve at double speed and half height; both give 0.5 at t =
            // 0.5, so they join without a jump.
            v = t < 0.5 ? 0.5 * backIn(2 * t, kBackInOut) : 0.5 * backOut(2 * t - 1, kBackInOut) + 0.5;
            break;
    }
    return static_cast<float>(v);
}

// Played backwards, a curve f becomes 1 - f(1 - t). That swaps in and out, while the in-out curves
// are symmetric and stay themselves.
EaseKind reversedEase(EaseKind kind) {
    switch (kind) {
        case EaseKind::SineIn: return EaseKind::SineOut;
        case EaseKind::SineOut: return EaseKind::SineIn;
        case EaseKind::CubicIn: return EaseKind::CubicOut;
        case EaseKind::CubicOut: return EaseKind::CubicIn;
        case EaseKind::BackIn: return EaseKind::BackOut;
        case EaseKind::BackOut: return EaseKind::BackIn;
        case EaseKind::SineInOut:
        case EaseKind::CubicInOut:
        case EaseKind::BackInOut: return kind;
    }
    return kind;
}

bool ActionEase::init(EaseKind kind, ActionInterval* inner) {
    if (!inner) return false;
    kind_ = kind;
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

ActionEase* ActionEase::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(kind_, copy) : nullptr;
}

ActionEase* ActionEase::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(reversedEase(kind_), r) : nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Not clamped: back curves pass values below 0 or above 1, which the inner update must accept.
void ActionEase::update(float t) { inner_->update(easeValue(kind_, t)); }

}  // namespace engine
