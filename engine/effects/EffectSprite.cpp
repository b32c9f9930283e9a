/*
 * Keeps extra shaders sorted by order and draws the sprite's quad once for each, around the
 * sprite's own drawing. addEffect maintains the sorting that draw depends on, and each shader is
 * reduced to the effect list handed to drawWithEffects.
 */
#include "engine/effects/EffectSprite.h"

#include <algorithm>

namespace engine {

EffectSprite* EffectSprite::create(const std::string& file) {
    EffectSprite* s = create();
    if (s) s->setTexture(file);
    return s;
}

void EffectSprite::addEffect(FragmentShader* shader, long long order) {
    // Keeps null out of entries_, since draw dereferences each entry's shader unchecked.
    if (!shader) return;
    entries_.push_back({order, shader});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void EffectSprite::removeEffect(FragmentShader* shader) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.shader == shader; }),
                   entries_.end());
}

std::vector<FragmentShader*> EffectSprite::getEffectShaders() const {
    std::vector<FragmentShader*> out;
    for (const Entry& e : entries_) out.push_back(e.shader.get());
    return out;
}

void EffectSprite::drawWith(const std::vector<FragmentEffect>& effects, Renderer& renderer,
                            const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    drawWithEffects(renderer, world, opacity, color, effects);
}

void EffectSprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    auto listOf = [](const FragmentShader& shader) {
        // None becomes an empty list, so that copy is still drawn, just without an effect.
        return shader.effect() == FragmentEffect::None ? std::vector<FragmentEffect>{}
                                                       : std::vector<FragmentEffect>{shader.effect()};
    };
    auto it = entries_.begin();
    // Stops at the first order of zero or more, and the last loop resumes from the same iterator.
    // Orders -1, 0 and 2 give one copy before the sprite and two after.
    for (; it != entries_.end() && it->order < 0; ++it) drawWith(listOf(*it->shader), renderer, world, opacity, color);
    if (default_) drawWith(listOf(*default_), renderer, world, opacity, color);
    else Sprite::draw(renderer, world, opacity, color);
    for (; it != entries_.end(); ++it) drawWith(listOf(*it->shader), renderer, world, opacity, color);
}

}  // namespace engine
