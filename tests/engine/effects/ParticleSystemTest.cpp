/*
 * Checks ParticleSystem from reading a plist through emission, removal and drawing. Most tests put
 * a system in the scene, step frames of 1/60 s and compare counts or parents with frame numbers
 * worked out from duration, rate and life. The expected numbers therefore depend on the values in
 * the two main plists, noted beside their names. The list of missing files is shared by all
 * systems, so the fixture clears it around each test.
 */
#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/EngineLog.h"
#include "tests/engine/effects/EffectsFixture.h"

namespace {

using engine::ParticleSystem;
using engine::RefPtr;
using engine::Vec2;

constexpr const char* kBurst = "effects/particles/burst.plist";      // 0.5 s, 30 max, life 0.25 s, additive
constexpr const char* kForever = "effects/particles/forever.plist";  // for ever, 10 max, 6/s, life 2 s, still

class ParticleSystemTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // Names noted by an earlier test would otherwise show up when a test compares the whole
        // list.
        ParticleSystem::clearMissingFiles();
    }
    void TearDown() override {
        ParticleSystem::clearMissingFiles();
        EffectsTest::TearDown();
    }
    // The scene is the parent, so stepFrames advances the system and auto-remove has a parent to
    // take it from.
    ParticleSystem* onScreen(const char* file) {
        ParticleSystem* ps = ParticleSystem::create(file);
        scene()->addChild(ps);
        return ps;
    }
};

TEST_F(ParticleSystemTest, ReadsTheEmitterFromThePlist) {
    ParticleSystem* ps = ParticleSystem::create(kBurst);
    ASSERT_TRUE(ps->isLoaded());
    const engine::ParticleConfig& c = ps->getConfig();
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_EQ(c.maxParticles, 30);
    EXPECT_FLOAT_EQ(c.life, 0.25f);
    // 30 particles over a life of 0.25 s give 120 a second, the rate at which the maximum is just
    // kept alive.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 120);  // max / life when the plist gives no rate
    EXPECT_FLOAT_EQ(c.gravity.y, -200);
    EXPECT_FLOAT_EQ(c.finishColor.a, 0);
    EXPECT_EQ(ps->getBlendMode(), engine::BlendMode::Additive);
    ASSERT_NE(ps->getTexture(), nullptr);  // named relative to the plist
    EXPECT_NE(ps->getTexture()->path().find("particles/spark.png"), std::string::npos);

    ParticleSystem* still = ParticleSystem::create(kForever);
    EXPECT_FLOAT_EQ(still->getEmissionRate(), 6);
    EXPECT_EQ(still->getBlendMode(), engine::BlendMode::Alpha);
    EXPECT_EQ(still->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(still->getConfig().finishSize, -1);
}

// Looking beside the plist first is a probe: a texture found under the name as written is no
// missing picture, and the log says nothing.
TEST_F(ParticleSystemTest, ATextureNamedFromTheRootIsFoundWithoutAMissingLine) {
    // The log is shared, so a line left by earlier code could fail the check below.
    engine::EngineLog::instance().clear();
    ParticleSystem* ps = ParticleSystem::create("effects/particles/shared_texture.plist");
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_NE(ps->getTexture()->path().find("effects/particles/spark.png"), std::string::npos);
    EXPECT_FALSE(engine::EngineLog::instance().contains("missing"));
    engine::EngineLog::instance().clear();
}

TEST_F(ParticleSystemTest, AutoRemoveLeavesTheParentWhenTheLastParticleDies) {
    struct Case {
        const char* label;
        const char* file;
        float duration;  // < -1: keep the plist's
        long removedAt;  // frame: duration + life
    };
    const Case cases[] = {
        {"plist duration", kBurst, -2, 45},
        {"duration override", kBurst, 1.0f, 75},
        {"duration override to nothing", kBurst, 0, 16},
        {"missing plist", "effects/particles/none.plist", -2, 1},
    };
    // Burst runs 0.5 s and its last particles live 0.25 s more: 0.75 s is 45 frames. With a
    // duration of 1 s it is 1.25 s, or 75 frames. A duration of 0 still plays out what the first
    // frame emitted, hence 16 and not 15. A system without a plist has nothing to play and goes on
    // the first frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The reference keeps the system alive once the scene lets go of it, so its parent and
        // state can still be read.
        RefPtr<ParticleSystem> ps = onScreen(c.file);
        // -1 is a real duration, for ever, so the cases use -2 to mean no override.
        if (c.duration >= -1) ps->setDuration(c.duration);
        ps->setAutoRemoveOnFinish(true);
        // Stopping one frame short shows that removal comes on exactly that frame and not earlier.
        stepFrames(c.removedAt - 1);
        EXPECT_EQ(ps->getParent(), scene());
        stepFrames(1);
        EXPECT_EQ(ps->getParent(), nullptr);
        EXPECT_TRUE(ps->isFinished());
    }
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheMaximumThenPlaysOut) {
    ParticleSystem* ps = onScreen(kBurst);
    stepFrames(1);
    EXPECT_EQ(ps->getParticleCount(), 2);  // 120 per second
    stepFrames(14);
    // Two particles a frame for 15 frames reach the maximum of 30, just as the first ones come to
    // the end of their 15 frames of life.
    EXPECT_EQ(ps->getParticleCount(), 30);
    for (int i = 0; i < 15; ++i) {
        stepFrames(1);
        EXPECT_LE(ps->getParticleCount(), 30);
    }
    EXPECT_FALSE(ps->isActive());  // 0.5 s of emission are over
    EXPECT_GT(ps->getParticleCount(), 0);
    // The youngest particles were born at the end of emission, so one more life of 15 frames
    // clears them all.
    stepFrames(15);
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), scene());  // without auto-remove it stays
}

TEST_F(ParticleSystemTest, StopLetsParticlesPlayOutAndResetStartsAfresh) {
    RefPtr<ParticleSystem> ps = onScreen(kBurst);
    stepFrames(5);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    // Five frames at two particles each. Stopping ends emission but leaves these alive.
    EXPECT_EQ(ps->getParticleCount(), 10);
    stepFrames(1);
    EXPECT_EQ(ps->getParticleCount(), 10);  // nothing new, nothing dead yet
    // Now 21 frames in: the last particles were born on frame 5 and have outlived their 15 frames.
    stepFrames(15);
    EXPECT_TRUE(ps->isFinished());

    ps->setAutoRemoveOnFinish(true);
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    stepFrames(10);
    ps->resetSystem();  // a restart drops what is alive
    EXPECT_EQ(ps->getParticleCount(), 0);
    // The second reset also starts the duration again: removal comes 45 frames after it. Had the
    // clock run on from the first reset, it would come after 35.
    stepFrames(44);
    EXPECT_EQ(ps->getParent(), scene());
    stepFrames(1);
    EXPECT_EQ(ps->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ForeverKeepsEmittingWithinItsMaximum) {
    ParticleSystem* ps = onScreen(kForever);
    ps->setAutoRemoveOnFinish(true);
    int most = 0;
    // 600 frames are 10 s, five lifetimes, so births and deaths overlap long enough to show a
    // count creeping past the maximum.
    for (int i = 0; i < 600; ++i) {
        stepFrames(1);
        most = std::max(most, ps->getParticleCount());
    }
    EXPECT_EQ(most, 10);  // 6 a second living 2 s would be 12
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParent(), scene());
}

TEST_F(ParticleSystemTest, OwnGeneratorMakesRunsRepeatableWhateverCRandDoes) {
    // Runs a burst for 10 frames and returns its particle positions as text, so that two runs
    // compare as strings. A seed of 0 leaves the system's own default in place.
    auto positions = [&](unsigned cSeed, uint64_t seed) {
        std::srand(cSeed);
        RefPtr<ParticleSystem> ps = onScreen(kBurst);
        if (seed) ps->setRandomSeed(seed);
        std::string out;
        // Drawing from the C generator between frames would shift the outcome if the system used
        // it too.
        for (int i = 0; i < 10; ++i) {
            (void)std::rand();
            stepFrames(1);
        }
        for (const engine::Particle& p : ps->getParticles()) out += std::to_string(p.pos.x) + "," + std::to_string(p.pos.y) + ";";
        // Each run starts in a scene without the previous run's system.
        ps->removeFromParent();
        return out;
    };
    // Different C seeds must give the same run, while another seed of the system's own must change
    // it; without that third check a system ignoring its seed would pass.
    const std::string first = positions(1, 0);
    EXPECT_EQ(positions(99, 0), first);
    EXPECT_NE(positions(1, 7), first);
    EXPECT_EQ(positions(5, 7), positions(6, 7));
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
    enum class Move { Emitter, Parent };
    struct Case {
        const char* label;
        ParticleSystem::PositionType type;
        Move move;
        Vec2 expected;  // the first particle, in the emitter's space, after the move
    };
    using PT = ParticleSystem::PositionType;
    // The emitter moves from (100, 100) to (300, 100), so a particle that stays behind is at -200
    // in the emitter's space. The parent moves by (50, 50), so one that stays in the world is at
    // (-50, -50). One that follows the move stays at (0, 0).
    const Case cases[] = {
        {"free stays where it was born when the emitter moves", PT::Free, Move::Emitter, Vec2(-200, 0)},
        {"free stays where it was born when the parent moves", PT::Free, Move::Parent, Vec2(-50, -50)},
        {"relative stays in the parent when the emitter moves", PT::Relative, Move::Emitter, Vec2(-200, 0)},
        {"relative follows the parent", PT::Relative, Move::Parent, Vec2(0, 0)},
        {"grouped follows the emitter", PT::Grouped, Move::Emitter, Vec2(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Node* parent = engine::Node::create();
        scene()->addChild(parent);
        ParticleSystem* ps = ParticleSystem::create(kForever);  // still particles, no spread
        ps->setPositionType(c.type);
        ps->setPosition(100, 100);
        parent->addChild(ps);
        // At 6 a second the first particle is due after 10 frames and the second after 20, so
        // exactly one exists.
        stepFrames(10);  // the first particle is born at 1/6 s
        ASSERT_EQ(ps->getParticleCount(), 1);
        if (c.move == Move::Emitter) ps->setPosition(300, 100);
        else parent->setPosition(50, 50);
        // No frame is stepped after the move, so the difference comes from the conversion alone,
        // not from an update of the particle.
        Vec2 at = ps->particlePosition(ps->getParticles()[0]);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, HostileValuesAreClampedAndNeverCrash) {
    ParticleSystem* ps = onScreen("effects/particles/hostile.plist");
    ASSERT_TRUE(ps->isLoaded());
    const engine::ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(c.maxParticles, engine::ParticleConfig::kMaxParticles);
    EXPECT_FLOAT_EQ(c.duration, -1);  // "inf" is no number: the default
    EXPECT_FLOAT_EQ(c.life, 0);
    EXPECT_FLOAT_EQ(c.speed, 0);
    // Color parts end up at the limits of the range 0 to 1.
    EXPECT_FLOAT_EQ(c.startColor.r, 1);
    EXPECT_FLOAT_EQ(c.startColor.a, 0);
    EXPECT_FLOAT_EQ(c.startSize, 0);
    EXPECT_EQ(c.positionType, ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(ps->getTexture(), nullptr);  // a name leading out of the assets is not followed
    stepFrames(5);
    EXPECT_LE(ps->getParticleCount(), engine::ParticleConfig::kMaxParticles);
    // A zero life or an extreme value could turn a position into NaN or infinity, which would go
    // on into the vertices.
    for (const engine::Particle& p : ps->getParticles()) {
        ASSERT_TRUE(std::isfinite(p.pos.x) && std::isfinite(p.pos.y));
    }
}

TEST_F(ParticleSystemTest, UnreadablePlistsEmitNothingAndAreNoted) {
    for (const char* file : {"effects/particles/broken.plist", "effects/particles/none.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* ps = onScreen(file);
        EXPECT_FALSE(ps->isLoaded());
        EXPECT_FALSE(ps->isActive());
        // A restart must not make a system active when it has no config to emit from.
        ps->resetSystem();  // an embedded system restarted by its screen
        stepFrames(30);
        EXPECT_EQ(ps->getParticleCount(), 0);
        EXPECT_TRUE(ps->isFinished());
    }
    // The second request for this file must not add a second entry; the comparison also fixes the
    // order as that of first failure.
    ParticleSystem::create("effects/particles/none.plist");
    const std::vector<std::string> expected = {"effects/particles/broken.plist", "effects/particles/none.plist"};
    EXPECT_EQ(ParticleSystem::missingFiles(), expected);
}

TEST_F(ParticleSystemTest, DrawsOneBatchOfTexturedQuads) {
    ParticleSystem* ps = onScreen(kBurst);
    ps->setPosition(360, 640);
    engine::Renderer renderer;
    renderer.enabled = true;
    scene()->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    EXPECT_TRUE(renderer.commands().empty());  // nothing emitted yet

    stepFrames(3);
    renderer.clear();
    scene()->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    ASSERT_EQ(renderer.commands().size(), 1u);
    const engine::DrawCommand& cmd = renderer.commands()[0];
    EXPECT_EQ(cmd.blend, engine::BlendMode::Additive);
    EXPECT_EQ(cmd.texture.get(), ps->getTexture());
    // Three frames at two particles each give 6 quads, and two triangles per quad make 36
    // vertices, all in one command.
    ASSERT_EQ(cmd.vertices().size(), static_cast<size_t>(ps->getParticleCount()) * 6);
    for (const engine::Vertex& v : cmd.vertices()) {
        EXPECT_NEAR(v.pos.x, 360, 40);  // a few frames of flight around the emitter
        EXPECT_NEAR(v.pos.y, 640, 40);
    }
}

}  // namespace
