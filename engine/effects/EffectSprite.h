#pragma once
// A sprite drawn through fragment shaders: a default shader that replaces the sprite's own
// effect list while it is set, and an ordered list of extra shaders, each drawing one more
// copy of the sprite's quad: those with an order below zero before the sprite, the others
// after it, in ascending order (equal orders keep the order they were added in).
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/effects/FragmentShader.h"

namespace engine {

class EffectSprite : public Sprite {
public:
    ENGINE_CREATE_FUNC(EffectSprite)
    static EffectSprite* create(const std::string& file);
    const char* typeName() const override { return "EffectSprite"; }

    // Null goes back to the sprite's own effect list.
    void setDefaultEffect(FragmentShader* shader) { default_ = shader; }
    FragmentShader* getDefaultEffect() const { return default_.get(); }
    // A null shader (one that did not build) is ignored, as a copy without a program would be.
    void addEffect(FragmentShader* shader, long long order);
    // Removes every entry of the shader.
    void removeEffect(FragmentShader* shader);
    void clearEffects() { entries_.clear(); }
    size_t getEffectCount() const { return entries_.size(); }
    // The entries in drawing order.
    std::vector<FragmentShader*> getEffectShaders() const;

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    struct Entry {
        long long order;
        RefPtr<FragmentShader> shader;
    };
    void drawWith(const std::vector<FragmentEffect>& effects, Renderer& renderer, const AffineTransform& world,
                  uint8_t opacity, const Color3B& color);

    RefPtr<FragmentShader> default_;
    std::vector<Entry> entries_;
};

}  // namespace engine
