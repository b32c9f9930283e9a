#pragma once
// Nine-slice drawing: a picture cut by four lines into corners that keep their pixel size,
// edges that stretch along one axis and a centre that stretches along both, so one small
// panel or button picture serves every size a layout gives it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"

namespace engine {

// Distances of the cut lines from the picture's edges, in the picture's pixels.
struct CapInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
    bool operator==(const CapInsets&) const = default;
};

// The picture region to cut and how to draw it.
struct NineSliceSource {
    Texture2D* texture = nullptr;
    Rect uv;         // the frame's region of the texture
    Size frameSize;  // the frame's size in pixels
};

struct NineSliceLook {
    Color4B color;
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Alpha;
};

// Puts the parts of `source` drawn at `size` in node space into one draw command, so the
// picture keeps its single place in the draw list. Insets are clamped to the frame; when the
// size is smaller than two corners the corners shrink together and the middle disappears.
// Parts without area are left out. A flip mirrors the whole drawing inside `size`.
void addNineSlice(Renderer& renderer, const NineSliceSource& source, const CapInsets& insets,
                  const AffineTransform& transform, Size size, const NineSliceLook& look,
                  const std::vector<FragmentEffect>& effects);

// A sprite drawn nine-sliced at its content size. Without insets, or with a frame that an
// atlas stored turned or trimmed, it draws as a plain (stretched) sprite.
class NineSliceSprite : public Sprite {
public:
    ENGINE_CREATE_FUNC(NineSliceSprite)
    const char* typeName() const override { return "NineSliceSprite"; }

    void setCapInsets(const CapInsets& insets) { insets_ = insets; }
    const CapInsets& getCapInsets() const { return insets_; }
    // Whether a draw now cuts the picture rather than stretching it whole.
    bool drawsSliced() const;

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    CapInsets insets_;
};

}  // namespace engine
