#include "game/ui/ShaderEffectSprite.h"

#include "engine/core/Director.h"

namespace game {

bool ShaderEffect::initProgramState(const std::string& fragmentFile) {
    program_ = engine::FragmentShader::createFromFile(fragmentFile, effectKind());
    source_ = program_ ? program_->source() : std::string();
    return static_cast<bool>(program_);
}

bool GreyScaleEffect::init() {
    initProgramState(kFragmentFile);
    return true;
}

ShaderEffectSprite* ShaderEffectSprite::create(const std::string& file) {
    // Like every sprite, a missing image gives an empty sprite that shows a placeholder.
    ShaderEffectSprite* sprite = create();
    if (sprite) sprite->setTexture(file);
    return sprite;
}

bool ShaderEffectSprite::init() {
    if (!EffectSprite::init()) return false;
    extras_.reserve(2);
    return true;
}

void ShaderEffectSprite::setEffect(ShaderEffect* effect) {
    if (effect == default_.get()) return;
    if (effect) effect->setTarget(this);
    default_ = effect;
    // Without a program the sprite keeps its own look rather than drawing through nothing.
    setDefaultEffect(effect ? effect->programState() : nullptr);
}

void ShaderEffectSprite::addEffect(ShaderEffect* effect, long long order) {
    if (!effect) return;
    extras_.emplace_back(effect);
    effect->setTarget(this);
    // A copy through an effect without a program would draw nothing: the engine skips it.
    EffectSprite::addEffect(effect->programState(), order);
}

ShaderEffectSprite* ShaderEffectSprite::createGreyCopy(engine::Sprite* sprite) {
    ShaderEffectSprite* copy = create();
    if (!copy || !sprite) return copy;
    copy->setPosition(sprite->getPosition());
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    copy->setSpriteFrame(sprite->getSpriteFrame());
    // Position and scale alone only cover the original when it uses the default anchor and
    // no rotation or flip; take those as well.
    copy->setAnchorPoint(sprite->getAnchorPoint());
    copy->setRotation(sprite->getRotation());
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
    copy->setContentSize(sprite->getContentSize());
    if (GreyScaleEffect* grey = GreyScaleEffect::create()) copy->setEffect(grey);
    return copy;
}

void ShaderEffectSprite::draw(engine::Renderer& renderer, const engine::AffineTransform& world, uint8_t opacity,
                              const engine::Color3B& color) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    if (visible.width > 0 && visible.height > 0) {
        const engine::Size size = getContentSize();
        const engine::Rect bounds = world.applyToRect(engine::Rect(0, 0, size.width, size.height));
        if (!bounds.intersectsRect(engine::Rect(director->getVisibleOrigin(), visible))) return;
    }
    EffectSprite::draw(renderer, world, opacity, color);
}

}  // namespace game
