/*
 * Turns a sprite frame into the values its quad is drawn from, dividing the atlas rect by the
 * texture size to get uv.
 */
#include "engine/core/FrameQuad.h"

#include "engine/core/SpriteFrame.h"

namespace engine {

FrameQuad FrameQuad::of(const SpriteFrame* frame) {
    FrameQuad quad;
    if (!frame || !frame->getTexture()) return quad;
    Texture2D* texture = frame->getTexture();
    Size texSize = texture->contentSize();
    if (texSize.width <= 0 || texSize.height <= 0) return quad;
    const Rect& r = frame->getRect();
    quad.texture = texture;
    quad.rotated = frame->isRotated();
    // The rect has the size as stored, so a turned 30x50 region draws as 50x30.
    quad.frameSize = quad.rotated ? Size(r.size.height, r.size.width) : r.size;
    quad.uv = Rect(r.origin.x / texSize.width, r.origin.y / texSize.height, r.size.width / texSize.width,
                   r.size.height / texSize.height);
    // Trimmed frames sit inside their original size, shifted by their offset from its centre.
    quad.original = frame->getOriginalSize();
    // A frame 60 wide in an original of 100 with offset 5 starts at 20 + 5 = 25.
    quad.corner = Vec2((quad.original.width - quad.frameSize.width) / 2 + frame->getOffset().x,
                       (quad.original.height - quad.frameSize.height) / 2 + frame->getOffset().y);
    return quad;
}

}  // namespace engine
