// The message a screen shows when its layout or level could not be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/ui/LayerLoadFailure.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::LayerLoadFailure;

// Adds one reader to the economy fixture: the panel's visible texts as a flat list, so the tests
// go by position and need no node names.
class LoadFailurePanelTest : public economytest::EconomyTest {
protected:
    // Keeps the order in which shownDescendants() yields the nodes and drops those that are not
    // Text. The first test relies on that order being title, message, button, matching the rows of
    // its cases.
    static std::vector<const engine::Text*> texts(const engine::Node* root) {
        std::vector<const engine::Text*> out;
        for (const engine::Node* node : testsupport::shownDescendants(root))
            if (auto* text = dynamic_cast<const engine::Text*>(node)) out.push_back(text);
        return out;
    }
};

TEST_F(LoadFailurePanelTest, EachKindShowsItsTableTextsInsideThePanelWithoutOverlap) {
    struct Case {
        int failure;
        int rows[3];  // title, message, button
    } cases[] = {
        {LayerLoadFailure::kLevelNotLoaded,
         {LayerLoadFailure::kLevelTitleRow, LayerLoadFailure::kLevelMessageRow, LayerLoadFailure::kBackToMapRow}},
        {LayerLoadFailure::kScreenNotLoaded,
         {LayerLoadFailure::kScreenTitleRow, LayerLoadFailure::kScreenMessageRow, LayerLoadFailure::kTryAgainRow}},
        {LayerLoadFailure::kPanelNotLoaded,
         {LayerLoadFailure::kScreenTitleRow, LayerLoadFailure::kPanelMessageRow, LayerLoadFailure::kOkRow}},
        {LayerLoadFailure::kWonLevelPanelNotLoaded,
         {LayerLoadFailure::kWonLevelTitleRow, LayerLoadFailure::kWonLevelMessageRow, LayerLoadFailure::kContinueRow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        LayerLoadFailure* panel = LayerLoadFailure::create(c.failure, [] {});
        ASSERT_NE(panel, nullptr);
        runningScene()->addChild(panel);
        const std::vector<const engine::Text*> shown = texts(panel);
        ASSERT_EQ(shown.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(game::localizedString(c.rows[i]).empty()) << "row " << c.rows[i];
            EXPECT_EQ(shown[static_cast<size_t>(i)]->getString(), game::localizedString(c.rows[i]));
        }
        // Compares pointers, not strings: the third text has to be the button's own label, so
        // another text with the same words would not pass.
        EXPECT_EQ(panel->button()->getTitleLabel(), shown[2]);
        const engine::Rect buttonBox = testsupport::worldBox(panel->button());
        EXPECT_TRUE(testsupport::containsBox(buttonBox, testsupport::worldBox(shown[2])))
            << testsupport::describeBox(shown[2]);
        EXPECT_FALSE(testsupport::boxesOverlap(testsupport::worldBox(shown[0]), testsupport::worldBox(shown[1])));
        // The button's label needs no check of its own against the message, because it was just
        // shown to lie inside the button's box.
        EXPECT_FALSE(testsupport::boxesOverlap(testsupport::worldBox(shown[1]), buttonBox));
        panel->removeFromParent();
    }
}

TEST_F(LoadFailurePanelTest, WithoutTheTableTheTextsAreStillThere) {
    // With no table behind this name, localizedString() cannot supply the expected words, so the
    // cases below spell out the button texts literally.
    game::loadMainTable("fast/no-such-table.csv");
    const struct {
        int failure;
        const char* button;
    } cases[] = {{LayerLoadFailure::kLevelNotLoaded, "Back to map"},
                 {LayerLoadFailure::kScreenNotLoaded, "Try again"},
                 {LayerLoadFailure::kPanelNotLoaded, "OK"},
                 {LayerLoadFailure::kWonLevelPanelNotLoaded, "Continue"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        LayerLoadFailure* panel = LayerLoadFailure::create(c.failure, [] {});
        ASSERT_NE(panel, nullptr);
        runningScene()->addChild(panel);
        const std::vector<const engine::Text*> shown = texts(panel);
        EXPECT_EQ(shown.size(), 3u);
        for (const engine::Text* text : shown) EXPECT_FALSE(text->getString().empty());
        EXPECT_EQ(panel->button()->getTitleText(), c.button);
        panel->removeFromParent();
    }
    // The loaded table is shared state, so the default one is loaded again for the tests that run
    // after this one in the same process.
    game::loadMainTable();
}

// The action may take the panel away: it runs once, and the panel is not touched after it.
TEST_F(LoadFailurePanelTest, TheButtonActsOnceEvenWhenItsActionRemovesThePanel) {
    int runs = 0;
    // Declared before create() so that the action can capture it by reference. The pointer is
    // still null while the action is being built, and is set by the time the tap runs it.
    LayerLoadFailure* panel = nullptr;
    panel = LayerLoadFailure::create(LayerLoadFailure::kLevelNotLoaded, [&] {
        ++runs;
        panel->removeFromParent();
    });
    ASSERT_NE(panel, nullptr);
    runningScene()->addChild(panel);
    engine::Widget* button = panel->button();
    tap(button);
    EXPECT_EQ(runs, 1);
    // Looks the panel up by name, since the removal may have freed it and the old pointer can no
    // longer be used to ask.
    EXPECT_EQ(runningScene()->getChildByName(LayerLoadFailure::kNodeName), nullptr);
    // Runs the scene on after the removal, so that work still scheduled for the panel or its
    // button would come to light here.
    step(0.1);
}

}  // namespace
