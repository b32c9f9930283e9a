// The sample layouts under fixtures/layouts/widgets build real widgets with their fields, and
// what the layouts give (sizes, flags, timelines) works on them.
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::findChild;
using engine::Node;
using engine::Size;
using engine::Vec2;
using Strings = std::vector<std::string>;

// A diagnostic still recorded at the end fails the test, so even the layouts with absent pictures
// or wrong fields have to load without one.
class WidgetLayoutTest : public UiTest {
protected:
    // A failed load is only a non-fatal failure here and returns null, so callers assert on the
    // result before using it. A loaded root joins the running scene, where touches and stepped
    // frames reach it.
    Node* load(const std::string& name) {
        Node* root = engine::LayoutReader::createNode(name);
        EXPECT_NE(root, nullptr) << diagnostics().report();
        if (root) scene()->addChild(root);
        return root;
    }
    void TearDown() override {
        // Has to run before the base TearDown, which clears the diagnostics.
        EXPECT_TRUE(diagnostics().empty()) << diagnostics().report();
        UiTest::TearDown();
    }
};

TEST_F(WidgetLayoutTest, Buttons) {
    // The name carries an extension here and none in the next test; the reader is expected to take
    // both.
    Node* root = load("widgets/button.csb");
    ASSERT_NE(root, nullptr);
    auto* ok = findChild<Button>(root, "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 3);
    EXPECT_EQ(ok->getContentSize(), Size(16, 16));  // the normal frame's size
    EXPECT_EQ(ok->getPressedImage(), "atlas/blue.png");
    EXPECT_EQ(ok->getDisabledImage(), "images/dot_16.png");
    auto* title = findChild<engine::Text>(ok, Button::kTitleName);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_EQ(title->getFontSize(), 30);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(20, 40, 60, 255));
    // Half of the 16 x 16 button in each direction.
    EXPECT_EQ(title->getPosition(), Vec2(8, 8));  // centred on the button

    auto* locked = findChild<Button>(root, "locked");
    EXPECT_FALSE(locked->isEnabled());
    EXPECT_EQ(locked->getLook(), Button::Look::Disabled);
    auto* through = findChild<Button>(root, "through");
    EXPECT_FALSE(through->isSwallowTouches());
    EXPECT_TRUE(through->isPressedActionEnabled());
    EXPECT_FLOAT_EQ(through->getZoomScale(), 0.2f);
    // A layout's own "Text" child is the title and keeps its place.
    auto* labelled = findChild<Button>(root, "labelled");
    EXPECT_EQ(labelled->getTitleText(), "Go");
    // The new text must go into the existing child: a second label would raise the count to 2, and
    // centring it again would move it from (10, 10).
    labelled->setTitleText("Went");
    EXPECT_EQ(labelled->getChildrenCount(), 1u);
    EXPECT_EQ(labelled->getTitleLabel()->getPosition(), Vec2(10, 10));
}

TEST_F(WidgetLayoutTest, ButtonWithoutItsPictureIsHitAcrossItsLayoutSize) {
    Node* root = load("widgets/button");
    ASSERT_NE(root, nullptr);
    EventLog log;
    findChild<Button>(root, "missing")->addTouchEventListener(log.recorder("missing"));
    findChild<Button>(root, "locked")->addTouchEventListener(log.recorder("locked"));
    // Centred on (360, 500), the button spans x 260 to 460 and y 460 to 540, so (261, 539) lies
    // one unit inside its corner. With no picture loaded, only the size from the layout can make
    // this a hit.
    tap(Vec2(360 - 99, 500 + 39));  // a corner of its 200 x 80
    tap(Vec2(360, 700));            // the disabled one
    // Comparing the whole log also proves that the disabled button recorded nothing.
    EXPECT_EQ(log.entries, Strings({"missing:began", "missing:ended"}));
}

TEST_F(WidgetLayoutTest, Texts) {
    Node* root = load("widgets/text");
    ASSERT_NE(root, nullptr);
    auto* title = findChild<engine::Text>(root, "title");
    ASSERT_NE(title, nullptr);
    // 104.3 is 2.086 em at 50 points, the width of "Play" in the text widget tests; the tolerance
    // covers float rounding.
    EXPECT_NEAR(title->getContentSize().width, 104.3f, 1e-3);
    EXPECT_EQ(title->getFontName(), "throughout/primitiveall_west.ttf");
    EXPECT_EQ(title->getTextColor(), engine::Color4B(255, 0, 0, 128));
    EXPECT_EQ(title->getOutlineSize(), 2);
    EXPECT_EQ(engine::getCustomProperty(title), "80*36");
    auto* wrapped = findChild<engine::Text>(root, "wrapped");
    // A height of 0 leaves the height open: the text wraps at 100 and grows downwards to as many
    // lines as it needs.
    EXPECT_EQ(wrapped->getTextAreaSize(), Size(100, 0));
    EXPECT_EQ(wrapped->getLineCount(), 2);
    EXPECT_EQ(wrapped->getTextHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(wrapped->getTextVerticalAlignment(), engine::TextVAlignment::Bottom);
    auto* plain = findChild<engine::Text>(root, "plain");
    EXPECT_EQ(plain->getFontSize(), engine::Text::kDefaultFontSize);
}

TEST_F(WidgetLayoutTest, BitmapAndAtlasTexts) {
    Node* fonts = load("widgets/bmfont_text");
    ASSERT_NE(fonts, nullptr);
    auto* coins = findChild<engine::TextBMFont>(fonts, "coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getString(), "12,345");
    EXPECT_EQ(coins->getFontSize(), 40);
    // The text is still built, at the default size, and it must not leave a diagnostic either.
    EXPECT_EQ(findChild<engine::TextBMFont>(fonts, "fallback")->getFontSize(), engine::BitmapFontDesc::kDefaultSize);

    Node* atlases = load("widgets/atlas_text");
    ASSERT_NE(atlases, nullptr);
    auto* level = findChild<engine::TextAtlas>(atlases, "level");
    ASSERT_NE(level, nullptr);
    // One cell per character: 140 is four cells of 35, and the height is that of one cell.
    EXPECT_EQ(level->getContentSize(), Size(140, 42));
    EXPECT_NE(level->getTexture(), nullptr);
    EXPECT_EQ(findChild<engine::TextAtlas>(atlases, "coded")->getFirstChar(), '0');
}

TEST_F(WidgetLayoutTest, LoadingBars) {
    Node* root = load("widgets/loading_bar");
    ASSERT_NE(root, nullptr);
    auto* goal = findChild<engine::LoadingBar>(root, "goal");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getPercent(), 35);
    // The size is that of the whole bar, not of its filled part, which at 35 percent of 40 would
    // be 14 wide.
    EXPECT_EQ(goal->getContentSize(), Size(40, 20));
    auto* gauge = findChild<engine::LoadingBar>(root, "gauge");
    EXPECT_EQ(gauge->getPercent(), 100);
    EXPECT_EQ(gauge->getDirection(), engine::LoadingBar::Direction::Right);
    EXPECT_EQ(gauge->getContentSize(), Size(222, 20));
}

TEST_F(WidgetLayoutTest, ImageViewsAndTheirTimelinePicture) {
    Node* root = load("widgets/image_view");
    ASSERT_NE(root, nullptr);
    auto* picture = findChild<engine::ImageView>(root, "picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hasImage());
    EXPECT_EQ(picture->getContentSize(), Size(16, 16));
    // A size given by the layout wins over the picture's own size.
    EXPECT_EQ(findChild<engine::ImageView>(root, "stretched")->getContentSize(), Size(80, 10));
    // The view itself is still created when its picture can't be found.
    EXPECT_FALSE(findChild<engine::ImageView>(root, "absent")->hasImage());
    // Loading another picture into a view without a fixed size resizes it, here from 16 to 20. It
    // also means that the blue picture seen below must come from the timeline.
    picture->loadTexture("atlas/trim.png");
    EXPECT_EQ(picture->getContentSize(), Size(20, 20));  // the untrimmed size

    engine::Timeline* timeline = engine::Timeline::create("widgets/image_view");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    // Plays frames 0 to 20 once, without looping.
    timeline->gotoFrameAndPlay(0, 20, false);
    // A picture key switches at once, with no blend. Looking after 9 and after 11 steps brackets
    // the change without depending on the exact step at which it happens.
    stepFrames(9);
    EXPECT_EQ(picture->getImageName(), "atlas/blue.png");
    stepFrames(2);
    EXPECT_EQ(picture->getImageName(), "atlas/red.png");
    EXPECT_TRUE(picture->hasImage());
}

TEST_F(WidgetLayoutTest, ScrollViewsKeepTheirContentInside) {
    Node* root = load("widgets/scroll_view");
    ASSERT_NE(root, nullptr);
    auto* list = findChild<engine::ScrollView>(root, "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), Size(300, 400));
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 1200));
    // The top of the content shows first: 400 - 1200 = -800.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -800));
    EXPECT_EQ(list->getScrollBarWidth(), 0);
    auto* item1 = findChild<Button>(list, "Item1");
    ASSERT_NE(item1, nullptr);
    // The item is found through the view although its parent is the inner container; the path
    // lookup below has to step through that container as well.
    EXPECT_EQ(item1->getParent(), list->getInnerContainer());
    EXPECT_EQ(engine::findPath(root, "list/Item3"), findChild<Button>(list, "Item3"));

    EventLog log;
    item1->addTouchEventListener(log.recorder("Item1"));
    // The window starts at y 440 and the content is shifted by -800, so the item at 1100 shows at
    // 740, inside the window's 440 to 840.
    tap(Vec2(360, 440 - 800 + 1100));
    EXPECT_EQ(log.entries, Strings({"Item1:began", "Item1:ended"}));

    auto* strip = findChild<engine::ScrollView>(root, "strip");
    EXPECT_EQ(strip->getDirection(), engine::ScrollView::Direction::Horizontal);
    EXPECT_TRUE(strip->isBounceEnabled());
    EXPECT_EQ(strip->getInnerContainerSize(), Size(2000, 200));
}

TEST_F(WidgetLayoutTest, PanelBlocksWhatLiesBelowButNotItsOwnButtons) {
    EventLog log;
    // Added before the layout is loaded, so the panel lies above this button.
    Button* below = addButton(scene(), Vec2(360, 640));
    below->addTouchEventListener(log.recorder("below"));
    Node* root = load("widgets/panel");
    ASSERT_NE(root, nullptr);
    auto* blocker = findChild<engine::Layout>(root, "blocker");
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->isTouchEnabled());
    EXPECT_EQ(blocker->getBackgroundColor(), engine::Color4B(0, 0, 0, 200));
    // The frame takes no touches itself, yet the close button inside it must still get them.
    EXPECT_FALSE(findChild<engine::Layout>(root, "frame")->isTouchEnabled());
    Button* close = findChild<Button>(engine::findChild(root, "frame"), "close");
    close->addTouchEventListener(log.recorder("close"));
    tap(Vec2(360, 640));
    // The frame's corner plus the button's place in it: (560, 890).
    tap(Vec2(110 + 450, 340 + 550));
    EXPECT_EQ(log.entries, Strings({"close:began", "close:ended"}));
    blocker->setEnabled(false);  // the map is touchable again
    tap(Vec2(360, 640));
    // Only the last entry is compared, because the log still holds the two from the close button.
    EXPECT_EQ(log.entries.back(), "below:ended");
}

// "capInsets" makes sprites, picture views and buttons nine-sliced, and a panel's
// "backgroundImage" is drawn nine-sliced over its colour and behind its children; insets that
// are not four numbers stretch the picture whole.
TEST_F(WidgetLayoutTest, CapInsetsDrawPicturesNineSliced) {
    Node* root = load("widgets/nine_slice");
    ASSERT_NE(root, nullptr);
    auto* body = findChild<engine::Layout>(root, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getBackgroundImage(), "images/red_40x20.png");
    EXPECT_EQ(body->getBackgroundCapInsets(), (engine::CapInsets{8, 6, 8, 6}));
    auto* ok = findChild<Button>(body, "ok");
    EXPECT_EQ(ok->getCapInsets(), (engine::CapInsets{6, 6, 6, 6}));
    EXPECT_EQ(ok->getContentSize(), Size(240, 80));
    EXPECT_EQ(findChild<engine::ImageView>(body, "slot")->getCapInsets(), (engine::CapInsets{4, 4, 4, 4}));
    auto* band = findChild<engine::NineSliceSprite>(body, "band");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getCapInsets(), (engine::CapInsets{10, 4, 10, 4}));
    Node* plain = findChild(body, "plain");
    ASSERT_NE(plain, nullptr);
    // Without usable insets the node must be an ordinary sprite, not a nine-sliced one with empty
    // insets.
    EXPECT_EQ(dynamic_cast<engine::NineSliceSprite*>(plain), nullptr);

    engine::Renderer& renderer = director()->getRenderer();
    // Drawing is switched on for a single frame; the commands stay readable after it is switched
    // off again.
    renderer.enabled = true;
    stepFrames(1);
    renderer.enabled = false;
    std::vector<size_t> triangles;
    for (const engine::DrawCommand& c : renderer.commands())
        if (c.kind == engine::DrawCommand::Kind::Triangles) triangles.push_back(c.vertices().size());
    // Panel colour, panel picture, button, picture view, band, plain sprite.
    EXPECT_EQ(triangles, (std::vector<size_t>{6, 54, 54, 54, 54, 6}));
    // The button is disabled as well, so the changed insets must also hold for its disabled look.
    ok->setEnabled(false);
    ok->setCapInsets({});
    renderer.enabled = true;
    stepFrames(1);
    renderer.enabled = false;
    // Index 2 is the button, after the panel's colour and picture.
    EXPECT_EQ(renderer.commands()[2].vertices().size(), 6u);  // without insets the button stretches
}

TEST_F(WidgetLayoutTest, WrongFieldKindsFallBackToDefaults) {
    // Every widget here has fields of the wrong kind or out of range. The root is not added to the
    // scene, since only the values read are checked.
    Node* root = engine::LayoutReader::createNodeFromData(R"({"root": {"children": [
        {"type": "button", "name": "b", "image": 5, "enabled": "no", "zoomScale": "big"},
        {"type": "loading_bar", "name": "bar", "percent": "full", "direction": 7},
        {"type": "scroll_view", "name": "sv", "innerSize": [1, "x"], "scrollBarWidth": -9, "direction": "diagonal"},
        {"type": "atlas_text", "name": "at", "cellWidth": -35, "cellHeight": 1e30, "startChar": 999, "text": "12"},
        {"type": "text", "name": "t", "textColor": [1], "hAlign": "sideways", "fontSize": -3}
    ]}})", "bad-fields");
    // Bad fields must not cost the whole layout: the nodes are built and only the fields fall
    // back.
    ASSERT_NE(root, nullptr);
    auto* b = findChild<Button>(root, "b");
    ASSERT_NE(b, nullptr);
    // The string "no" is not a boolean, so it does not disable the button.
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(findChild<engine::LoadingBar>(root, "bar")->getPercent(), 0);
    auto* sv = findChild<engine::ScrollView>(root, "sv");
    // A negative width becomes 0, as it does when set on the view directly.
    EXPECT_EQ(sv->getScrollBarWidth(), 0);
    EXPECT_EQ(sv->getDirection(), engine::ScrollView::Direction::Vertical);
    auto* at = findChild<engine::TextAtlas>(root, "at");
    // With unusable cell sizes the label is empty; two characters times -35 would otherwise make
    // it -70 wide.
    EXPECT_EQ(at->getContentSize(), Size(0, 0));
    EXPECT_EQ(at->getFirstChar(), '0');
    auto* t = findChild<engine::Text>(root, "t");
    // One number is too few for a colour, so the text stays opaque white.
    EXPECT_EQ(t->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(t->getTextHorizontalAlignment(), engine::TextHAlignment::Left);
    // Set on the widget itself, a negative size leaves nothing to draw; from a layout it becomes
    // the default, so the text still shows.
    EXPECT_EQ(t->getFontSize(), engine::Text::kDefaultFontSize);
}

}  // namespace
}  // namespace ui_test
