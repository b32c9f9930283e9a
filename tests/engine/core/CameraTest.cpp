// The scene's default camera: where it stands, how moving it changes the picture, and that its
// motions land where they say.
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class CameraTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A 10 x 10 square with its corner at a known point of the plane.
        marker_ = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 10, 10);
        marker_->setPosition(kMarker);
        scene()->addChild(marker_);
    }
    // Where the marker's corner is drawn this frame; false when nothing is drawn.
    bool drawnCorner(Vec2& out) {
        engine::Renderer& renderer = director()->getRenderer();
        renderer.enabled = true;
        stepFrames(1);
        renderer.enabled = false;
        if (renderer.commands().size() != 1) return false;
        out = renderer.commands()[0].vertices()[0].pos;
        return true;
    }

    static constexpr Vec2 kMarker{460, 540};
    engine::LayerColor* marker_ = nullptr;
};

TEST_F(CameraTest, TheDefaultCameraShowsTheFlatPictureFromTheSixtyDegreeEyeDistance) {
    engine::Camera* camera = scene()->getDefaultCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera, scene()->getDefaultCamera());
    const Vec3 p = camera->getPosition3D();
    EXPECT_EQ(p.x, 360);
    EXPECT_EQ(p.y, 640);
    EXPECT_NEAR(p.z, 640 / std::tan(engine::kPi / 6), 1e-3);
    EXPECT_TRUE(camera->isAtDefault());
    EXPECT_EQ(camera->getZoom(), 1.0f);
    // No child of the scene: tree walks and dumps see only what the game added.
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    Vec2 corner;
    ASSERT_TRUE(drawnCorner(corner));
    EXPECT_EQ(corner, kMarker);
}

// Each case moves the camera by `delta` (eased) and back; the corner lands at the view centre
// plus its offset from the camera's x and y times eye / z.
TEST_F(CameraTest, AMovedCameraZoomsAndPansAboutItsXYAndMovesBackExactly) {
    struct Case {
        Vec3 delta;
        bool drawn;
    };
    const Case cases[] = {
        {{0, 0, -300}, true},    // the drop's zoom in
        {{0, 0, 300}, true},     // out: smaller
        {{-50, 80, -300}, true}, // in and aside
        {{40, 0, 0}, true},      // a plain pan
        {{0, 0, -1108.2f}, false},  // at the plane: nothing to see
    };
    engine::Camera* camera = scene()->getDefaultCamera();
    const Vec3 start = camera->getPosition3D();
    const float eye = camera->getEyeDistance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta.x << "," << c.delta.y << "," << c.delta.z);
        camera->runAction(engine::EaseSineInOut::create(engine::MoveBy3D::create(1.5, c.delta)));
        step(0.75);
        EXPECT_FALSE(camera->getPosition3D() == start);
        step(0.75);
        const Vec3 moved = start + c.delta;
        EXPECT_EQ(camera->getPosition3D(), moved);
        Vec2 corner;
        ASSERT_EQ(drawnCorner(corner), c.drawn);
        if (c.drawn) {
            const float zoom = eye / moved.z;
            EXPECT_NEAR(corner.x, 360 + (kMarker.x - moved.x) * zoom, 1e-3);
            EXPECT_NEAR(corner.y, 640 + (kMarker.y - moved.y) * zoom, 1e-3);
        }
        camera->runAction(engine::MoveTo3D::create(0.33, start));
        step(0.34);
        EXPECT_TRUE(camera->isAtDefault());
        ASSERT_TRUE(drawnCorner(corner));
        EXPECT_EQ(corner, kMarker);
    }
}

// The camera's actions belong to its scene: they wait while it is off stage and end with it.
TEST_F(CameraTest, CameraActionsFollowTheScenesLife) {
    const engine::RefPtr<engine::Scene> other(engine::Scene::create());
    engine::Camera* camera = other->getDefaultCamera();
    const Vec3 start = camera->getPosition3D();
    camera->runAction(engine::MoveBy3D::create(1, Vec3(0, 0, -100)));
    step(0.5);
    EXPECT_EQ(camera->getPosition3D(), start);
    director()->replaceScene(other.get());
    step(1.1);
    EXPECT_EQ(camera->getPosition3D(), start + Vec3(0, 0, -100));
    camera->runAction(engine::MoveBy3D::create(1, Vec3(0, 0, 100)));
    director()->replaceScene(engine::Scene::create());
    stepFrames(1);
    EXPECT_EQ(camera->getNumberOfRunningActions(), 0u);
}

}  // namespace
