#include "engine/core/Sprite.h"

#include <cstdint>
#include <cstring>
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

namespace {
const std::vector<FragmentEffect> kNoEffects;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    drawWithEffects(renderer, world, opacity, color, hasEffects_ ? effects_ : kNoEffects);
}

void Sprite::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                   const Color3B& parentColor) {
    if (ownKind_ == OwnKind::NotAsked)
        ownKind_ = typeid(*this) == typeid(Sprite) ? OwnKind::PlainSprite : OwnKind::Derived;
    if (ownKind_ != OwnKind::PlainSprite || !children_.empty() || globalZOrder_ != 0) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    if (!visible_) return;
    // The node's visit and this sprite's draw, in line: the same products in the same order.
    const AffineTransform& local = getNodeToParentTransform();
    const uint8_t opacity = shownOpacity(parentOpacity);
    const Color3B color = shownColor(parentColor);
    if (!quad_.texture) {
        drawPlaceholder(renderer, parentTransform * local, opacity, color);
        return;
    }
    const AffineLanes world = AffineLanes::of(parentTransform) * AffineLanes::of(local);
    const std::vector<FragmentEffect>& effects = hasEffects_ ? effects_ : kNoEffects;
    if (movedSinceDrawn_) {
        movedSinceDrawn_ = false;
        quad_.draw(renderer, world, getContentSize(), Color4B(color, opacity), flipX_, flipY_, blend_, effects);
        return;
    }
    drawStillQuad(renderer, world.transform(), Color4B(color, opacity), effects);
}

namespace {
// A sprite's key and quad are a few 8-byte words, compared and copied here in line: the
// library calls cost more than the words.
using Word = uint64_t;

template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(Word) == 0);
    Word x[sizeof(T) / sizeof(Word)], y[sizeof(T) / sizeof(Word)];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    Word differ = 0;
    for (size_t i = 0; i < sizeof(T) / sizeof(Word); ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

void copyQuad(Vertex* to, const Vertex* from) {
    constexpr size_t kBytes = 6 * sizeof(Vertex);
    static_assert(kBytes % sizeof(Word) == 0);
    char* out = reinterpret_cast<char*>(to);
    const char* in = reinterpret_cast<const char*>(from);
    for (size_t i = 0; i < kBytes; i += sizeof(Word)) {
        Word w;
        std::memcpy(&w, in + i, sizeof(w));
        std::memcpy(out + i, &w, sizeof(w));
    }
}
}  // namespace

bool Sprite::QuadInputs::operator==(const QuadInputs& other) const {
    // Bit for bit: the same bits in give the same bits out, and a zero of the other sign is
    // taken for a change.
    return sameBits(world, other.world) && sameBits(content, other.content) && color == other.color &&
           flipX == other.flipX && flipY == other.flipY;
}

void Sprite::drawWithEffects(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color,
                             const std::vector<FragmentEffect>& effects) {
    // A quad has a texture only while the sprite has a frame, so the frame itself is looked
    // at only when there is nothing to draw.
    if (!quad_.texture) {
        drawPlaceholder(renderer, world, opacity, color);
        return;
    }
    if (movedSinceDrawn_) {
        movedSinceDrawn_ = false;
        quad_.draw(renderer, world, getContentSize(), Color4B(color, opacity), flipX_, flipY_, blend_, effects);
        return;
    }
    drawStillQuad(renderer, world, Color4B(color, opacity), effects);
}

void Sprite::drawStillQuad(Renderer& renderer, const AffineTransform& world, Color4B shown,
                           const std::vector<FragmentEffect>& effects) {
    // A board is mostly still: a sprite drawn under the same world transform, size, colour and
    // flips as last frame copies the vertices it made then. The blend and the effects belong
    // to the command and are written anew. A sprite under a moving parent only notes what it
    // was drawn from; its vertices are kept once it is drawn the same way twice.
    const QuadInputs now{world, getContentSize(), shown, flipX_, flipY_};
    if (!kept_) kept_ = std::make_unique<KeptQuad>();
    KeptQuad& kept = *kept_;
    const bool still = kept.from == now;
    if (still && kept.hasVertices) {
        copyQuad(renderer.addTriangles(quad_.texture, 6, blend_), kept.vertices);
        renderer.addEffects(effects);
        return;
    }
    quad_.draw(renderer, world, now.content, now.color, flipX_, flipY_, blend_, effects);
    if (still) {
        copyQuad(kept.vertices, renderer.commands().back().vertices().begin());
        kept.hasVertices = true;
        return;
    }
    kept.from = now;
    kept.hasVertices = false;
}

void Sprite::drawPlaceholder(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (frame_ || source_.empty()) return;
    // Centre a small labelled box on the anchor so a missing image still shows where it is.
    const float side = 40;
    AffineTransform t = world;
    Vec2 at = getAnchorPointInPoints();
    t.tx = world.a * (at.x - side / 2) + world.c * (at.y - side / 2) + world.tx;
    t.ty = world.b * (at.x - side / 2) + world.d * (at.y - side / 2) + world.ty;
    renderer.addPlaceholder(source_, t, Size(side, side), Color4B(color, opacity));
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    quad_ = FrameQuad::of(frame);
    if (kept_) kept_->hasVertices = false;
}

}  // namespace engine
