/*
 * Blends a node's opacity or color from the value it has at start towards an end value.
 * startWithTarget records the start, and update computes each channel afresh from start, end and
 * progress through channelAt, so rounding does not build up from frame to frame.
 */
#include "engine/actions/ActionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
int clampChannel(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Channel value at progress t; exact at the ends, rounded between.
uint8_t channelAt(int from, int to, float t) {
    // The end may lie outside 0..255 when TintBy passes a sum, so it is clamped here too.
    if (t == 1.0f) return static_cast<uint8_t>(clampChannel(to));
    double v = from + (to - from) * static_cast<double>(t);
    // Written as a negated test so that NaN, which fails every comparison, ends here and does not
    // reach lround.
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}
}  // namespace

bool FadeTo::init(double duration, int opacity) {
    to_ = clampChannel(opacity);
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start and not in init, so a fade later in a chain continues from what earlier
    // actions left.
    if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channelAt(from_, to_, t));
}

FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

TintTo* TintTo::create(double duration, int r, int g, int b) {
    // Clamped before narrowing: a plain cast would turn 300 into 44.
    return create(duration, Color3B(static_cast<uint8_t>(clampChannel(r)), static_cast<uint8_t>(clampChannel(g)),
                                    static_cast<uint8_t>(clampChannel(b))));
}

bool TintTo::init(double duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(channelAt(from_.r, to_.r, t), channelAt(from_.g, to_.g, t), channelAt(from_.b, to_.b, t)));
}

bool TintBy::init(double duration, int dr, int dg, int db) {
    // Larger amounts only saturate; bounding them keeps the arithmetic far from overflow.
    dr_ = std::clamp(dr, -255, 255);
    dg_ = std::clamp(dg, -255, 255);
    db_ = std::clamp(db, -255, 255);
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The sum is not clamped before blending, so a channel can saturate early: 200 plus 100 gives
    // 250 at t = 0.5 and stays at 255 from t = 0.55.
    target_->setColor(Color3B(channelAt(from_.r, from_.r + dr_, t), channelAt(from_.g, from_.g + dg_, t),
                              channelAt(from_.b, from_.b + db_, t)));
}

}  // namespace engine
