/*
 * Collects the draw commands of visited nodes in a private Renderer and lets the plugged-in
 * rasterizer paint them into a pixel buffer kept bottom row first. The buffer is handed to the
 * texture at init and afterwards edited in place, with markPixelsChanged called once the new
 * pixels are ready. begin opens a capture, visitNode fills it and end closes it; clear writes
 * pixels directly and needs no capture.
 */
#include "engine/effects/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

RenderTexture::Rasterizer& rasterizer() {
    static RenderTexture::Rasterizer hook;
    return hook;
}

// Anything not above zero, NaN included, becomes 0; 0.5 is 127.5 and rounds to 128.
uint8_t unitToByte(float v) {
    if (!(v > 0)) return 0;
    return v >= 1 ? 255 : static_cast<uint8_t>(std::lround(v * 255));
}

// Turns rows upside down in place: render-target order <-> image order.
void flipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle row stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = rgba.data() + static_cast<size_t>(top) * row;
        uint8_t* b = rgba.data() + static_cast<size_t>(bottom) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace

void RenderTexture::setRasterizer(Rasterizer hook) { rasterizer() = std::move(hook); }

bool RenderTexture::hasRasterizer() { return static_cast<bool>(rasterizer()); }

RenderTexture* RenderTexture::create(int width, int height) {
    return createRefWith<RenderTexture>(&RenderTexture::initWithSize, width, height);
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    // Checked before the buffer is sized; at the limit that is 8192 * 8192 * 4 = 268435456 bytes.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
    width_ = width;
    height_ = height;
    pixels_ = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width) * height * 4, 0);
    texture_ = Texture2D::createWithPixels(width, height, pixels_);
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    sprite_->setFlippedY(true);
    capture_.enabled = true;
    return true;
}

void RenderTexture::begin() {
    capture_.clear();
    capturing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::visitNode(Node* node) {
    if (!capturing_ || !node) return;
    // Keeps the node alive should drawing it drop the last other reference.
    RefPtr<Node> hold(node);
    node->visit(capture_, AffineTransform::identity(), 255, Color3B::white());
}

void RenderTexture::end() {
    if (!capturing_) return;
    capturing_ = false;
    const Rasterizer& hook = rasterizer();
    // The commands are left in place, so getCommands works until the next begin. With nothing to
    // draw, or no hook, the pixels are untouched.
    if (!hook || capture_.commands().empty()) return;
    std::vector<uint8_t>& rgba = *pixels_;
    // The hook expects the top row first, so the buffer is turned over for it and back again
    // after.
    flipRows(rgba, width_, height_);
    hook(capture_.commands(), width_, height_, rgba);
    // A rasterizer that resized the buffer broke its contract; keep the texture's size true.
    rgba.resize(static_cast<size_t>(width_) * height_ * 4, 0);
    flipRows(rgba, width_, height_);
    texture_->markPixelsChanged();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const uint8_t px[4] = {unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)};
    std::vector<uint8_t>& rgba = *pixels_;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) std::memcpy(&rgba[i], px, 4);
    texture_->markPixelsChanged();
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    // The sprite is not a child (it must not show in child lookups), so draw it by hand.
    sprite_->visit(renderer, world, opacity, color);
}

}  // namespace engine
