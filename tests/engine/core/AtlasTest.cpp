/*
 * Checks how the sprite frame cache turns atlas descriptions, JSON or property list, into named
 * frames over a shared texture, and what it does with input it cannot use. The tests feed a
 * description to the cache, then look frames up by name and compare rect, rotation, offset and
 * source size. Sprites and resolve() use the same cache and fall back to an image file when no
 * frame has the name. The cache is one shared instance, so its frames outlive a test unless they
 * are removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Atlas.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"
#include "tests/engine/layout/LayoutFixture.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

// The fixture's resource root holds atlas/sheet.png (64 x 32) and its atlases.
class AtlasTest : public layout_test::LayoutTest {
protected:
    void SetUp() override {
        layout_test::LayoutTest::SetUp();
        // Frames left by an earlier test would otherwise still answer hasFrame() and could hide a
        // failed load.
        cache().removeAll();
    }
    static SpriteFrameCache& cache() { return SpriteFrameCache::instance(); }
};

TEST_F(AtlasTest, FramesCarryTheirRectRotationOffsetAndSourceSize) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/sheet.atlas.json"));
    // The rect is the region as stored in the sheet, the original size that of the upright,
    // untrimmed picture. So atlas/tall.png has a 24 x 8 region for an 8 x 24 picture, and
    // atlas/trim.png a 12 x 10 region for a 20 x 20 one.
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    } cases[] = {
        {"atlas/red.png", Rect(0, 0, 16, 16), false, Vec2(), Size(16, 16)},
        {"atlas/blue.png", Rect(16, 0, 16, 16), false, Vec2(), Size(16, 16)},
        {"atlas/tall.png", Rect(32, 0, 24, 8), true, Vec2(), Size(8, 24)},  // stored turned
        {"atlas/trim.png", Rect(0, 16, 12, 10), false, Vec2(1, -2), Size(20, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* f = cache().getSpriteFrameByName(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
        ASSERT_NE(f->getTexture(), nullptr);
        EXPECT_EQ(f->getTexture()->contentSize(), Size(64, 32));
    }
    // Frames with an empty or unreadable rect are left out; the rest of the atlas still loads.
    EXPECT_FALSE(cache().hasFrame("atlas/empty.png"));
    EXPECT_FALSE(cache().hasFrame("atlas/words.png"));
    // All frames share the one texture.
    EXPECT_EQ(cache().getSpriteFrameByName("atlas/red.png")->getTexture(),
              cache().getSpriteFrameByName("atlas/run4.png")->getTexture());
}

TEST_F(AtlasTest, SpritesTakeTheFrameOrFallBackToTheFileOfThatName) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/sheet.atlas.json"));
    engine::Sprite* framed = engine::Sprite::createWithSpriteFrameName("atlas/tall.png");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), Size(8, 24));
    engine::Sprite* file = engine::Sprite::createWithSpriteFrameName("atlas/sheet.png");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getContentSize(), Size(64, 32));
    // With neither a frame nor a file of that name the call still returns a sprite, which reports
    // itself as missing.
    engine::Sprite* neither = engine::Sprite::createWithSpriteFrameName("atlas/none.png");
    ASSERT_NE(neither, nullptr);
    EXPECT_TRUE(neither->isMissing());
}

// A file's whole-texture frame is made once and shared; an atlas frame of that name still comes
// first, and once the texture cache lets go of its textures the file's frame is made anew.
TEST_F(AtlasTest, AFileFrameIsKeptUntilAnAtlasFrameOrANewTextureTakesItsName) {
    const std::string name = "atlas/sheet.png";
    // The reference keeps this frame alive to the end of the test, so the pointer comparisons
    // below cannot be met by a new frame at a reused address.
    engine::RefPtr<SpriteFrame> first = cache().resolve(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache().resolve(name), first.get());
    EXPECT_EQ(first->getRect(), Rect(0, 0, 64, 32));

    ASSERT_TRUE(cache().addSpriteFramesWithData(R"({"image": "atlas/sheet.png",
        "frames": {"atlas/sheet.png": {"rect": [1, 2, 3, 4]}}})",
                                                "atlas/x.atlas.json"));
    ASSERT_NE(cache().resolve(name), nullptr);
    EXPECT_EQ(cache().resolve(name)->getRect(), Rect(1, 2, 3, 4));
    cache().removeSpriteFrameByName(name);
    // Removing the name drops only the atlas frame; the file's frame was kept behind it and comes
    // back as the same object.
    EXPECT_EQ(cache().resolve(name), first.get());

    engine::TextureCache::instance().removeAll();
    SpriteFrame* fresh = cache().resolve(name);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->getTexture(), first->getTexture());
    // addImage() gives the texture now cached for this path, so the fresh frame shares it and has
    // no copy of its own.
    EXPECT_EQ(fresh->getTexture(), engine::TextureCache::instance().addImage(name));
    EXPECT_EQ(fresh->getRect(), Rect(0, 0, 64, 32));
}

TEST_F(AtlasTest, PackedPropertyListSheetsGiveTheSameFrames) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas/packed.plist"));
    SpriteFrame* plain = cache().getSpriteFrameByName("packed/plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect(), Rect(16, 0, 16, 16));
    EXPECT_FALSE(plain->isRotated());
    // There the rect holds the upright size; the stored region of a turned frame is turned.
    SpriteFrame* turned = cache().getSpriteFrameByName("packed/turned.png");
    ASSERT_NE(turned, nullptr);
    // Width and height are swapped on loading: an upright 8 x 24 is stored as 24 x 8. The source
    // size below stays upright.
    EXPECT_EQ(turned->getRect(), Rect(32, 0, 24, 8));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOffset(), Vec2(-1, 2));
    EXPECT_EQ(turned->getOriginalSize(), Size(10, 26));
    EXPECT_FALSE(cache().hasFrame("packed/bad.png"));
    EXPECT_FALSE(cache().addSpriteFramesWithData("<plist><array/></plist>", "atlas/x.plist"));
}

TEST_F(AtlasTest, AtlasesThatCannotBeReadAddNothing) {
    EXPECT_FALSE(cache().addSpriteFramesWithFile("atlas/missing.atlas.json"));
    EXPECT_FALSE(cache().addSpriteFramesWithFile("atlas/broken.atlas.json"));
    EXPECT_FALSE(cache().addSpriteFramesWithFile("atlas/noimage.atlas.json"));
    EXPECT_FALSE(cache().hasFrame("atlas/ghost.png"));
    EXPECT_FALSE(cache().hasFrame("atlas/half.png"));
    const char* bad[] = {"", "[]", "{\"frames\": []}", "{\"frames\": {\"a\": 5}}", "\x01\x02"};
    // The results are not checked here; what counts is that none of these inputs leaves a frame
    // named "a" behind.
    for (const char* bytes : bad) cache().addSpriteFramesWithData(bytes, "atlas/x.atlas.json");
    EXPECT_FALSE(cache().hasFrame("a"));
}

TEST_F(AtlasTest, TheImageIsFoundBesideTheAtlasOrByItsOwnName) {
    using engine::atlasImageCandidates;
    EXPECT_EQ(atlasImageCandidates("zoo/sheet.atlas.json", "sheet.png"),
              (std::vector<std::string>{"zoo/sheet.png", "sheet.png"}));
    // Without an image name it is derived from the atlas: the whole ".atlas.json" ending gives way
    // to ".png", and the folder stays.
    EXPECT_EQ(atlasImageCandidates("zoo/sheet.atlas.json", ""), std::vector<std::string>{"zoo/sheet.png"});
    EXPECT_EQ(atlasImageCandidates("sheet.json", ""), std::vector<std::string>{"sheet.png"});
    EXPECT_EQ(atlasImageCandidates("a/sheet.plist", ""), std::vector<std::string>{"a/sheet.png"});
    // An atlas with no folder makes both candidates the same path, which is listed once.
    EXPECT_EQ(atlasImageCandidates("sheet.atlas.json", "img/a.png"), std::vector<std::string>{"img/a.png"});
    // A description naming the image by its resource path works from any folder.
    ASSERT_TRUE(cache().addSpriteFramesWithData(R"({"image": "atlas/sheet.png",
        "frames": {"x": {"rect": [1, 2, 3, 4]}}})",
                                                "elsewhere/x.atlas.json"));
    // The path beside the atlas would be elsewhere/atlas/sheet.png, so the frame comes from the
    // second candidate, the name as written.
    EXPECT_TRUE(cache().hasFrame("x"));
}

}  // namespace
