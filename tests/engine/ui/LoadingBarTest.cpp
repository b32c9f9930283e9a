// Loading bars: the percent is clamped, the tween lands on its target in its last frame, and
// the drawn part is the right slice of the picture, from either end, rotated frames included.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Renderer.h"
#include "engine/ui/LoadingBar.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::LoadingBar;
using engine::Vec2;

class LoadingBarTest : public UiTest {
protected:
    static engine::DrawCommand drawnQuad(LoadingBar* bar) {
        engine::Renderer renderer;
        renderer.enabled = true;
        bar->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        EXPECT_EQ(renderer.commands().size(), 1u);
        return renderer.commands().empty() ? engine::DrawCommand() : renderer.commands()[0];
    }
    // The vertex drawn at a design point (the quad's corners), or a failure.
    static const engine::Vertex* at(const engine::DrawCommand& cmd, Vec2 p) {
        for (const engine::Vertex& v : cmd.vertices())
            if (std::fabs(v.pos.x - p.x) < 1e-3f && std::fabs(v.pos.y - p.y) < 1e-3f) return &v;
        ADD_FAILURE() << "no vertex at " << p.x << "," << p.y;
        return nullptr;
    }
};

TEST_F(LoadingBarTest, PercentIsClampedToTheBar) {
    struct Case {
        float asked, kept;
    };
    const Case cases[] = {{42.5f, 42.5f}, {0, 0}, {100, 100}, {150, 100}, {-5, 0},
                          {NAN, 0},      {INFINITY, 100}, {-INFINITY, 0}};
    LoadingBar* bar = LoadingBar::create("images/red_40x20.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        bar->setPercent(c.asked);
        EXPECT_EQ(bar->getPercent(), c.kept);
    }
}

TEST_F(LoadingBarTest, TweenReachesItsTargetExactlyAtItsEndFrame) {
    struct Case {
        float from, to, before, landsOn;  // `before`: the bar one frame before the end
    };
    // An overshooting target fills the bar early and holds it full.
    for (const Case& c : {Case{20, 80, 79, 80}, Case{90, 0, 1.5f, 0}, Case{10, 130, 100, 100}}) {
        SCOPED_TRACE(c.to);
        LoadingBar* bar = LoadingBar::create("images/red_40x20.png", c.from);
        scene()->addChild(bar);
        bool done = false;
        bar->runAction(engine::Sequence::create(engine::ProgressTo::create(1.0, c.to),
                                                engine::CallFunc::create([&] { done = true; })));
        stepFrames(59);
        EXPECT_NEAR(bar->getPercent(), c.before, 1e-3);
        EXPECT_FALSE(done);
        stepFrames(1);
        EXPECT_EQ(bar->getPercent(), c.landsOn);
        EXPECT_TRUE(done);
        bar->removeFromParent();
    }
}

TEST_F(LoadingBarTest, DrawsTheFilledSliceFromItsStartingEnd) {
    LoadingBar* bar = LoadingBar::create("images/red_40x20.png", 25);
    bar->setAnchorPoint(Vec2(0, 0));
    ASSERT_EQ(bar->getContentSize(), engine::Size(40, 20));
    engine::DrawCommand left = drawnQuad(bar);
    EXPECT_FLOAT_EQ(at(left, Vec2(0, 0))->uv.x, 0);
    EXPECT_FLOAT_EQ(at(left, Vec2(10, 0))->uv.x, 0.25f);
    bar->setDirection(LoadingBar::Direction::Right);
    engine::DrawCommand right = drawnQuad(bar);
    EXPECT_FLOAT_EQ(at(right, Vec2(30, 0))->uv.x, 0.75f);
    EXPECT_FLOAT_EQ(at(right, Vec2(40, 0))->uv.x, 1);
    // A size from outside stretches the picture; the slice stays a quarter of it.
    bar->setContentSize(engine::Size(222, 20));
    engine::DrawCommand wide = drawnQuad(bar);
    EXPECT_FLOAT_EQ(at(wide, Vec2(166.5f, 20))->uv.x, 0.75f);
    bar->setPercent(0);
    engine::Renderer renderer;
    renderer.enabled = true;
    bar->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    EXPECT_TRUE(renderer.commands().empty());
}

TEST_F(LoadingBarTest, SliceOfAnAtlasFrameMatchesTheWholeFrameDrawn) {
    // Whatever way the frame is stored, the slice's texture coordinates are those the whole
    // picture has at the same spot of the bar.
    for (const char* frame : {"atlas/red.png", "atlas/tall.png"}) {
        SCOPED_TRACE(frame);
        for (LoadingBar::Direction dir : {LoadingBar::Direction::Left, LoadingBar::Direction::Right}) {
            LoadingBar* bar = LoadingBar::create(frame, 100);
            bar->setAnchorPoint(Vec2(0, 0));
            bar->setDirection(dir);
            const engine::Size s = bar->getContentSize();
            engine::DrawCommand whole = drawnQuad(bar);
            bar->setPercent(50);
            engine::DrawCommand half = drawnQuad(bar);
            const float x0 = dir == LoadingBar::Direction::Left ? 0 : s.width / 2;
            for (float y : {0.0f, s.height}) {
                for (float x : {x0, x0 + s.width / 2}) {
                    // The whole picture's coordinates at (x, y), interpolated along its bottom or top edge.
                    const engine::Vertex* a = at(whole, Vec2(0, y));
                    const engine::Vertex* b = at(whole, Vec2(s.width, y));
                    const engine::Vertex* v = at(half, Vec2(x, y));
                    if (!a || !b || !v) continue;
                    const float f = x / s.width;
                    EXPECT_NEAR(v->uv.x, a->uv.x + (b->uv.x - a->uv.x) * f, 1e-5);
                    EXPECT_NEAR(v->uv.y, a->uv.y + (b->uv.y - a->uv.y) * f, 1e-5);
                }
            }
        }
    }
}

TEST_F(LoadingBarTest, MissingPictureKeepsTheBarWorking) {
    LoadingBar* bar = LoadingBar::create("nothing/bar.png", 30);
    EXPECT_EQ(bar->getContentSize(), engine::Size(0, 0));
    bar->setPercent(70);
    EXPECT_EQ(bar->getPercent(), 70);
    engine::DrawCommand cmd = drawnQuad(bar);
    EXPECT_EQ(cmd.kind, engine::DrawCommand::Kind::Placeholder);
}

}  // namespace
}  // namespace ui_test
