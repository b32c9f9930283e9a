#pragma once
// A fading ribbon behind a moving node. Each frame the streak takes its own position (in its
// parent's space) as a new point once it has moved at least the minimum segment from the last
// one; every point fades from full to nothing over the fade time and is then dropped. The
// ribbon is drawn in the parent's space, so moving the streak leaves the ribbon where it was
// drawn; the streak's own rotation and scale do not bend it. Points are taken while hidden too.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace engine {

struct StreakPoint {
    Vec2 pos;          // parent space
    float alpha = 1;   // 1 when taken, 0 when it fades out
};

class MotionStreak : public Node {
public:
    // `minSegment` below zero means a fifth of the stroke width; a missing texture draws a plain ribbon.
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile);
    bool initWithFade(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                      const std::string& textureFile);
    const char* typeName() const override { return "MotionStreak"; }

    // Additive is the usual look of a light trail (source and destination factors one).
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    void setBlendAdditive(bool additive) { blend_ = additive ? BlendMode::Additive : BlendMode::Alpha; }

    // Forgets every point (after a jump that should leave no ribbon).
    void reset() { points_.clear(); }
    const std::vector<StreakPoint>& getPoints() const { return points_; }
    size_t getPointCount() const { return points_.size(); }
    float getFadeTime() const { return fade_; }
    float getMinSegment() const { return minSegment_; }
    float getStrokeWidth() const { return stroke_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // Points kept at most: what the fade time holds at 60 frames per second, plus the ends.
    size_t getMaxPoints() const { return maxPoints_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    std::vector<StreakPoint> points_;
    RefPtr<Texture2D> texture_;
    AffineTransform parentWorld_;
    BlendMode blend_ = BlendMode::Alpha;
    float fade_ = 1;
    float minSegment_ = 0;
    float stroke_ = 1;
    size_t maxPoints_ = 2;
};

}  // namespace engine
