#pragma once
// A textured quad. A sprite whose image is missing is empty (no size) and draws a labelled
// placeholder in the window, so a missing asset is visible but never fatal.
#include <string>
#include <vector>

#include "engine/core/FrameQuad.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    ENGINE_CREATE_FUNC(Sprite)
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    bool init() override;
    const char* typeName() const override { return "Sprite"; }

    // Replaces the image; a missing file leaves the sprite empty. Returns whether it was found.
    bool setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    bool setSpriteFrame(const std::string& frameName);
    // The same with the name's frame (null when missing) already looked up by the caller:
    // many sprites of one picture made at once share the one lookup.
    bool setSpriteFrame(SpriteFrame* frame, const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // What was asked for last (file or frame name), found or not.
    const std::string& getSourceName() const { return source_; }
    bool isMissing() const { return !frame_ && !source_.empty(); }

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    void setContentSize(const Size& s) override;
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    // Fragment effects run in order over the drawn texture.
    const std::vector<FragmentEffect>& getEffects() const { return effects_; }
    void setEffects(std::vector<FragmentEffect> effects) {
        effects_ = std::move(effects);
        hasEffects_ = !effects_.empty();
    }

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;
    // A plain sprite without children or a global z (nearly every sprite of a busy scene)
    // draws in its own visit, with the same arithmetic as the node's visit and draw, so that
    // a scene of thousands of them pays neither a second call nor the general visit's checks.
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    // The same visit of a visible plain sprite without children or global z (a node that
    // drawsAsPlainLeaf()), in line in its parent's loop, with the parent's world in lanes and
    // its shown colour and opacity as one value.
    [[gnu::always_inline]] inline void visitPlainLeaf(Renderer& renderer, const AffineLanes& parentWorld,
                                                      Color4B parentShown);

    // Where the quad's line starts in the object: right after the node, which is line-aligned
    // and so a whole number of lines; a parent fetches it ahead of the visit.
    static constexpr size_t kQuadOffset = sizeof(Node);

protected:
    using FrameQuad = engine::FrameQuad;
    void setFrame(SpriteFrame* frame);
    // The sprite's draw under another list of effects than its own.
    void drawWithEffects(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color,
                         const std::vector<FragmentEffect>& effects);
    // The same under a world transform already in lanes (the visit composes in them).
    [[gnu::always_inline]] inline void drawWithEffects(Renderer& renderer, const AffineLanes& world, uint8_t opacity,
                                                       const Color3B& color,
                                                       const std::vector<FragmentEffect>& effects);
    // What a sprite without a quad shows: a labelled box when its image was asked for but
    // missing, nothing when none was.
    void drawPlaceholder(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color);

    // A sprite's draw reads the quad and the drawing flags, and they fill the line after the
    // node's own (the node is line-aligned, and so is this); the frame is read only when there
    // is no quad, the effects list only when `hasEffects_` says it holds any, the content size
    // only when `stretched_` says the quad is drawn at another size than its frame's. A plain
    // leaf sprite thus draws from two lines. Only setEffects() writes the list, to keep the
    // flag true.
    alignas(64) FrameQuad quad_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
    bool hasEffects_ = false;
    // Whether the content size differs from the frame's original size (FrameQuad::stretchedTo):
    // kept by setFrame() and setContentSize().
    bool stretched_ = false;
    RefPtr<SpriteFrame> frame_;
    std::vector<FragmentEffect> effects_;
    std::string source_;
    static const std::vector<FragmentEffect> kNoEffects;
};

inline void Sprite::visitPlainLeaf(Renderer& renderer, const AffineLanes& parentWorld, Color4B parentShown) {
    // The node's visit and this sprite's draw: the same products in the same order.
    const AffineLanes world = parentWorld * AffineLanes::of(getNodeToParentTransform());
    // Nearly every sprite is opaque and white, and shows its parent's values unchanged.
    const Color4B shown = opacity_ == 255 && color_ == Color3B::white()
                              ? parentShown
                              : Color4B(shownColor(parentShown.rgb()), shownOpacity(parentShown.a));
    if (!quad_.texture) {
        drawPlaceholder(renderer, world.transform(), shown.a, shown.rgb());
        return;
    }
    float sx = 1, sy = 1;
    if (stretched_) sx = quad_.scaleX(getContentSize()), sy = quad_.scaleY(getContentSize());
    quad_.drawScaled(renderer, world, sx, sy, shown, flipX_, flipY_, blend_, hasEffects_ ? effects_ : kNoEffects);
}

}  // namespace engine
