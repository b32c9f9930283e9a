// What a scroll view's content draws is cut to its window: each command recorded inside carries
// the window's rectangle in design space (intersected with the windows around it), commands
// outside carry none, and the clip stays with a command through the global-z sort and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color4B;
using engine::DrawCommand;
using engine::LayerColor;
using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

// A window of `window` at `at` in its parent, over content twice as tall, without a bar.
ScrollView* makeList(Size window, Vec2 at) {
    ScrollView* v = ScrollView::create();
    v->setContentSize(window);
    v->setInnerContainerSize(Size(window.width, window.height * 2));
    v->setScrollBarWidth(0);
    v->setPosition(at);
    return v;
}

// A plain square whose colour names it in the draw list.
LayerColor* square(uint8_t red, Vec2 at, float side = 10) {
    LayerColor* layer = LayerColor::create(Color4B(red, 0, 0, 255), side, side);
    layer->setPosition(at);
    return layer;
}

class ScrollViewClipTest : public test_support::EngineTest {
protected:
    // One frame drawn as the host draws it: the scene visited, then sorted by global z.
    const std::vector<DrawCommand>& drawFrame() {
        director()->getRenderer().enabled = true;
        stepFrames(1);
        return director()->getRenderer().commands();
    }
    void TearDown() override {
        director()->getRenderer().enabled = false;
        EngineTest::TearDown();
    }
    // The command drawn in the square of this red, or of this text.
    static const DrawCommand* find(const std::vector<DrawCommand>& commands, uint8_t red) {
        for (const DrawCommand& c : commands)
            if (c.kind == DrawCommand::Kind::Triangles && !c.vertices().empty() && c.vertices()[0].color.r == red &&
                c.vertices()[0].color.a == 255)
                return &c;
        return nullptr;
    }
    static const DrawCommand* findText(const std::vector<DrawCommand>& commands, const std::string& text) {
        for (const DrawCommand& c : commands)
            if (c.kind == DrawCommand::Kind::Text && c.text() == text) return &c;
        return nullptr;
    }
};

TEST_F(ScrollViewClipTest, ContentCarriesItsWindowInDesignSpaceAndTheRestNone) {
    // The list sits in a moved and halved group: its window on the screen is (110, 220) to
    // (110 + 150, 220 + 100).
    engine::Node* group = engine::Node::create();
    group->setPosition(10, 20);
    group->setScale(0.5f);
    scene()->addChild(group);
    ScrollView* list = makeList(Size(300, 200), Vec2(200, 400));
    group->addChild(list);
    list->addChild(square(11, Vec2(0, 0)));
    list->addChild(square(12, Vec2(20, 380)));  // wholly outside the window: still cut, not dropped
    engine::Label* label = engine::Label::create("row", "", 20);
    label->setPosition(50, 300);
    list->addChild(label);
    scene()->addChild(square(13, Vec2(0, 0)));  // drawn after the list, beside it

    const std::vector<DrawCommand>& commands = drawFrame();
    const Rect window(110, 220, 150, 100);
    for (uint8_t inside : {11, 12}) {
        SCOPED_TRACE(int(inside));
        const DrawCommand* c = find(commands, inside);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->clip(), nullptr);
        EXPECT_EQ(*c->clip(), window);
    }
    const DrawCommand* text = findText(commands, "row");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->clip(), nullptr);
    EXPECT_EQ(*text->clip(), window);
    const DrawCommand* after = find(commands, 13);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->clip(), nullptr) << "the clip ends with the list";

    // The next frame's clips are that frame's own: scrolled away, the window stays where it is.
    list->jumpToBottom();
    list->setPosition(Vec2(0, 0));
    const DrawCommand* moved = find(drawFrame(), 11);
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(moved->clip(), nullptr);
    EXPECT_EQ(*moved->clip(), Rect(10, 20, 150, 100));
}

TEST_F(ScrollViewClipTest, NestedWindowsCutToWhatBothShow) {
    // An outer window of (100, 100) to (300, 300); an inner list placed in its content, which
    // sits at the window's origin while scrolled to the bottom.
    struct Case {
        const char* name;
        Vec2 innerAt;
        Size innerWindow;
        Rect expected;
    } cases[] = {
        {"overlapping the top right corner", Vec2(150, 120), Size(100, 100), Rect(250, 220, 50, 80)},
        {"wholly inside", Vec2(20, 30), Size(50, 40), Rect(120, 130, 50, 40)},
        {"past the outer window: nothing shows", Vec2(250, 0), Size(50, 50), Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        ScrollView* outer = makeList(Size(200, 200), Vec2(100, 100));
        outer->jumpToBottom();
        scene()->addChild(outer);
        ScrollView* inner = makeList(c.innerWindow, c.innerAt);
        outer->addChild(inner);
        inner->addChild(square(21, Vec2(0, 0)));
        outer->addChild(square(22, Vec2(0, 0)));  // the outer's own content, after the inner list

        const std::vector<DrawCommand>& commands = drawFrame();
        const DrawCommand* nested = find(commands, 21);
        ASSERT_NE(nested, nullptr);
        ASSERT_NE(nested->clip(), nullptr);
        EXPECT_EQ(*nested->clip(), c.expected);
        const DrawCommand* beside = find(commands, 22);
        ASSERT_NE(beside, nullptr);
        ASSERT_NE(beside->clip(), nullptr);
        EXPECT_EQ(*beside->clip(), Rect(100, 100, 200, 200)) << "the outer clip goes on after the inner one";
    }
}

TEST_F(ScrollViewClipTest, ClipStaysWithACommandSortedByGlobalZAndWithItsCopies) {
    ScrollView* list = makeList(Size(100, 100), Vec2(50, 60));
    scene()->addChild(list);
    LayerColor* raised = square(31, Vec2(0, 0));
    raised->setGlobalZOrder(5);
    list->addChild(raised);
    list->addChild(square(32, Vec2(0, 0)));
    scene()->addChild(square(33, Vec2(0, 0)));  // after the list in the tree, before the raised one once sorted

    const std::vector<DrawCommand>& commands = drawFrame();
    ASSERT_FALSE(commands.empty());
    const DrawCommand& last = commands.back();
    ASSERT_EQ(&last, find(commands, 31)) << "the raised square draws last";
    ASSERT_NE(last.clip(), nullptr);
    EXPECT_EQ(*last.clip(), Rect(50, 60, 100, 100));
    EXPECT_EQ(find(commands, 33)->clip(), nullptr);

    // A copy (as an off-screen picture keeps its commands) outlives the frame with its clip.
    const std::vector<DrawCommand> kept = commands;
    director()->getRenderer().clear();
    const DrawCommand* copy = find(kept, 31);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->clip(), nullptr);
    EXPECT_EQ(*copy->clip(), Rect(50, 60, 100, 100));
    EXPECT_EQ(find(kept, 33)->clip(), nullptr);

    // Such a command added to another renderer inside a clip takes that clip as its own.
    engine::Renderer other;
    const engine::Renderer::ClipScope scope = other.beginClip(Rect(1, 2, 3, 4));
    other.add(*find(kept, 33));
    other.endClip(scope);
    ASSERT_NE(other.commands().back().clip(), nullptr);
    EXPECT_EQ(*other.commands().back().clip(), Rect(1, 2, 3, 4));
    EXPECT_EQ(other.commands().back().vertices().size(), 6u);
}

}  // namespace
