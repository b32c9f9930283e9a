#pragma once
// Skeletons made from descriptions written inline in a test, with pictures of a given size
// in the sprite-frame cache, on screen in a fresh engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace test_support {

class SkeletonTest : public EngineTest {
protected:
    void TearDown() override;

    // A node of the description `json`, added to the scene at the origin.
    engine::SkeletonNode* skeleton(const std::string& json, float scale = 1);
    // A plain picture of that name and size in the sprite-frame cache, for the test's length.
    void picture(const std::string& name, int width, int height);
    // What one drawn frame of the scene put in the draw list.
    const std::vector<engine::DrawCommand>& drawFrame();

    // The world position and counter-clockwise rotation of a bone (NaN when it is unknown).
    struct BoneAt {
        float x, y, rotation;
    };
    BoneAt bone(engine::SkeletonNode* node, const std::string& name);

private:
    testsupport::TempDir dir_{"skeleton-test"};
    std::vector<std::string> pictures_;
    int files_ = 0;
};

// The centre of the bounding box of a quad's vertices.
engine::Vec2 quadCentre(const engine::DrawCommand& command);

}  // namespace test_support
