/*
 * Writes each description to a temporary file and loads it with SkeletonNode::create, as a game
 * loads its own files. Pictures go into the shared sprite-frame cache, and their names are kept so
 * that TearDown can take them out again. After that a test steps frames and reads results back
 * through drawFrame, bone and quadCentre.
 */
#include "tests/engine/skeleton/SkeletonFixture.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"

namespace test_support {

void SkeletonTest::TearDown() {
    // The cache is a single instance, so a frame left in it would still be found by the next test.
    for (const std::string& name : pictures_) engine::SpriteFrameCache::instance().removeSpriteFrameByName(name);
    EngineTest::TearDown();
}

engine::SkeletonNode* SkeletonTest::skeleton(const std::string& json, float scale) {
    // The running number gives each skeleton of a test its own file: skeleton0.skel, then
    // skeleton1.skel.
    const std::string name = "skeleton" + std::to_string(files_++) + ".skel";
    EXPECT_TRUE(dir_.write(name, json));
    engine::SkeletonNode* node = engine::SkeletonNode::create(dir_.file(name), "", scale);
    scene()->addChild(node);
    return node;
}

void SkeletonTest::picture(const std::string& name, int width, int height) {
    auto pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width * height * 4), 0xff);
    engine::Texture2D* texture = engine::Texture2D::createWithPixels(width, height, pixels);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
    pictures_.push_back(name);
}

const std::vector<engine::DrawCommand>& SkeletonTest::drawFrame() {
    engine::Renderer& renderer = director()->getRenderer();
    // Drawing is on for this one frame; the returned reference is to the renderer's own list, so
    // read it before drawing again.
    renderer.enabled = true;
    stepFrames(1);
    renderer.enabled = false;
    return renderer.commands();
}

SkeletonTest::BoneAt SkeletonTest::bone(engine::SkeletonNode* node, const std::string& name) {
    engine::Vec2 at;
    float rotation = 0;
    if (!node->getBoneWorld(name, at, rotation)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan};
    }
    return {at.x, at.y, rotation};
}

engine::Vec2 quadCentre(const engine::DrawCommand& command) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const engine::Vertex& v : command.vertices()) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
    }
    return {(minX + maxX) / 2, (minY + maxY) / 2};
}

}  // namespace test_support
