// What a 3-D sprite draws: which faces show for a turn, where their corners land in perspective,
// its fallback model, and the cascades every node has.
#include "engine/core/Sprite3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Director.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::BoxModel;
using engine::Vec2;
using engine::Vec3;

// Face f covers the f-th sixth of the texture, so a drawn vertex's u tells its face.
const char* const kStripModel = R"({"size": [1, 1, 1], "faces": {
    "front": [0, 0, 0.125, 1], "back": [0.125, 0, 0.125, 1], "right": [0.25, 0, 0.125, 1],
    "left": [0.375, 0, 0.125, 1], "top": [0.5, 0, 0.125, 1], "bottom": [0.625, 0, 0.125, 1]}})";

class Sprite3DTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::instance();
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        ASSERT_TRUE(dir_.write("strip.c3b", kStripModel));
        ASSERT_TRUE(dir_.write("broken.c3b", R"({"size": [1, -2, 1]})"));
        files.setDefaultResourceRoot(dir_.path());
        files.setSearchPaths({});
        engine::Sprite3D::clearMissingFiles();
    }
    void TearDown() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        engine::Sprite3D::clearMissingFiles();
        EngineTest::TearDown();
    }

    engine::Sprite3D* die(const Vec3& turn, engine::Node* parent = nullptr) {
        engine::Sprite3D* sprite = engine::Sprite3D::create("strip.c3b", "");
        sprite->setPosition(360, 640);
        sprite->setScale(50);
        sprite->setRotation3D(turn);
        (parent ? parent : scene())->addChild(sprite);
        return sprite;
    }
    const std::vector<engine::DrawCommand>& drawFrame() {
        engine::Renderer& renderer = director()->getRenderer();
        renderer.enabled = true;
        stepFrames(1);
        renderer.enabled = false;
        return renderer.commands();
    }
    // The faces drawn by the one command of the frame, by name.
    std::set<std::string> facesDrawn() {
        const std::vector<engine::DrawCommand>& commands = drawFrame();
        std::set<std::string> faces;
        if (commands.size() != 1) return {"commands: " + std::to_string(commands.size())};
        const engine::CommandVertices v = commands[0].vertices();
        for (size_t i = 0; i + 6 <= v.size(); i += 6) {
            const float u = std::min({v[i].uv.x, v[i + 1].uv.x, v[i + 2].uv.x});
            faces.insert(BoxModel::kFaceNames[static_cast<int>(std::lround(u * 8))]);
        }
        return faces;
    }

    testsupport::TempDir dir_{"sprite3d"};
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

// Faces turned away are never drawn; a turn shows the side the rotation's sense says.
TEST_F(Sprite3DTest, OnlyTheFacesTurnedTowardsTheViewerAreDrawn) {
    struct Case {
        Vec3 turn;
        std::set<std::string> faces;
    };
    const Case cases[] = {
        {{0, 0, 0}, {"front"}},
        {{0, 90, 0}, {"right"}},
        {{0, -90, 0}, {"left"}},
        {{0, 180, 0}, {"back"}},
        {{90, 0, 0}, {"bottom"}},
        {{-90, 0, 0}, {"top"}},
        {{0, 0, 45}, {"front"}},
        {{-30, 40, 0}, {"front", "right", "top"}},
        {{2160 + 90, 0, 0}, {"bottom"}},
    };
    engine::Sprite3D* sprite = die(Vec3());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn.x << "," << c.turn.y << "," << c.turn.z);
        sprite->setRotation3D(c.turn);
        EXPECT_EQ(facesDrawn(), c.faces);
    }
    // A mirroring ancestor turns the box inside out; what shows is still its outside.
    engine::Node* mirror = engine::Node::create();
    mirror->setScale(-1, 1);
    mirror->setPosition(720, 0);
    scene()->addChild(mirror);
    sprite->removeFromParent();
    die(Vec3(0, 90, 0), mirror);
    EXPECT_EQ(facesDrawn(), std::set<std::string>{"right"});
}

// The front face of a 50-unit cube lies 25 units towards the eye: it is drawn larger than 50 by
// eye / (eye - 25), about the node's own position, and grows again with the camera's zoom.
TEST_F(Sprite3DTest, CornersAreProjectedInPerspectiveAboutTheNodesOrigin) {
    die(Vec3());
    const float eye = engine::eyeDistanceFor(1280);
    for (float cameraIn : {0.0f, 300.0f}) {
        SCOPED_TRACE(cameraIn);
        engine::Camera* camera = scene()->getDefaultCamera();
        camera->setPosition3D(camera->getDefaultPosition() - Vec3(0, 0, cameraIn));
        const float zoom = camera->getZoom();
        const std::vector<engine::DrawCommand>& commands = drawFrame();
        ASSERT_EQ(commands.size(), 1u);
        const engine::CommandVertices v = commands[0].vertices();
        ASSERT_EQ(v.size(), 6u);
        const float half = 25 * zoom * eye / (eye - 25 * zoom);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const engine::Vertex& p : v) {
            minX = std::min(minX, p.pos.x), maxX = std::max(maxX, p.pos.x);
            minY = std::min(minY, p.pos.y), maxY = std::max(maxY, p.pos.y);
        }
        EXPECT_NEAR(minX, 360 - half, 1e-2);
        EXPECT_NEAR(maxX, 360 + half, 1e-2);
        EXPECT_NEAR(minY, 640 - half, 1e-2);
        EXPECT_NEAR(maxY, 640 + half, 1e-2);
    }
}

// A model that cannot be read still draws: the unit cube, the whole texture on every face.
TEST_F(Sprite3DTest, AMissingOrBrokenModelFallsBackToTheUnitCubeLoggedOnce) {
    engine::EngineLog::instance().clear();
    for (const char* file : {"absent.c3b", "broken.c3b", "absent.c3b"}) {
        SCOPED_TRACE(file);
        engine::Sprite3D* sprite = engine::Sprite3D::create(file, "");
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isFallbackModel());
        EXPECT_EQ(sprite->getModel().size, Vec3(1, 1, 1));
        for (const engine::Rect& face : sprite->getModel().faces) EXPECT_EQ(face, engine::Rect(0, 0, 1, 1));
    }
    EXPECT_EQ(engine::Sprite3D::missingFiles(), (std::vector<std::string>{"absent.c3b", "broken.c3b"}));
    EXPECT_TRUE(engine::EngineLog::instance().contains("asset model absent.c3b: missing"));
    EXPECT_TRUE(engine::EngineLog::instance().contains("asset model broken.c3b: unreadable"));
    EXPECT_FALSE(engine::Sprite3D::create("strip.c3b", "")->isFallbackModel());

    BoxModel model;
    EXPECT_TRUE(BoxModel::parse(R"({"size": [2, 1, 0.5], "faces": {"top": [0.5, 0, 0.5, 1], "left": [2, 0, 1, 1]}})",
                                model));
    EXPECT_EQ(model.size, Vec3(2, 1, 0.5f));
    EXPECT_EQ(model.faces[BoxModel::kTop], engine::Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(model.faces[BoxModel::kLeft], engine::Rect(0, 0, 1, 1));  // out of the texture: whole
    for (const char* bad : {"", "[1, 2]", R"({"size": [1, 1]})", R"({"size": [1, 1, 1e9]})", R"({"faces": {}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(BoxModel::parse(bad, model));
        EXPECT_EQ(model.size, Vec3(1, 1, 1));
    }
}

// Opacity and colour come down from the ancestors; a global z of 1 draws over later 2-D popups.
TEST_F(Sprite3DTest, OpacityColourAndGlobalZCascadeAsOnEveryNode) {
    engine::Node* holder = engine::Node::create();
    holder->setOpacity(128);
    holder->setColor(engine::Color3B(255, 0, 0));
    scene()->addChild(holder);
    engine::Sprite3D* sprite = die(Vec3(-30, 40, 0), holder);
    sprite->setGlobalZOrder(1);
    scene()->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 200, 200));
    const std::vector<engine::DrawCommand>& commands = drawFrame();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].texture, nullptr);
    EXPECT_EQ(commands[0].vertices().size(), 6u);   // the popup's quad first
    ASSERT_EQ(commands[1].vertices().size(), 18u);  // then the die's three faces
    EXPECT_EQ(commands[1].globalZ, 1.0f);
    for (const engine::Vertex& v : commands[1].vertices()) {
        EXPECT_EQ(v.color.a, 128);
        EXPECT_GT(v.color.r, 0);
        EXPECT_EQ(v.color.g, 0);
        EXPECT_EQ(v.color.b, 0);
    }
    holder->setOpacity(0);
    EXPECT_EQ(drawFrame().size(), 1u);
}

}  // namespace
