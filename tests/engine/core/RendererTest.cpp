// The draw list shares one vertex array between its commands and keeps it from frame to frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Renderer.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::DrawCommand;
using engine::Rect;
using engine::Renderer;
using engine::Size;
using engine::Vec2;

namespace {

// A unit quad moved to (i, 2i): each command's first vertex tells which quad it is.
void recordQuads(Renderer& renderer, int count) {
    for (int i = 0; i < count; ++i) {
        AffineTransform at{1, 0, 0, 1, static_cast<float>(i), static_cast<float>(2 * i)};
        renderer.addQuad(nullptr, at, Size(1, 1), Rect(0, 0, 1, 1), Color4B(10, 20, 30, 40));
    }
}

TEST(RendererTest, EachCommandKeepsItsOwnVerticesWhileTheSharedArrayGrows) {
    Renderer renderer;
    for (int frame = 0; frame < 2; ++frame) {
        renderer.clear();
        renderer.addText("between", "font.ttf", 12, Size(10, 10), AffineTransform(), Color4B(), 0, 0);
        recordQuads(renderer, 1000);
        engine::Vertex* streak = renderer.addTriangles(nullptr, 3);
        for (int k = 0; k < 3; ++k) streak[k].pos = Vec2(-1, static_cast<float>(k));

        const std::vector<DrawCommand>& commands = renderer.commands();
        ASSERT_EQ(commands.size(), 1002u) << "frame " << frame << ": clear leaves nothing behind";
        EXPECT_TRUE(commands[0].vertices().empty());
        for (int i = 0; i < 1000; ++i) {
            const DrawCommand& quad = commands[static_cast<size_t>(i) + 1];
            ASSERT_EQ(quad.vertices().size(), 6u);
            EXPECT_EQ(quad.vertices().front().pos, Vec2(static_cast<float>(i), static_cast<float>(2 * i)));
            EXPECT_EQ(quad.vertices().back().pos, Vec2(static_cast<float>(i) + 1, static_cast<float>(2 * i) + 1));
            EXPECT_EQ(quad.vertices()[2].color, Color4B(10, 20, 30, 40));
        }
        ASSERT_EQ(commands.back().vertices().size(), 3u);
        EXPECT_EQ(commands.back().vertices()[2].pos, Vec2(-1, 2));
    }
}

TEST(RendererTest, ACopiedCommandOutlivesTheRendererThatRecordedIt) {
    std::vector<DrawCommand> kept;
    {
        Renderer renderer;
        recordQuads(renderer, 3);
        kept = renderer.commands();
        renderer.clear();
        recordQuads(renderer, 1);  // the shared array is reused for something else
    }
    ASSERT_EQ(kept.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(kept[static_cast<size_t>(i)].vertices().size(), 6u);
        EXPECT_EQ(kept[static_cast<size_t>(i)].vertices()[0].pos, Vec2(static_cast<float>(i), static_cast<float>(2 * i)));
    }
    // Copies of copies and assignments carry the vertices along too.
    DrawCommand again = kept[2];
    kept.clear();
    again = DrawCommand(again);
    ASSERT_EQ(again.vertices().size(), 6u);
    EXPECT_EQ(again.vertices()[5].pos, Vec2(3, 5));
}

// Texts, placeholders and effect-drawn quads share one detail table kept across frames: a
// slot taken over by another kind of command must not show what its last holder had, and a
// copy keeps its detail after the renderer moved on.
TEST(RendererTest, DetailsStartFreshWhenReusedAndTravelWithCopies) {
    using engine::FragmentEffect;
    const std::vector<FragmentEffect> grey{FragmentEffect::GreyScale};
    const AffineTransform moved{1, 0, 0, 1, 5, 6};
    Renderer renderer;
    renderer.addText("first", engine::TextFace{"font.ttf", "Thai", "th"}, 12, Size(30, 10), moved, Color4B(1, 2, 3, 4),
                     1, 2, Color4B(9, 9, 9, 9), 3);
    renderer.addQuad(nullptr, AffineTransform(), Size(1, 1), Rect(0, 0, 1, 1), Color4B(), false, false,
                     engine::BlendMode::Alpha, grey);
    std::vector<DrawCommand> kept = renderer.commands();

    renderer.clear();
    renderer.addQuad(nullptr, AffineTransform(), Size(1, 1), Rect(0, 0, 1, 1), Color4B(), false, false,
                     engine::BlendMode::Alpha, grey);
    renderer.addText("second", "other.ttf", 20, Size(40, 12), AffineTransform(), Color4B(), 0, 0);
    renderer.addPlaceholder("box.png", moved, Size(8, 8), Color4B());
    renderer.addQuad(nullptr, AffineTransform(), Size(1, 1), Rect(0, 0, 1, 1), Color4B());

    const std::vector<DrawCommand>& now = renderer.commands();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[0].effects(), grey);
    EXPECT_TRUE(now[0].text().empty());
    EXPECT_TRUE(now[0].font().empty());
    EXPECT_TRUE(now[0].face().script.empty());
    EXPECT_TRUE(now[0].face().language.empty());
    EXPECT_EQ(now[0].outlineSize(), 0);
    EXPECT_EQ(now[0].transform().tx, 0);
    EXPECT_EQ(now[1].text(), "second");
    EXPECT_EQ(now[1].font(), "other.ttf");
    EXPECT_EQ(now[1].box(), Size(40, 12));
    EXPECT_TRUE(now[1].effects().empty());
    EXPECT_EQ(now[1].outlineSize(), 0);
    EXPECT_EQ(now[1].outlineColor(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(now[1].hAlign(), 0);
    EXPECT_EQ(now[1].vAlign(), 0);
    EXPECT_EQ(now[2].text(), "box.png");
    EXPECT_TRUE(now[2].font().empty());
    EXPECT_FLOAT_EQ(now[2].fontSize(), 0);
    EXPECT_EQ(now[2].transform().tx, 5);
    EXPECT_TRUE(now[3].effects().empty());
    EXPECT_TRUE(now[3].text().empty());

    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].text(), "first");
    EXPECT_EQ(kept[0].font(), "font.ttf");
    EXPECT_EQ(kept[0].face().script, "Thai");
    EXPECT_EQ(kept[0].face().language, "th");
    EXPECT_FLOAT_EQ(kept[0].fontSize(), 12);
    EXPECT_EQ(kept[0].color, Color4B(1, 2, 3, 4));
    EXPECT_EQ(kept[0].outlineColor(), Color4B(9, 9, 9, 9));
    EXPECT_EQ(kept[0].outlineSize(), 3);
    EXPECT_EQ(kept[0].hAlign(), 1);
    EXPECT_EQ(kept[0].vAlign(), 2);
    EXPECT_EQ(kept[0].transform().ty, 6);
    EXPECT_EQ(kept[1].effects(), grey);
    EXPECT_TRUE(kept[1].text().empty());
}

// A recorded command counts no reference to its texture: the renderer holds the textures of
// its commands until it is cleared, and a copied command holds its own. A texture whose last
// other owner lets go while its commands wait to be drawn must stay alive for them.
TEST(RendererTest, TexturesLiveAsLongAsTheCommandsThatDrawThem) {
    using engine::RefPtr;
    using engine::Texture2D;
    auto make = [] {
        return RefPtr<Texture2D>(Texture2D::createWithPixels(2, 2, std::make_shared<std::vector<uint8_t>>(16, 0xff)));
    };
    RefPtr<Texture2D> a = make(), b = make();
    const int ownA = a->getReferenceCount(), ownB = b->getReferenceCount();
    Texture2D* rawB = b.get();
    Renderer renderer;
    // Runs of a, then b, then a again, and a command handed over whole.
    for (Texture2D* texture : {a.get(), a.get(), b.get(), a.get()})
        renderer.addQuad(texture, AffineTransform(), Size(1, 1), Rect(0, 0, 1, 1), Color4B());
    DrawCommand handed;
    handed.texture = b.get();
    b.reset();
    renderer.add(std::move(handed));
    EXPECT_GT(a->getReferenceCount(), ownA);
    ASSERT_GE(rawB->getReferenceCount(), ownB) << "b's only other owner left; the renderer holds it";
    EXPECT_EQ(renderer.commands()[2].texture.get(), rawB);
    EXPECT_EQ(renderer.commands()[4].texture.get(), rawB);

    std::vector<DrawCommand> kept(renderer.commands().begin(), renderer.commands().begin() + 2);
    renderer.clear();
    EXPECT_EQ(a->getReferenceCount(), ownA + 2) << "each copy holds its texture";
    kept.clear();
    EXPECT_EQ(a->getReferenceCount(), ownA);
}

}  // namespace
