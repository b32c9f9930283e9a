#include "engine/core/Sprite.h"

#include <utility>

namespace engine {

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = create();
    if (s) s->setTexture(file);
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* s = create();
    if (s) s->setSpriteFrame(frameName);
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = create();
    if (s) s->setSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = create();
    if (s) s->setTexture(texture);
    return s;
}

bool Sprite::setTexture(const std::string& file) {
    source_ = file;
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        setFrame(nullptr);
        setContentSize(Size());
        return false;
    }
    setTexture(texture);
    source_ = file;
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        setFrame(nullptr);
        setContentSize(Size());
        return;
    }
    source_ = texture->path();
    setSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(), texture->contentSize())));
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().resolve(frameName);
    source_ = frameName;
    if (!frame) {
        setFrame(nullptr);
        setContentSize(Size());
        return false;
    }
    setFrame(frame);
    setContentSize(frame->getOriginalSize());
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    setFrame(frame);
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    const FrameQuad& q = quad_;
    // A quad has a texture only while the sprite has a frame, so the frame itself is looked
    // at only when there is nothing to draw.
    if (!q.texture) {
        if (!frame_ && !source_.empty()) {
            // Centre a small labelled box on the anchor so a missing image still shows where it is.
            const float side = 40;
            AffineTransform t = world;
            Vec2 at = getAnchorPointInPoints();
            t.tx = world.a * (at.x - side / 2) + world.c * (at.y - side / 2) + world.tx;
            t.ty = world.b * (at.x - side / 2) + world.d * (at.y - side / 2) + world.ty;
            renderer.addPlaceholder(source_, t, Size(side, side), Color4B(color, opacity));
        }
        return;
    }
    Size content = getContentSize();
    // A sprite at its frame's own size (nearly all of them) scales by exactly one without a
    // division, as x / x is.
    float sx = q.original.width > 0 && content.width != q.original.width ? content.width / q.original.width : 1;
    float sy = q.original.height > 0 && content.height != q.original.height ? content.height / q.original.height : 1;
    AffineTransform local{sx, 0, 0, sy, q.corner.x * sx, q.corner.y * sy};
    AffineTransform t = world * local;
    Size size = q.frameSize;
    bool flipU = flipX_, flipV = flipY_;
    if (q.rotated) {
        // The atlas holds the frame turned clockwise; turn it back while drawing.
        AffineTransform unrotate{0, -1, 1, 0, 0, q.frameSize.height};
        t = t * unrotate;
        size = Size(q.frameSize.height, q.frameSize.width);
        std::swap(flipU, flipV);
    }
    // One call, so that the quad is written in place here rather than through a call per sprite.
    renderer.addQuad(q.texture, t, size, q.uv, Color4B(color, opacity), flipU, flipV, blend_, effects_);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    quad_ = FrameQuad();
    if (!frame || !frame->getTexture()) return;
    Texture2D* texture = frame->getTexture();
    Size texSize = texture->contentSize();
    if (texSize.width <= 0 || texSize.height <= 0) return;
    const Rect& r = frame->getRect();
    quad_.texture = texture;
    quad_.rotated = frame->isRotated();
    quad_.frameSize = quad_.rotated ? Size(r.size.height, r.size.width) : r.size;
    quad_.uv = Rect(r.origin.x / texSize.width, r.origin.y / texSize.height, r.size.width / texSize.width,
                    r.size.height / texSize.height);
    // Trimmed frames sit inside their original size, shifted by their offset from its centre.
    quad_.original = frame->getOriginalSize();
    quad_.corner = Vec2((quad_.original.width - quad_.frameSize.width) / 2 + frame->getOffset().x,
                        (quad_.original.height - quad_.frameSize.height) / 2 + frame->getOffset().y);
}

}  // namespace engine
