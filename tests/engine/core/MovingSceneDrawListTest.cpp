// The draw list of a small moving scene, frame by frame, down to the bits of every vertex. The
// frame's fast paths (kept transforms, in-line offsets, the quad written in place, the steps of
// composite actions) must give exactly the numbers the plain arithmetic gave; a changed order
// of float operations shows here as a changed digest long before it shows on a screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// FNV-1a over the bytes of values; floats by their bit patterns, so -0 and 0 differ too.
class Digest {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

class MovingSceneDrawListTest : public test_support::EngineTest {
protected:
    engine::Texture2D* texture(int width, int height) {
        return engine::Texture2D::createWithPixels(
            width, height, std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width * height * 4), 0xff));
    }

    // Sprites that move, turn, scale, skew, flip and fade, some under a turned and scaled
    // group, one in a turned atlas frame and one with a global z; texture ids stand for the
    // textures so that the digest does not depend on addresses.
    void buildScene() {
        engine::Texture2D* plain = texture(8, 8);
        engine::Texture2D* sheet = texture(64, 32);
        textures_ = {plain, sheet};
        engine::Node* group = engine::Node::create();
        group->setPosition(Vec2(100, 200));
        group->setRotation(17);
        group->setScale(1.5f, 0.75f);
        scene()->addChild(group);
        for (int i = 0; i < 12; ++i) {
            engine::Sprite* s = engine::Sprite::createWithTexture(plain);
            s->setPosition(Vec2(static_cast<float>(i * 7) + 0.3f, static_cast<float>(i * 13) - 0.7f));
            const float dx = static_cast<float>(i % 5 + 1) * 3.3f;
            s->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.35 + i * 0.05, Vec2(dx, 8.1f)), engine::MoveBy::create(0.4, Vec2(-dx, -8.1f)))));
            if (i % 3 == 0) s->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.9, 123.4f)));
            if (i % 4 == 1)
                s->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::EaseSineInOut::create(engine::ScaleTo::create(0.3, 1.3f, 0.6f)),
                    engine::ScaleTo::create(0.25, 1.0f))));
            if (i % 5 == 2) s->setSkewX(11.5f);
            if (i % 6 == 3) s->setFlippedX(true);
            if (i % 7 == 4) s->setFlippedY(true);
            if (i % 4 == 3) s->setAnchorPoint(Vec2(0.2f, 0.9f));
            if (i % 5 == 4) s->setContentSize(Size(13, 5));
            if (i == 5) s->setGlobalZOrder(2);
            if (i == 7) {
                s->setOpacity(128);
                s->setColor(engine::Color3B(200, 100, 50));
            }
            (i % 2 == 0 ? scene() : group)->addChild(s, i % 3 - 1);
        }
        engine::Sprite* turned = engine::Sprite::createWithSpriteFrame(
            engine::SpriteFrame::create(sheet, Rect(32, 0, 24, 8), true, Vec2(-1, 2), Size(10, 26)));
        turned->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5, Vec2(5.5f, -3.25f)), engine::MoveBy::create(0.5, Vec2(-5.5f, 3.25f)))));
        group->addChild(turned);
    }

    uint64_t frameDigest(const engine::Renderer& renderer) const {
        Digest digest;
        for (const engine::DrawCommand& c : renderer.commands()) {
            digest.add(c.kind);
            digest.add(c.blend);
            digest.add(c.color);
            digest.add(c.globalZ);
            int id = -1;
            for (size_t t = 0; t < textures_.size(); ++t)
                if (c.texture.get() == textures_[t]) id = static_cast<int>(t);
            digest.add(id);
            for (const engine::Vertex& v : c.vertices()) {
                digest.add(v.pos.x);
                digest.add(v.pos.y);
                digest.add(v.color);
                digest.add(v.uv.x);
                digest.add(v.uv.y);
            }
        }
        return digest.value();
    }

    std::vector<engine::Texture2D*> textures_;
};

// Recorded from the frame as it was before its fast paths; any change of a mark, a vertex or
// the command order in any of the frames changes it.
TEST_F(MovingSceneDrawListTest, EveryFrameDrawsTheSameBitsAsThePlainArithmetic) {
    buildScene();
    engine::Renderer& renderer = director()->getRenderer();
    renderer.enabled = true;
    Digest frames;
    size_t commands = 0;
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        commands += renderer.commands().size();
        frames.add(frameDigest(renderer));
    }
    renderer.enabled = false;
    EXPECT_EQ(commands, 90u * 13u);
    EXPECT_EQ(frames.value(), 13195558309211473345ull);
}

}  // namespace
