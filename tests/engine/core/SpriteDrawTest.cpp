// What a sprite puts in the draw list for the frames an atlas can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/NineSlice.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class SpriteDrawTest : public test_support::EngineTest {
protected:
    engine::Texture2D* texture(int width, int height) {
        return engine::Texture2D::createWithPixels(
            width, height, std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width * height * 4), 0xff));
    }
    const std::vector<engine::DrawCommand>& drawn(engine::Node* node) {
        node->setAnchorPoint(Vec2(0, 0));
        scene()->addChild(node);
        engine::Renderer& renderer = director()->getRenderer();
        renderer.enabled = true;
        stepFrames(1);
        renderer.enabled = false;
        return renderer.commands();
    }
};

// A frame stored turned in its sheet draws upright in its trimmed place: the stored 24 x 8
// region becomes an 8 x 24 quad, shifted by the offset inside the 10 x 26 original.
TEST_F(SpriteDrawTest, ATurnedFrameDrawsUprightInsideItsOriginalSize) {
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture(64, 32), Rect(32, 0, 24, 8), true, Vec2(-1, 2), Size(10, 26));
    const std::vector<engine::DrawCommand>& commands = drawn(engine::Sprite::createWithSpriteFrame(frame));
    ASSERT_EQ(commands.size(), 1u);
    const engine::CommandVertices quad = commands[0].vertices();
    ASSERT_EQ(quad.size(), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (const engine::Vertex& v : quad) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 8);
    EXPECT_FLOAT_EQ(minY, 3);
    EXPECT_FLOAT_EQ(maxY, 27);
    EXPECT_FLOAT_EQ(minU, 0.5f);
    EXPECT_FLOAT_EQ(maxU, 0.875f);
    EXPECT_FLOAT_EQ(minV, 0);
    EXPECT_FLOAT_EQ(maxV, 0.25f);
}

// A frame on an image without area has nothing to draw, and draws no stand-in either.
TEST_F(SpriteDrawTest, AFrameWithoutAreaDrawsNothing) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(texture(0, 0), Rect()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(drawn(sprite).empty());
}

// One part of a nine-slice draw: its rectangle in node space and in texture space.
struct Part {
    Rect pos, uv;
};

std::vector<Part> partsOf(const engine::CommandVertices& vertices) {
    std::vector<Part> parts;
    for (size_t first = 0; first + 6 <= vertices.size(); first += 6) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minU = 1e9f, maxU = -1e9f, minV = 1e9f,
              maxV = -1e9f;
        for (size_t k = first; k < first + 6; ++k) {
            const engine::Vertex& v = vertices[k];
            minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
            minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
            minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
            minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
        }
        parts.push_back({Rect(minX, minY, maxX - minX, maxY - minY), Rect(minU, minV, maxU - minU, maxV - minV)});
    }
    return parts;
}

// A 40 x 20 picture cut 10 px from the left, 4 from the top, 10 from the right and 6 from the
// bottom, drawn at several sizes: corners keep their pixels, and a size below two corners
// shrinks them together and drops the middle.
TEST_F(SpriteDrawTest, ANineSliceKeepsItsCornersAndDropsTheMiddleWhenTooSmall) {
    struct Case {
        Size size;
        std::vector<float> xs, ys;  // the cuts each part starts and ends at, in node space
        size_t parts;
    };
    const Case cases[] = {
        {{100, 50}, {0, 10, 90, 100}, {0, 6, 46, 50}, 9},
        {{40, 20}, {0, 10, 30, 40}, {0, 6, 16, 20}, 9},    // its own size: nothing stretches
        {{20, 10}, {0, 10, 10, 20}, {0, 6, 6, 10}, 4},     // exactly the corners
        {{10, 50}, {0, 5, 5, 10}, {0, 6, 46, 50}, 6},      // narrower than two corners
        {{100, 5}, {0, 10, 90, 100}, {0, 3, 3, 5}, 6},     // lower than two corners
    };
    for (const Case& c : cases) {
        engine::NineSliceSprite* sprite = engine::NineSliceSprite::create();
        sprite->setSpriteFrame(engine::SpriteFrame::create(texture(40, 20), Rect(0, 0, 40, 20)));
        sprite->setCapInsets({10, 4, 10, 6});
        sprite->setContentSize(c.size);
        const std::vector<engine::DrawCommand>& commands = drawn(sprite);
        ASSERT_EQ(commands.size(), 1u) << c.size.width << "x" << c.size.height;
        const std::vector<Part> parts = partsOf(commands[0].vertices());
        ASSERT_EQ(parts.size(), c.parts) << c.size.width << "x" << c.size.height;
        // Every part spans one band between neighbouring cuts; the corners show their pixels.
        for (const Part& part : parts) {
            auto band = [](const std::vector<float>& cuts, float low, float high) {
                for (size_t k = 0; k + 1 < cuts.size(); ++k)
                    if (low == cuts[k] && high == cuts[k + 1]) return static_cast<int>(k);
                return -1;
            };
            const int column = band(c.xs, part.pos.getMinX(), part.pos.getMaxX());
            const int row = band(c.ys, part.pos.getMinY(), part.pos.getMaxY());
            ASSERT_GE(column, 0) << c.size.width << "x" << c.size.height << " x " << part.pos.getMinX();
            ASSERT_GE(row, 0) << c.size.width << "x" << c.size.height << " y " << part.pos.getMinY();
            const float us[] = {0, 0.25f, 0.75f, 1}, vs[] = {1, 0.7f, 0.2f, 0};  // v grows downwards
            EXPECT_FLOAT_EQ(part.uv.getMinX(), us[column]);
            EXPECT_FLOAT_EQ(part.uv.getMaxX(), us[column + 1]);
            EXPECT_FLOAT_EQ(part.uv.getMaxY(), vs[row]);
            EXPECT_FLOAT_EQ(part.uv.getMinY(), vs[row + 1]);
        }
        scene()->removeAllChildren();
    }
}

// A flipped nine-slice mirrors the whole picture inside its size, tint and opacity reach every
// vertex, and turned or trimmed frames fall back to one stretched quad.
TEST_F(SpriteDrawTest, ANineSliceFlipsWholeAndFallsBackForAtlasFrames) {
    engine::NineSliceSprite* flipped = engine::NineSliceSprite::create();
    flipped->setSpriteFrame(engine::SpriteFrame::create(texture(40, 20), Rect(0, 0, 40, 20)));
    flipped->setCapInsets({10, 4, 10, 6});
    flipped->setContentSize(Size(100, 50));
    flipped->setFlippedX(true);
    flipped->setColor(engine::Color3B(255, 0, 0));
    flipped->setOpacity(128);
    const std::vector<engine::DrawCommand>& commands = drawn(flipped);
    ASSERT_EQ(commands.size(), 1u);
    const std::vector<Part> parts = partsOf(commands[0].vertices());
    ASSERT_EQ(parts.size(), 9u);
    // The first part drawn is the picture's bottom-left corner, now at the right.
    EXPECT_FLOAT_EQ(parts[0].pos.getMinX(), 90);
    EXPECT_FLOAT_EQ(parts[0].pos.getMaxX(), 100);
    EXPECT_FLOAT_EQ(parts[0].uv.getMaxX(), 0.25f);
    for (const engine::Vertex& v : commands[0].vertices()) {
        EXPECT_EQ(v.color.r, 255);
        EXPECT_EQ(v.color.g, 0);
        EXPECT_EQ(v.color.a, 128);
    }
    scene()->removeAllChildren();

    // A rotated frame and a trimmed one. Each is made in its own turn: a frame is autoreleased,
    // so one made before an earlier turn's frames ran would be gone by its own.
    struct AtlasFrame {
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    for (const AtlasFrame& f : {AtlasFrame{Rect(32, 0, 24, 8), true, Vec2(), Size(8, 24)},
                                AtlasFrame{Rect(0, 0, 20, 20), false, Vec2(1, 0), Size(24, 24)}}) {
        engine::NineSliceSprite* sprite = engine::NineSliceSprite::create();
        sprite->setSpriteFrame(engine::SpriteFrame::create(texture(64, 32), f.rect, f.rotated, f.offset, f.original));
        sprite->setCapInsets({3, 3, 3, 3});
        sprite->setContentSize(Size(100, 100));
        EXPECT_FALSE(sprite->drawsSliced());
        const std::vector<engine::DrawCommand>& plain = drawn(sprite);
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(plain[0].vertices().size(), 6u);
        scene()->removeAllChildren();
    }
}

// The sprite keeps apart whether it has effects at all; every change of the list must reach
// the drawn command, frame after frame on the same sprite.
TEST_F(SpriteDrawTest, EveryChangeOfTheEffectsReachesTheDrawnCommand) {
    using engine::FragmentEffect;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture(4, 4));
    const std::vector<std::vector<FragmentEffect>> lists{
        {}, {FragmentEffect::GreyScale}, {FragmentEffect::GreyScale, FragmentEffect::None}, {}, {FragmentEffect::None}};
    drawn(sprite);
    for (const std::vector<FragmentEffect>& list : lists) {
        sprite->setEffects(list);
        engine::Renderer& renderer = director()->getRenderer();
        renderer.enabled = true;
        stepFrames(1);
        renderer.enabled = false;
        ASSERT_EQ(renderer.commands().size(), 1u);
        EXPECT_EQ(renderer.commands()[0].effects(), list) << list.size();
    }
}

// A plain sprite draws in its own visit; whatever state it is in, that visit must put in the
// list exactly what the node's general visit and the sprite's draw put there, bit for bit, in
// the same order, for itself and everything below it.
TEST_F(SpriteDrawTest, ASpritesOwnVisitDrawsWhatTheGeneralVisitDraws) {
    struct Case {
        const char* name;
        std::function<engine::Sprite*(engine::Texture2D*)> make;
    };
    auto plain = [](engine::Texture2D* t) {
        engine::Sprite* s = engine::Sprite::createWithTexture(t);
        s->setPosition(Vec2(10.3f, -7.1f));
        return s;
    };
    const Case cases[] = {
        {"plain", plain},
        {"turned, scaled, skewed and flipped",
         [&](engine::Texture2D* t) {
             engine::Sprite* s = plain(t);
             s->setRotation(33.3f);
             s->setScale(1.7f, 0.4f);
             s->setSkewY(12);
             s->setFlippedX(true);
             s->setContentSize(Size(13, 5));
             return s;
         }},
        {"faded and tinted",
         [&](engine::Texture2D* t) {
             engine::Sprite* s = plain(t);
             s->setOpacity(77);
             s->setColor(engine::Color3B(200, 10, 128));
             return s;
         }},
        {"invisible",
         [&](engine::Texture2D* t) {
             engine::Sprite* s = plain(t);
             s->setVisible(false);
             return s;
         }},
        {"with a global z",
         [&](engine::Texture2D* t) {
             engine::Sprite* s = plain(t);
             s->setGlobalZOrder(3);
             return s;
         }},
        {"with children before and after it",
         [&](engine::Texture2D* t) {
             engine::Sprite* s = plain(t);
             engine::Sprite* below = plain(t);
             below->setOpacity(128);
             s->addChild(below, -1);
             engine::Sprite* above = plain(t);
             above->setRotation(90);
             s->addChild(above, 1);
             return s;
         }},
        {"missing its image", [](engine::Texture2D*) { return engine::Sprite::create("no/such/picture.png"); }},
        {"with effects",
         [&](engine::Texture2D* t) {
             engine::Sprite* s = plain(t);
             s->setEffects({engine::FragmentEffect::GreyScale});
             return s;
         }},
        {"nine-sliced (its own draw)",
         [](engine::Texture2D* t) {
             engine::NineSliceSprite* s = engine::NineSliceSprite::create();
             s->setSpriteFrame(engine::SpriteFrame::create(t, Rect(0, 0, 40, 20)));
             s->setCapInsets({10, 4, 10, 6});
             s->setContentSize(Size(100, 50));
             return static_cast<engine::Sprite*>(s);
         }},
    };
    const engine::AffineTransform parent{0.8f, 0.3f, -0.2f, 1.1f, 50.5f, 60.25f};
    const engine::Color3B parentColor(250, 128, 3);
    for (const Case& c : cases) {
        engine::Sprite* sprite = c.make(texture(40, 20));
        scene()->addChild(sprite);
        engine::Renderer own, general;
        sprite->visit(own, parent, 200, parentColor);
        sprite->engine::Node::visit(general, parent, 200, parentColor);
        ASSERT_EQ(own.commands().size(), general.commands().size()) << c.name;
        EXPECT_EQ(own.isLayered(), general.isLayered()) << c.name;
        for (size_t k = 0; k < own.commands().size(); ++k) {
            const engine::DrawCommand &a = own.commands()[k], &b = general.commands()[k];
            EXPECT_EQ(a.kind, b.kind) << c.name << " " << k;
            EXPECT_EQ(a.blend, b.blend) << c.name << " " << k;
            EXPECT_EQ(a.globalZ, b.globalZ) << c.name << " " << k;
            EXPECT_EQ(a.texture.get(), b.texture.get()) << c.name << " " << k;
            EXPECT_EQ(a.text(), b.text()) << c.name << " " << k;
            EXPECT_EQ(a.effects(), b.effects()) << c.name << " " << k;
            const engine::CommandVertices va = a.vertices(), vb = b.vertices();
            ASSERT_EQ(va.size(), vb.size()) << c.name << " " << k;
            if (va.size() == 0) continue;  // a command without vertices has no storage to compare
            EXPECT_EQ(std::memcmp(va.begin(), vb.begin(), va.size() * sizeof(engine::Vertex)), 0) << c.name << " " << k;
        }
        scene()->removeAllChildren();
    }
}

// A frame looked up once for many sprites leaves each as a lookup of its own would: the same
// picture, size and name, and a missing one the same placeholder.
TEST_F(SpriteDrawTest, AFrameLookedUpOnceDrawsAsTheNamedLookup) {
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture(16, 8), Rect(0, 0, 12, 6), false, Vec2(), Size(12, 6));
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, "looked/up.png");
    for (const std::string name : {"looked/up.png", "not/there.png"}) {
        const engine::RefPtr<engine::Sprite> byName(engine::Sprite::createWithSpriteFrameName(name));
        const engine::RefPtr<engine::Sprite> shared(engine::Sprite::create());
        EXPECT_EQ(shared->setSpriteFrame(engine::SpriteFrameCache::instance().resolve(name), name),
                  byName->getSpriteFrame() != nullptr)
            << name;
        const bool found = name == "looked/up.png";
        for (const engine::Sprite* sprite : {byName.get(), shared.get()}) {
            EXPECT_EQ(sprite->getSpriteFrame(), found ? frame : nullptr) << name;
            EXPECT_EQ(sprite->getSourceName(), name);
            EXPECT_EQ(sprite->isMissing(), !found) << name;
            EXPECT_EQ(sprite->getContentSize().width, found ? 12.0f : 0.0f) << name;
            EXPECT_EQ(sprite->getContentSize().height, found ? 6.0f : 0.0f) << name;
        }
        // Every vertex each draws, copied out before the next frame records over them.
        const auto vertices = [this](engine::Node* node) {
            std::vector<engine::Vertex> all;
            for (const engine::DrawCommand& command : drawn(node))
                for (const engine::Vertex& v : command.vertices()) all.push_back(v);
            node->removeFromParent();
            return all;
        };
        const std::vector<engine::Vertex> expected = vertices(byName.get());
        const std::vector<engine::Vertex> got = vertices(shared.get());
        ASSERT_EQ(got.size(), expected.size()) << name;
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin(),
                               [](const engine::Vertex& x, const engine::Vertex& y) {
                                   return std::memcmp(&x, &y, sizeof(engine::Vertex)) == 0;
                               }))
            << name;
    }
}

}  // namespace
