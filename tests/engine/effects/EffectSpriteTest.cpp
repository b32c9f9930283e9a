/*
 * Renders a scene holding one effect sprite and compares the effect list of each recorded quad
 * with the expected sequence. A sprite draws itself once, plus one copy per added shader, placed
 * before or after it by the shader's order. The sprite's own quad uses its effect list unless a
 * default shader is set. The tests change the sprite, then render the scene afresh, so each
 * expectation describes the whole frame at that moment.
 */
#include "engine/effects/EffectSprite.h"

#include <gtest/gtest.h>

#include "tests/engine/effects/EffectsFixture.h"

namespace {

using engine::EffectSprite;
using engine::FragmentEffect;
using engine::FragmentShader;
using engine::RefPtr;
using Effects = std::vector<FragmentEffect>;

class EffectSpriteTest : public effects_test::EffectsTest {
protected:
    // The effect list of every quad drawn, in drawing order.
    std::vector<Effects> drawnEffects() {
        // A new renderer per call, so commands from an earlier drawing are not counted again.
        engine::Renderer renderer;
        renderer.enabled = true;
        scene()->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        std::vector<Effects> out;
        for (const auto& cmd : renderer.commands()) out.push_back(cmd.effects());
        return out;
    }
    void SetUp() override {
        EffectsTest::SetUp();
        grey = FragmentShader::createFromFile("effects/grey.fsh", FragmentEffect::GreyScale);
        plain = FragmentShader::createBuiltIn(FragmentEffect::None);
    }
    // These references keep the shaders alive while the tests pass raw pointers to the sprite.
    RefPtr<FragmentShader> grey;
    RefPtr<FragmentShader> plain;
};

TEST_F(EffectSpriteTest, ShaderFromAFileKeepsItsSourceAndAMissingOneIsNull) {
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->effect(), FragmentEffect::GreyScale);
    EXPECT_NE(grey->source().find("gl_FragColor"), std::string::npos);
    EXPECT_EQ(FragmentShader::createFromFile("effects/none.fsh", FragmentEffect::GreyScale), nullptr);
}

TEST_F(EffectSpriteTest, ExtraCopiesDrawBeforeAndAfterTheSpriteByOrder) {
    EffectSprite* s = EffectSprite::create("images/red_40x20.png");
    scene()->addChild(s);
    s->addEffect(grey.get(), 2);
    s->addEffect(plain.get(), -1);
    s->addEffect(grey.get(), 0);
    s->addEffect(plain.get(), 0);  // equal orders keep the order they came in
    s->addEffect(nullptr, -5);     // a shader that did not build draws nothing
    // Sorted by order: -1, 0, 0, 2. The null shader is not listed.
    const std::vector<FragmentShader*> order = {plain.get(), grey.get(), plain.get(), grey.get()};
    EXPECT_EQ(s->getEffectShaders(), order);

    const Effects G{FragmentEffect::GreyScale};
    // Only the copy with order -1 precedes the sprite, whose quad is the second; order 0 already
    // draws after it. A shader with the None effect gives an empty list.
    EXPECT_EQ(drawnEffects(), (std::vector<Effects>{{}, {}, G, {}, G}));
    s->setDefaultEffect(grey.get());  // the sprite itself goes grey
    EXPECT_EQ(drawnEffects(), (std::vector<Effects>{{}, G, G, {}, G}));
}

TEST_F(EffectSpriteTest, DefaultEffectReplacesTheOwnListUntilCleared) {
    EffectSprite* s = EffectSprite::create("images/red_40x20.png");
    scene()->addChild(s);
    s->setEffects({FragmentEffect::None, FragmentEffect::GreyScale});
    s->setDefaultEffect(plain.get());
    // The default stands in for both own effects, and being None it leaves the quad's list empty.
    EXPECT_EQ(drawnEffects(), std::vector<Effects>{Effects{}});
    s->setDefaultEffect(nullptr);
    EXPECT_EQ(drawnEffects(), (std::vector<Effects>{{FragmentEffect::None, FragmentEffect::GreyScale}}));
    EXPECT_EQ(s->getEffects().size(), 2u);  // drawing copies never disturbs the own list
}

TEST_F(EffectSpriteTest, RemovingAndClearingDropCopies) {
    EffectSprite* s = EffectSprite::create("images/red_40x20.png");
    scene()->addChild(s);
    s->addEffect(grey.get(), 1);
    s->addEffect(plain.get(), 2);
    s->addEffect(grey.get(), 3);
    // Removes both copies that use this shader, orders 1 and 3, leaving two quads: the sprite and
    // the plain copy.
    s->removeEffect(grey.get());
    EXPECT_EQ(s->getEffectShaders(), std::vector<FragmentShader*>{plain.get()});
    EXPECT_EQ(drawnEffects().size(), 2u);
    s->clearEffects();
    EXPECT_EQ(drawnEffects().size(), 1u);
}

}  // namespace
