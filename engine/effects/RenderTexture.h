#pragma once
// An off-screen picture drawn from nodes: begin(), visitNode() for each node to draw, end().
// Each visited node draws with its own position, rotation and scale from the origin of the
// picture (its parents do not count), and its children with it.
//
// The engine only collects the draw commands; turning them into pixels is a drawing
// backend's job, plugged in process-wide with setRasterizer(). Without one (headless) the
// pixels stay as they were cleared, but the texture, its size and the sprite are all real.
//
// Like any render target the texture keeps its rows bottom row first, so a sprite made from
// it must be flipped vertically to show upright; getSprite() already is.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    static constexpr int kMaxSide = 8192;

    // Draws `commands` onto `rgba` (width * height * 4 bytes, RGBA, top row first as in any
    // image) whose bottom-left pixel corner is design point (0, 0), one pixel per point.
    // It draws over what is there: clearing is the render texture's business.
    using Rasterizer = std::function<void(const std::vector<DrawCommand>& commands, int width, int height,
                                          std::vector<uint8_t>& rgba)>;
    static void setRasterizer(Rasterizer rasterizer);
    static bool hasRasterizer();

    // Null unless both sides are 1..kMaxSide pixels.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }

    // Starts collecting; what was drawn before stays (use beginWithClear for a fresh picture).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws the node and its subtree into the picture; ignored outside begin()..end().
    void visitNode(Node* node);
    // Hands the commands to the rasterizer, if any, and tells the backend the pixels changed.
    void end();
    bool isCapturing() const { return capturing_; }
    // Fills the picture with one color (components 0..1).
    void clear(float r, float g, float b, float a);

    Texture2D* getTexture() const { return texture_.get(); }
    // A sprite of the picture, flipped to show upright. Drawn by this node (centred on its
    // origin) when the render texture itself is on screen.
    Sprite* getSprite() const { return sprite_.get(); }
    int getPixelWidth() const { return width_; }
    int getPixelHeight() const { return height_; }
    // What the last begin()..end() collected.
    const std::vector<DrawCommand>& getCommands() const { return capture_.commands(); }

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    std::shared_ptr<std::vector<uint8_t>> pixels_;
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    Renderer capture_;
    int width_ = 0, height_ = 0;
    bool capturing_ = false;
};

}  // namespace engine
