#pragma once
// Sprites drawn through fragment effects. A ShaderEffect wraps the program built from one
// fragment shader file; a ShaderEffectSprite draws through a default effect (in place of its
// own look) and an ordered list of extra effects, each one more copy of the sprite's quad:
// orders below 0 before the sprite, the others after it, ascending.
//
// An effect whose shader did not build has no program. Such an effect never takes the
// sprite's look away: as the default it leaves the sprite drawn as it is, as an extra copy it
// draws nothing.
#include <string>
#include <vector>

#include "engine/effects/EffectSprite.h"
#include "engine/effects/FragmentShader.h"

namespace game {

class ShaderEffectSprite;

class ShaderEffect : public engine::Ref {
public:
    ~ShaderEffect() override = default;
    // Reads the fragment shader file and builds the program from it. False, leaving no
    // program, when the file cannot be found or read.
    bool initProgramState(const std::string& fragmentFile);
    // Null when the shader did not build.
    engine::FragmentShader* programState() const { return program_.get(); }
    const std::string& fragmentSource() const { return source_; }
    // Told which sprite the effect is attached to; effects that need nothing of it ignore it.
    virtual void setTarget(ShaderEffectSprite* sprite) { (void)sprite; }

protected:
    ShaderEffect() = default;
    // What the program computes; our drawing backends run the effect itself, the shader text
    // is only kept.
    virtual engine::FragmentEffect effectKind() const { return engine::FragmentEffect::None; }

private:
    engine::RefPtr<engine::FragmentShader> program_;
    std::string source_;
};

// Turns what the sprite shows to grey.
class GreyScaleEffect : public ShaderEffect {
public:
    static constexpr const char* kFragmentFile = "suitable/kvx_sui_facility.fsh";
    ENGINE_CREATE_FUNC(GreyScaleEffect)
    // True even when the shader file is missing: the effect then has no program.
    bool init();

protected:
    engine::FragmentEffect effectKind() const override { return engine::FragmentEffect::GreyScale; }
};

class ShaderEffectSprite : public engine::EffectSprite {
public:
    ENGINE_CREATE_FUNC(ShaderEffectSprite)
    static ShaderEffectSprite* create(const std::string& file);
    bool init() override;
    const char* typeName() const override { return "ShaderEffectSprite"; }

    // The effect the sprite itself is drawn through. Setting the current one again changes
    // nothing; null goes back to the sprite's own look.
    void setEffect(ShaderEffect* effect);
    ShaderEffect* getEffect() const { return default_.get(); }
    // One more copy of the quad through `effect`, drawn in the order's place. The effect is
    // kept (and counted once per time it was added) until the sprite goes.
    void addEffect(ShaderEffect* effect, long long order);
    size_t getExtraEffectCount() const { return extras_.size(); }

    // A new sprite (not added anywhere) showing `sprite`'s frame in grey, placed, anchored,
    // scaled, turned and flipped like it, so that in the same parent it covers it exactly.
    static ShaderEffectSprite* createGreyCopy(engine::Sprite* sprite);

    // Nothing is drawn while the sprite's bounds lie wholly outside the visible area.
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world, uint8_t opacity,
              const engine::Color3B& color) override;

private:
    engine::RefPtr<ShaderEffect> default_;
    std::vector<engine::RefPtr<ShaderEffect>> extras_;
};

}  // namespace game
