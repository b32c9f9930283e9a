/*
 * Records a trail of fading points and turns it into a textured triangle ribbon. Entering the
 * scene schedules update, which ages the points, drops the spent ones and then may add the current
 * position. visit stores the parent's transform for draw, which widens the line of points into
 * left and right edges and writes two triangles per segment.
 */
#include "engine/effects/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Texture.h"

namespace engine {

namespace {
constexpr float kMaxFade = 60;      // seconds; longer would only hoard points
constexpr float kMaxWidth = 10000;  // points
}  // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                                   const std::string& textureFile) {
    return createRefWith<MotionStreak>(&MotionStreak::initWithFade, fadeSeconds, minSegment, strokeWidth, color,
                                       textureFile);
}

bool MotionStreak::initWithFade(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile) {
    if (!Node::init()) return false;
    // An unusable fade time becomes one frame at 60 per second; it stays above zero because update
    // divides by it.
    fade_ = std::isfinite(fadeSeconds) && fadeSeconds > 0 ? std::min(fadeSeconds, kMaxFade) : 1.0f / 60;
    stroke_ = std::isfinite(strokeWidth) && strokeWidth > 0 ? std::min(strokeWidth, kMaxWidth) : 1.0f;
    // Needs stroke_ settled first, since the fallback is a fifth of it.
    minSegment_ = std::isfinite(minSegment) && minSegment >= 0 ? std::min(minSegment, kMaxWidth) : stroke_ / 5;
    // A fade of 0.5 s allows 30 + 2 = 32 points.
    maxPoints_ = static_cast<size_t>(fade_ * 60) + 2;
    setColor(color);
    if (!textureFile.empty()) texture_ = TextureCache::instance().addImage(textureFile);
    return true;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::update(float dt) {
    // Written as a negation so that a NaN step is rejected too.
    if (!(dt > 0)) return;
    // With a 0.5 s fade, a step of 0.1 s takes 0.2 off each alpha, so a point lasts five such
    // steps.
    const float fadeBy = dt / fade_;
    for (StreakPoint& p : points_) p.alpha -= fadeBy;
    // Fractions of a frame left over from summing frame times must not keep a point alive.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [](const StreakPoint& p) { return p.alpha <= 1e-5f; }),
                  points_.end());

    const Vec2 head = getPosition();
    bool take = points_.empty() || points_.back().pos.distance(head) >= minSegment_;
    if (!take) return;
    // The oldest point is at the front, so the tail gives way when the list is full.
    if (points_.size() >= maxPoints_) points_.erase(points_.begin());
    points_.push_back({head, 1.0f});
}

void MotionStreak::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                         const Color3B& parentColor) {
    // Points are in parent space, so draw uses this transform and not its world argument, and it
    // must be stored before Node::visit.
    parentWorld_ = parentTransform;
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    // The ribbon reaches the head even between points.
    std::vector<StreakPoint> line = points_;
    // Added to the local copy only; the stored points still follow the minimum segment rule.
    if (!line.empty() && line.back().pos != getPosition()) line.push_back({getPosition(), 1.0f});
    const size_t n = line.size();
    // One point has no segment, and n - 1 below would divide by zero.
    if (n < 2) return;

    std::vector<Vertex> left(n), right(n);
    const float half = stroke_ / 2;
    for (size_t i = 0; i < n; ++i) {
        // Each point's edge lies across the mean direction of the segments meeting there.
        Vec2 dir;
        if (i > 0) dir += (line[i].pos - line[i - 1].pos).normalized();
        if (i + 1 < n) dir += (line[i + 1].pos - line[i].pos).normalized();
        dir = dir.normalized();
        // The direction turned a quarter and scaled to half the stroke: heading (1, 0) with stroke
        // 10 gives (0, 5).
        Vec2 across(-dir.y * half, dir.x * half);
        Color4B c(color, static_cast<uint8_t>(std::lround(std::clamp(line[i].alpha, 0.0f, 1.0f) * opacity)));
        // Runs from 0 at the oldest point to 1 at the head, stretching the texture once along the
        // whole ribbon.
        float v = static_cast<float>(i) / static_cast<float>(n - 1);
        left[i] = {parentWorld_.apply(line[i].pos + across), c, {0, v}};
        right[i] = {parentWorld_.apply(line[i].pos - across), c, {1, v}};
    }
    // The count must match what the loop writes: 4 points make 3 segments and 18 vertices.
    Vertex* out = renderer.addTriangles(texture_.get(), (n - 1) * 6, blend_);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Both triangles share the edge from right[i] to left[i + 1].
        for (const Vertex& v : {left[i], right[i], left[i + 1], left[i + 1], right[i], right[i + 1]}) *out++ = v;
    }
}

}  // namespace engine
