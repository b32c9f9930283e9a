#include "engine/core/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The three bands along one axis: where they start in node space and in the frame, in pixels.
struct Bands {
    std::array<float, 4> node;   // cut positions in node space, 0 .. size
    std::array<float, 4> frame;  // the same cuts in the frame, 0 .. frame length
};

// `low` and `high` are the insets at the start and the end of the axis.
Bands cut(float length, float frameLength, float low, float high) {
    low = std::clamp(low, 0.0f, frameLength);
    high = std::clamp(high, 0.0f, frameLength - low);
    // Smaller than both caps: they shrink together and keep their proportion.
    const float caps = low + high;
    const float shrink = caps > length && caps > 0 ? length / caps : 1;
    const float nodeLow = low * shrink, nodeHigh = high * shrink;
    return {{0, nodeLow, length - nodeHigh, length}, {0, low, frameLength - high, frameLength}};
}

}  // namespace

void addNineSlice(Renderer& renderer, const NineSliceSource& source, const CapInsets& insets,
                  const AffineTransform& transform, Size size, const NineSliceLook& look,
                  const std::vector<FragmentEffect>& effects) {
    if (source.frameSize.width <= 0 || source.frameSize.height <= 0 || size.width <= 0 || size.height <= 0) return;
    // Node y grows upwards, so the bottom inset comes first along y; the frame's v grows down.
    const Bands xs = cut(size.width, source.frameSize.width, insets.left, insets.right);
    const Bands ys = cut(size.height, source.frameSize.height, insets.bottom, insets.top);
    const float du = source.uv.size.width / source.frameSize.width;
    const float dv = source.uv.size.height / source.frameSize.height;
    const float u0 = source.uv.getMinX(), vBottom = source.uv.getMaxY();

    AffineTransform t = transform;
    if (look.flipX) t = t * AffineTransform{-1, 0, 0, 1, size.width, 0};
    if (look.flipY) t = t * AffineTransform{1, 0, 0, -1, 0, size.height};

    int parts = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (xs.node[i + 1] > xs.node[i] && ys.node[j + 1] > ys.node[j]) ++parts;
    if (parts == 0) return;
    Vertex* out = renderer.addTriangles(source.texture, static_cast<size_t>(parts) * 6, look.blend);
    for (int j = 0; j < 3; ++j) {
        if (ys.node[j + 1] <= ys.node[j]) continue;
        const float vLow = vBottom - ys.frame[j] * dv, vHigh = vBottom - ys.frame[j + 1] * dv;
        for (int i = 0; i < 3; ++i) {
            if (xs.node[i + 1] <= xs.node[i]) continue;
            const float uLow = u0 + xs.frame[i] * du, uHigh = u0 + xs.frame[i + 1] * du;
            const Vertex bl{t.apply({xs.node[i], ys.node[j]}), look.color, {uLow, vLow}};
            const Vertex br{t.apply({xs.node[i + 1], ys.node[j]}), look.color, {uHigh, vLow}};
            const Vertex tl{t.apply({xs.node[i], ys.node[j + 1]}), look.color, {uLow, vHigh}};
            const Vertex tr{t.apply({xs.node[i + 1], ys.node[j + 1]}), look.color, {uHigh, vHigh}};
            writeQuadTriangles(out, bl, br, tl, tr);
            out += 6;
        }
    }
    renderer.addEffects(effects);
}

bool NineSliceSprite::drawsSliced() const {
    const FrameQuad& q = quad_;
    // Turned or trimmed frames would need their cuts moved into the stored region.
    return q.texture && !insets_.empty() && !q.rotated && q.corner == Vec2() && q.original == q.frameSize;
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!drawsSliced()) {
        Sprite::draw(renderer, world, opacity, color);
        return;
    }
    addNineSlice(renderer, {quad_.texture, quad_.uv, quad_.frameSize}, insets_, world, getContentSize(),
                 {Color4B(color, opacity), flipX_, flipY_, blend_}, effects_);
}

}  // namespace engine
