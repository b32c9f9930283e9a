#pragma once
// What drawing a sprite frame needs of the frame and its texture (both never change once
// made), and the quad it puts in the draw list: shared by sprites and by anything else that
// draws frames of the sprite-frame cache (skeleton attachments).
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"

namespace engine {

class SpriteFrame;

struct FrameQuad {
    Texture2D* texture = nullptr;  // null when the texture has no area: nothing to draw
    Rect uv;
    Size frameSize;  // the frame as drawn; the atlas stores it turned when rotated
    Size original;
    Vec2 corner;     // where a trimmed frame sits inside its original size
    bool rotated = false;

    // Empty (no texture) for a null frame or one on an image without area.
    static FrameQuad of(const SpriteFrame* frame);

    // The frame's original size stretched over `content` (origin bottom-left) under `world`.
    // Always in line: a sprite's draw is little else, and a call would pass all of this through
    // the stack once per sprite.
    [[gnu::always_inline]] inline void draw(Renderer& renderer, const AffineTransform& world, Size content,
                                            Color4B color, bool flipX, bool flipY, BlendMode blend,
                                            const std::vector<FragmentEffect>& effects) const {
        draw(renderer, AffineLanes::of(world), content, color, flipX, flipY, blend, effects);
    }
    [[gnu::always_inline]] inline void draw(Renderer& renderer, const AffineLanes& world, Size content, Color4B color,
                                            bool flipX, bool flipY, BlendMode blend,
                                            const std::vector<FragmentEffect>& effects) const {
        drawScaled(renderer, world, scaleX(content), scaleY(content), color, flipX, flipY, blend, effects);
    }
    // A frame at its own size (nearly all of them) scales by exactly one without a division,
    // as x / x is; stretchedTo() says whether a content size scales it otherwise.
    float scaleX(Size content) const {
        return original.width > 0 && content.width != original.width ? content.width / original.width : 1;
    }
    float scaleY(Size content) const {
        return original.height > 0 && content.height != original.height ? content.height / original.height : 1;
    }
    bool stretchedTo(Size content) const {
        return (original.width > 0 && content.width != original.width) ||
               (original.height > 0 && content.height != original.height);
    }
    // The same draw with the scales to the content size already known.
    [[gnu::always_inline]] inline void drawScaled(Renderer& renderer, const AffineLanes& world, float sx, float sy,
                                                  Color4B color, bool flipX, bool flipY, BlendMode blend,
                                                  const std::vector<FragmentEffect>& effects) const {
        const AffineLanes local{Float4{sx, 0, 0, sy}, Float4{corner.x * sx, corner.y * sy, 0, 0}};
        AffineLanes t = world * local;
        Size size = frameSize;
        if (rotated) {
            // The atlas holds the frame turned clockwise; turn it back while drawing.
            const AffineLanes unrotate{Float4{0, -1, 1, 0}, Float4{0, frameSize.height, 0, 0}};
            t = t * unrotate;
            size = Size(frameSize.height, frameSize.width);
            std::swap(flipX, flipY);
        }
        // One call, so that the quad is written in place here rather than through a call per quad.
        renderer.addQuad(texture, t, size, uv, color, flipX, flipY, blend, effects);
    }
};

}  // namespace engine
