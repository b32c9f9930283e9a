/*
 * Turns a file name, a texture or a frame into the quad a sprite draws, and draws it under the
 * parent's transform, colour and opacity. The image setters end in setFrame(), which rebuilds the
 * quad, followed by setContentSize() with the frame's original size, or zero without a frame. The
 * requested name is kept apart from the frame, so that a sprite with a name but no frame can label
 * its placeholder. Drawing starts in visit(), which takes the short leaf path or hands over to the
 * general node visit.
 */
#include "engine/core/Sprite.h"

#include <typeinfo>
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

// No name is recorded here, so a null frame gives a sprite that draws nothing, not a placeholder.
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
    // The texture overload has just put the texture's own path in source_; the name the caller
    // asked for goes back over it.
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
    return setSpriteFrame(SpriteFrameCache::instance().resolve(frameName), frameName);
}

bool Sprite::setSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    // Recorded before the null check, since the placeholder needs the name exactly when the frame
    // is missing.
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

const std::vector<FragmentEffect> Sprite::kNoEffects;

inline void Sprite::drawWithEffects(Renderer& renderer, const AffineLanes& world, uint8_t opacity,
                                    const Color3B& color, const std::vector<FragmentEffect>& effects) {
    // A quad has a texture only while the sprite has a frame, so the frame itself is looked
    // at only when there is nothing to draw.
    if (quad_.texture)
        quad_.draw(renderer, world, getContentSize(), Color4B(color, opacity), flipX_, flipY_, blend_, effects);
    else
        drawPlaceholder(renderer, world.transform(), opacity, color);
}

void Sprite::drawWithEffects(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color,
                             const std::vector<FragmentEffect>& effects) {
    drawWithEffects(renderer, AffineLanes::of(world), opacity, color, effects);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    drawWithEffects(renderer, world, opacity, color, hasEffects_ ? effects_ : kNoEffects);
}

void Sprite::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                   const Color3B& parentColor) {
    // Whether this object is a Sprite itself, not a kind that draws otherwise: learnt here (a
    // constructor sees only its own class) for the parent's loop to read.
    if (!(shape_ & kKindKnown)) shape_ |= typeid(*this) == typeid(Sprite) ? kPlainLeafSprite : kKindKnown;
    if (!drawsAsPlainLeaf()) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    // Node::visit() is bypassed on this path and visitPlainLeaf() expects a visible sprite, so
    // visibility is tested here.
    if (!visible_) return;
    visitPlainLeaf(renderer, AffineLanes::of(parentTransform), Color4B(parentColor, parentOpacity));
}

void Sprite::setContentSize(const Size& s) {
    Node::setContentSize(s);
    // visitPlainLeaf() keeps a scale of 1 while this is false, so a resize that skipped it would
    // still draw at the frame's size.
    stretched_ = quad_.stretchedTo(s);
}

void Sprite::drawPlaceholder(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (frame_ || source_.empty()) return;
    // Centre a small labelled box on the anchor so a missing image still shows where it is.
    const float side = 40;
    AffineTransform t = world;
    Vec2 at = getAnchorPointInPoints();
    // Shifts by (at - side / 2) along the sprite's own axes, so the box turns and scales with it.
    // With the anchor point at (0, 0) and an identity world, the box starts at (-20, -20).
    t.tx = world.a * (at.x - side / 2) + world.c * (at.y - side / 2) + world.tx;
    t.ty = world.b * (at.x - side / 2) + world.d * (at.y - side / 2) + world.ty;
    renderer.addPlaceholder(source_, t, Size(side, side), Color4B(color, opacity));
}

// Leaves the content size alone: callers set it next, and until then stretched_ is judged against
// the old size.
void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    quad_ = FrameQuad::of(frame);
    stretched_ = quad_.stretchedTo(getContentSize());
}

}  // namespace engine
