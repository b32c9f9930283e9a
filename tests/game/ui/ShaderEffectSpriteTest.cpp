// Sprites drawn through fragment effects: the order of the extra copies, the default effect,
// effects whose shader did not build, and grey copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"
#include "engine/services/FileUtils.h"
#include "game/ui/ShaderEffectSprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::FragmentEffect;
using game::GreyScaleEffect;
using game::ShaderEffect;
using game::ShaderEffectSprite;

constexpr const char* kPlainShader = "test/plain.fsh";
constexpr const char* kFragmentSource = "void main() { gl_FragColor = vec4(1.0); }\n";

// An effect that leaves the colors alone, from a shader file of the test's own.
class PlainEffect : public ShaderEffect {
public:
    ENGINE_CREATE_FUNC(PlainEffect)
    bool init() {
        initProgramState(kPlainShader);
        return true;
    }
    // Overrides the base call only to remember the sprite, which lets a test see whom the effect
    // was handed to. The pointer is plain and holds no reference.
    void setTarget(ShaderEffectSprite* sprite) override { target = sprite; }
    ShaderEffectSprite* target = nullptr;
};

// Gives each test a shader folder of its own and one small texture. The plain shader is there from
// the start, while the grey one exists only after writeGreyShader(), so a test chooses whether the
// grey effect can build.
class ShaderEffectSpriteTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(shaders.ok());
        engine::FileUtils& files = engine::FileUtils::instance();
        // Saved before the paths are replaced, because the file service is a singleton and
        // TearDown() has to hand it back as it was.
        savedPaths = files.getSearchPaths();
        // Replaces the whole list instead of adding to it, so a grey shader in the game's own
        // assets cannot be found by the test that needs it missing.
        files.setSearchPaths({shaders.path()});
        ASSERT_TRUE(shaders.write(kPlainShader, kFragmentSource));
        // Four by four pixels at four bytes each: 64 bytes, all set to 200.
        auto pixels = std::make_shared<std::vector<uint8_t>>(4 * 4 * 4, 200);
        texture = engine::Texture2D::createWithPixels(4, 4, pixels);
        ASSERT_TRUE(texture);
    }
    void TearDown() override {
        engine::FileUtils::instance().setSearchPaths(savedPaths);
        EngineTest::TearDown();
    }
    void writeGreyShader() { ASSERT_TRUE(shaders.write(GreyScaleEffect::kFragmentFile, kFragmentSource)); }

    // The sprite is not put into the scene. A test either visits it directly through
    // drawnEffects() or holds it when it has to outlive a step.
    ShaderEffectSprite* makeSprite() {
        ShaderEffectSprite* sprite = ShaderEffectSprite::create();
        sprite->setSpriteFrame(engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, 4, 4)));
        sprite->setPosition(100, 100);
        return sprite;
    }
    // The effect lists of the commands the sprite draws, in drawing order.
    static std::vector<std::vector<FragmentEffect>> drawnEffects(engine::Node* node) {
        // A renderer local to the call, so the list holds the commands of this one visit and
        // nothing from the scene or from an earlier call.
        engine::Renderer renderer;
        renderer.enabled = true;
        node->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        std::vector<std::vector<FragmentEffect>> out;
        for (const engine::DrawCommand& command : renderer.commands()) out.push_back(command.effects());
        return out;
    }

    testsupport::TempDir shaders{"shader-effects"};
    std::vector<std::string> savedPaths;
    engine::RefPtr<engine::Texture2D> texture;
};

// A draw through PlainEffect also reports an empty list, so it looks the same as a draw without an
// effect. That is why the ordering test can pick out just the grey draw.
const std::vector<FragmentEffect> kPlain{};
const std::vector<FragmentEffect> kGrey{FragmentEffect::GreyScale};

TEST_F(ShaderEffectSpriteTest, ExtraEffectsDrawBelowZeroBeforeTheSpriteAndTheRestAfterInAscendingOrder) {
    writeGreyShader();
    // Added in the order 2, -1, 0; one of the four draws grey, which shows where each one lands.
    struct Case {
        const char* grey;  // which draw goes through the grey effect
        std::vector<std::vector<FragmentEffect>> expected;  // draws -1, sprite, 0, 2
    };
    // In the row "order 0", the effect added last with order 0 is the grey one. The draws sort to
    // -1, sprite, 0, 2, so grey comes third although it was added third for another reason:
    // sorting by insertion would give 2, -1, 0.
    const Case cases[] = {
        {"order -1", {kGrey, kPlain, kPlain, kPlain}},
        {"sprite", {kPlain, kGrey, kPlain, kPlain}},
        {"order 0", {kPlain, kPlain, kGrey, kPlain}},
        {"order 2", {kPlain, kPlain, kPlain, kGrey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grey);
        const std::string grey = c.grey;
        ShaderEffectSprite* sprite = makeSprite();
        // Makes the grey effect for the one name under test and a plain effect for the others, so
        // the four rows share the same three addEffect() calls.
        auto effect = [&grey](const char* name) -> ShaderEffect* {
            if (grey == name) return GreyScaleEffect::create();
            return PlainEffect::create();
        };
        sprite->addEffect(effect("order 2"), 2);
        sprite->addEffect(effect("order -1"), -1);
        sprite->addEffect(effect("order 0"), 0);
        // The sprite's own draw turns grey through its default effect, not through an extra one,
        // so it stays a single draw and the total remains four.
        if (grey == "sprite") sprite->setEffect(GreyScaleEffect::create());
        EXPECT_EQ(drawnEffects(sprite), c.expected);
    }
}

TEST_F(ShaderEffectSpriteTest, EffectsAreKeptAndToldTheirSprite) {
    ShaderEffectSprite* sprite = makeSprite();
    engine::RefPtr<PlainEffect> effect(PlainEffect::create());
    // Taken after the RefPtr has its share. It also includes the reference create() leaves to be
    // dropped at the end of a frame, which is why the final counts are one lower than this.
    const int before = effect->getReferenceCount();
    sprite->setEffect(effect.get());
    EXPECT_EQ(effect->target, sprite);
    EXPECT_EQ(effect->getReferenceCount(), before + 1);
    // Setting the same default again keeps one reference.
    sprite->setEffect(effect.get());
    EXPECT_EQ(effect->getReferenceCount(), before + 1);
    EXPECT_EQ(sprite->getEffect(), effect.get());

    engine::RefPtr<PlainEffect> extra(PlainEffect::create());
    sprite->addEffect(extra.get(), 5);
    EXPECT_EQ(extra->target, sprite);
    EXPECT_EQ(extra->getReferenceCount(), before + 1);

    // The sprite lets go of all of them when it goes.
    engine::RefPtr<ShaderEffectSprite> hold(sprite);
    // Lets the frame's temporary references go. The sprite is held across the step so that it is
    // still alive here and dies at the reset below, when its own references to the effects must go
    // too.
    step(0.1);
    hold.reset();
    // What remains is the test's own RefPtr: one reference for the sprite and one for the finished
    // frame have gone from before + 1.
    EXPECT_EQ(effect->getReferenceCount(), before - 1);
    EXPECT_EQ(extra->getReferenceCount(), before - 1);
}

TEST_F(ShaderEffectSpriteTest, AnEffectWhoseShaderIsMissingNeverTakesTheSpritesLookAway) {
    // No grey shader file here.
    GreyScaleEffect* grey = GreyScaleEffect::create();
    ASSERT_NE(grey, nullptr);  // the effect is made even so ...
    EXPECT_EQ(grey->programState(), nullptr);  // ... without a program
    ShaderEffectSprite* sprite = makeSprite();
    sprite->setEffect(grey);
    // A default effect without a program falls back to the ordinary look: one draw with no
    // effects, not zero draws.
    EXPECT_EQ(drawnEffects(sprite), (std::vector<std::vector<FragmentEffect>>{kPlain}));
    // As an extra copy it draws nothing at all.
    sprite->addEffect(GreyScaleEffect::create(), -3);
    sprite->addEffect(PlainEffect::create(), 1);
    // The two draws are the sprite itself and the plain copy at order 1. The grey copy at -3 adds
    // no command, yet it still counts as an extra effect below.
    EXPECT_EQ(drawnEffects(sprite), (std::vector<std::vector<FragmentEffect>>{kPlain, kPlain}));
    EXPECT_EQ(sprite->getExtraEffectCount(), 2u);
}

TEST_F(ShaderEffectSpriteTest, GreyCopyCoversTheSpriteItWasMadeFrom) {
    writeGreyShader();
    engine::Sprite* icon = engine::Sprite::createWithTexture(texture.get());
    // Position, scale, anchor and rotation all get values away from the defaults, so a copy that
    // missed one of them would differ in the transform.
    icon->setPosition(210, 330);
    icon->setScale(1.5f, 0.75f);
    icon->setAnchorPoint(engine::Vec2(0, 1));
    icon->setRotation(30);
    icon->setFlippedX(true);
    scene()->addChild(icon);
    ShaderEffectSprite* copy = ShaderEffectSprite::createGreyCopy(icon);
    ASSERT_NE(copy, nullptr);
    // The copy comes back without a parent, and placing it is the caller's job. Here it goes
    // beside the icon, so both world transforms pass through the same parent.
    EXPECT_EQ(copy->getParent(), nullptr);
    scene()->addChild(copy);
    EXPECT_EQ(copy->getSpriteFrame(), icon->getSpriteFrame());
    const engine::AffineTransform a = icon->getNodeToWorldTransform(), b = copy->getNodeToWorldTransform();
    // Six numbers describe the whole transform: four for rotation and scale, two for the shift.
    // The anchor shows up in the shift, and the flip is asked about separately.
    const float original[] = {a.a, a.b, a.c, a.d, a.tx, a.ty};
    const float grey[] = {b.a, b.b, b.c, b.d, b.tx, b.ty};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(original[i], grey[i]) << "transform component " << i;
    EXPECT_TRUE(copy->isFlippedX());
    const auto drawn = drawnEffects(copy);
    EXPECT_EQ(drawn, (std::vector<std::vector<FragmentEffect>>{kGrey}));
    // Null in, a plain empty sprite out.
    EXPECT_NE(ShaderEffectSprite::createGreyCopy(nullptr), nullptr);
}

TEST_F(ShaderEffectSpriteTest, NothingIsDrawnOutsideTheVisibleArea) {
    ShaderEffectSprite* sprite = makeSprite();
    // The sprite is 4 units wide, so at x = -500 it lies wholly to the left of the view. The
    // second position is close to the far corner but still inside, and must give one draw.
    sprite->setPosition(-500, 100);
    EXPECT_TRUE(drawnEffects(sprite).empty());
    sprite->setPosition(719, 1279);
    EXPECT_EQ(drawnEffects(sprite).size(), 1u);
}

}  // namespace
