/*
 * Runs a popup built from a small layout and text table that SetUp writes itself, so each expected
 * string and size can be traced to this code. The tests follow the popup from creation, where
 * texts, dimming and screen offset are set, through a touch on its button to its removal from the
 * scene a moment later. Touches go through the director's dispatcher and sounds are read back from
 * the audio recorder. A layout that cannot be found takes another path, in which a failure panel
 * inside the popup offers the closing button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/ui/LayerLoadFailure.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

// The popup's structure: root / bg_dim, root / content / panel / btn_close (the panel) with
// the close button, the confirm button and its label, the title and the body.
const char* kPopupLayout = R"({
  "root": { "name": "notice", "size": [720, 1280], "children": [
    { "name": "bg_dim", "size": [720, 1280] },
    { "name": "content", "children": [ { "name": "panel", "children": [ { "name": "btn_close", "children": [
      { "type": "button", "name": "btn_close", "position": [600, 900], "size": [80, 80] },
      { "type": "button", "name": "btn_ok", "position": [360, 400], "size": [240, 90], "children": [
        { "type": "text", "name": "Text", "custom": "200*60" } ] },
      { "name": "title", "children": [ { "type": "text", "name": "Text" } ] },
      { "type": "text", "name": "body" }
    ] } ] } ] }
  ] },
  "timeline": { "duration": 100 }
})";

class LayerLayoutPopupTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The layout uses the types "button" and "text", so they have to be registered before any
        // popup reads it.
        engine::registerWidgetLayoutTypes();
        // Layouts are cached across tests in the process; purging makes the reader take the one
        // written below. TearDown purges again so that this small layout does not reach other
        // tests.
        engine::LayoutReader::purgeCache();
        engine::LayoutDiagnostics::instance().clear();
        writeResource("nt_chic_californian.layout.json", kPopupLayout);
        // Text numbers count rows from 0: row 0 is "You got", 3 is "OK", 4 is the four-word body
        // and 17 is "Purchase successful!". The empty rows are there only to keep these places, so
        // adding or removing one shifts the texts that follow.
        writeTable("fast/expensive.csv", {{"You got"}, {""}, {""}, {"OK"}, {"one two three four"}, {""}, {""},
                                          {""}, {""}, {""}, {""}, {""}, {""}, {""}, {""}, {""}, {""},
                                          {"Purchase successful!"}});
        game::loadMainTable();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        engine::LayoutReader::purgeCache();
        engine::LayoutDiagnostics::instance().clear();
        AppTest::TearDown();
    }

    engine::Scene* scene = nullptr;
};

TEST_F(LayerLayoutPopupTest, OpensWithItsTextsOverADimmedBackground) {
    // The numbers are the title's row, the body's row, the button's row and the count of lines for
    // the body: 17, 4, 3 and 2.
    game::LayerLayoutPopup* popup = game::LayerLayoutPopup::create("nt_chic_californian.csb", 17, 4, 3, 2);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup, 10);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();

    ASSERT_NE(popup->titleText(), nullptr);
    ASSERT_NE(popup->bodyText(), nullptr);
    ASSERT_NE(popup->buttonText(), nullptr);
    EXPECT_EQ(popup->titleText()->getString(), "Purchase successful!");
    // The break falls between words, and the space before it stays at the end of the first line.
    EXPECT_EQ(popup->bodyText()->getString(), "one two \nthree four");
    EXPECT_EQ(popup->buttonText()->getString(), "OK");
    EXPECT_LE(popup->buttonText()->getScale(), 1.05f);  // fitted into its 200 x 60 box

    engine::Node* dim = popup->root()->getChildByName("bg_dim");
    // The layout gives bg_dim no children, so the single child found here is the shade the popup
    // added.
    ASSERT_EQ(dim->getChildrenCount(), 1u);
    auto* shade = dynamic_cast<engine::LayerColor*>(dim->getChildren()[0]);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getOpacity(), 200);
    EXPECT_EQ(shade->getContentSize().width, 720);
    EXPECT_EQ(shade->getContentSize().height, 1280);
    EXPECT_EQ(popup->root()->getPositionY(), 0);

    const auto files = engine::AudioEngine::instance().recorder()->playedFiles();
    // Exactly one file has been played, so opening makes its sound once and nothing else is heard.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "take/kvx_pla_compile.ogg");
}

TEST_F(LayerLayoutPopupTest, OneLineBodiesAreNotSplitAndTheCallerMayOverwriteThem) {
    // Calling init directly shows its own result, which create does not return; autorelease then
    // hands the object to the pool as create would.
    auto* popup = new game::LayerLayoutPopup();
    ASSERT_TRUE(popup->init("nt_chic_californian.csb", 17, 4, 3, 1));
    popup->autorelease();
    EXPECT_EQ(popup->bodyText()->getString(), "one two three four");
    game::setLocalizedText(popup->bodyText(), std::string("15000"));
    EXPECT_EQ(popup->bodyText()->getString(), "15000");
}

TEST_F(LayerLayoutPopupTest, MovesUpOnTallScreens) {
    // The flag has to be set before the popup is created, because the offset is applied during
    // creation: the popup is never added to a scene here, yet its root is already at 80.
    game::setTallScreen(1);
    game::LayerLayoutPopup* popup = game::LayerLayoutPopup::create("nt_chic_californian.csb", 17, 0, 3, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->root()->getPositionY(), 80);
}

TEST_F(LayerLayoutPopupTest, EitherButtonClosesItOnceAfterTheFeedback) {
    game::LayerLayoutPopup* popup = game::LayerLayoutPopup::create("nt_chic_californian.csb", 17, 0, 3, 1);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup, 10);
    engine::Node* panel = popup->root()->findByPath("content/panel/btn_close");
    ASSERT_NE(panel, nullptr);
    auto* ok = panel->getChildByName<engine::Button>("btn_ok");
    ASSERT_NE(ok, nullptr);
    step(1.0);

    engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 at = ok->convertToWorldSpaceAR({0, 0});
    input.dispatchTouchBegan(0, at);
    // A press shrinks the button to 0.9 and darkens it to 180; the release restores both, and
    // closing starts with the release.
    EXPECT_FLOAT_EQ(ok->getScale(), 0.9f);
    EXPECT_EQ(ok->getColor().r, 180);
    input.dispatchTouchEnded(0, at);
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);
    EXPECT_EQ(ok->getColor().r, 255);
    EXPECT_TRUE(popup->isClosing());

    popup->close();  // the other button pressed during the closing changes nothing
    const auto files = engine::AudioEngine::instance().recorder()->playedFiles();
    // The recorder also holds the opening sound, so the closing sound is counted by its name. One
    // entry shows that the second close was ignored.
    EXPECT_EQ(std::count(files.begin(), files.end(), "take/kvx_cha_search.ogg"), 1);

    step(0.3);
    // The popup outlives the start of closing: it is still in the scene after 0.3 s and gone after
    // 0.4 s. Code that closes a popup cannot expect it to leave at once.
    EXPECT_EQ(popup->getParent(), scene);
    step(0.1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Whoever opens a popup whose layout is missing gets the load-failure panel in its place, and
// its button closes the popup as the popup's own would.
TEST_F(LayerLayoutPopupTest, AMissingLayoutShowsTheLoadFailureWhoseButtonClosesThePopup) {
    game::LayerLayoutPopup* popup = game::LayerLayoutPopup::create("template/not_there.csb", 1, 2, 3, 1);
    ASSERT_NE(popup, nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    scene->addChild(popup);
    // Creation still succeeds without the layout, so a popup that is not null may have no root,
    // and callers have to check before using it.
    EXPECT_EQ(popup->root(), nullptr);
    game::LayerLoadFailure* failure = popup->loadFailure();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->getParent(), popup);
    EXPECT_EQ(failure->button()->getTitleText(), "OK") << "the table is empty here: the panel's own English";

    engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
    const engine::Size size = failure->button()->getContentSize();
    // This conversion measures from the button's corner, not its anchor, so half the size gives
    // the centre.
    const engine::Vec2 at = failure->button()->convertToWorldSpace({size.width / 2, size.height / 2});
    input.dispatchTouchBegan(0, at);
    input.dispatchTouchEnded(0, at);
    EXPECT_TRUE(popup->isClosing());
    step(0.4);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
