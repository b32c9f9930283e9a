/*
 * Follows a credits list from its tab-separated text to the lines on screen. The panel tests write
 * a list to a temporary folder, make that folder the first place searched, and only then open the
 * panel, then compare the texts or the visibility of its lines. The parser also has a test of its
 * own that needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/popups/CreditsList.h"
#include "game/popups/LayerCredits.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/ListWindow.h"

namespace {

using game::LayerCredits;
using game::LayerSettings;

// One comment, one credit with all four fields and one without a url. They become 3 + 2 = 5 shown
// lines.
const char* const kFixture =
    "# icon set or font\tauthor\tlicence\tlicence url\n"
    "Sun Icons\tAda Example\tCC BY 4.0\thttps://example.org/by\n"
    "Moon Font\tBo Sample\tOFL 1.1\n";

// Keeps the order of the panel's lines, so comparing the result checks order and count as well as
// wording.
std::vector<std::string> shownTexts(const LayerCredits* credits) {
    std::vector<std::string> texts;
    for (const engine::Text* line : credits->lines()) texts.push_back(line->getString());
    return texts;
}

class CreditsPanelTest : public popuptest::PopupTest {
protected:
    // The fixture list is found before the built one.
    void useCreditsFile(const std::string& text) {
        // A failed ASSERT leaves only this helper. The calling test runs on, then without the
        // fixture list.
        ASSERT_TRUE(writable_.write(LayerCredits::kCreditsFile, text));
        engine::FileUtils::instance().addSearchPath(writable_.path(), true);
    }
    // Thirty credits of three lines each, far taller than the window.
    LayerCredits* openLongList() {
        std::string many;
        for (int i = 0; i < 30; ++i) many += "Set " + std::to_string(i) + "\tAuthor\tMIT\thttps://example.org\n";
        useCreditsFile(many);
        return open(LayerCredits::create(), LayerCredits::kNodeName);
    }
};

TEST_F(CreditsPanelTest, TheSettingsButtonOpensTheCreditsWithEveryLineOfTheList) {
    useCreditsFile(kFixture);
    // The type is static and outlives a panel, so it is set before create to keep a value from an
    // earlier test out.
    LayerSettings::type = 0;
    LayerSettings* settings = open(LayerSettings::create(), LayerSettings::kNodeName);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->button(LayerSettings::kCreditsTag), nullptr);
    doubleTapTag(settings, LayerSettings::kCreditsTag);
    // A double tap opens one panel.
    int panels = 0;
    // Children are counted by type, because a lookup by name returns a single node and would hide
    // a second panel.
    for (engine::Node* child : settings->getChildren()) panels += dynamic_cast<LayerCredits*>(child) ? 1 : 0;
    EXPECT_EQ(panels, 1);
    auto* credits = dynamic_cast<LayerCredits*>(settings->getChildByName(LayerCredits::kNodeName));
    ASSERT_NE(credits, nullptr);
    expectFoundEveryChild();
    EXPECT_EQ(shownTexts(credits), (std::vector<std::string>{"Sun Icons - Ada Example", "CC BY 4.0", "example.org/by",
                                                            "Moon Font - Bo Sample", "OFL 1.1"}));

    // Close takes it away and leaves the settings panel open.
    doubleTapTag(credits, LayerCredits::kCloseTag);
    step(1);
    EXPECT_EQ(settings->getChildByName(LayerCredits::kNodeName), nullptr);
    EXPECT_NE(runningScene()->getChildByName(LayerSettings::kNodeName), nullptr);
}

TEST_F(CreditsPanelTest, AMissingOrDamagedListShowsOneFallbackLine) {
    const std::string fallback = game::localizedString(LayerCredits::kUnreadableRow);
    ASSERT_FALSE(fallback.empty());
    // None of these lines makes a credit: no tabs, empty fields only, a name with nothing after
    // it, and bytes that are not text.
    const std::string damaged = "no tabs at all\n\t\t\nname only\t\t\n\x01\x02\xff";
    ASSERT_TRUE(writable_.write("art/damaged.tsv", damaged));
    // The first file does not exist and the second exists but holds no usable line. Both must lead
    // to the same single line.
    for (const std::string& file : {std::string("art/no_such_credits.tsv"), writable_.file("art/damaged.tsv")}) {
        SCOPED_TRACE(file);
        LayerCredits* credits = open(LayerCredits::create(file), LayerCredits::kNodeName);
        ASSERT_NE(credits, nullptr);
        EXPECT_EQ(shownTexts(credits), std::vector<std::string>{fallback});
        // Takes the panel away so that the next round opens its own under the same name in a scene
        // without the old one.
        credits->removeFromParent();
    }
}

TEST_F(CreditsPanelTest, ALongListScrollsAndShowsOnlyTheLinesInsideTheWindow) {
    LayerCredits* credits = openLongList();
    ASSERT_NE(credits, nullptr);
    ASSERT_EQ(credits->lines().size(), 90u);
    engine::ScrollView* list = credits->list();
    ASSERT_NE(list, nullptr);
    // The contents must be taller than the window, or jumping to the bottom would move nothing and
    // the checks below would mean little.
    EXPECT_GT(list->getInnerContainerSize().height, list->getContentSize().height);
    EXPECT_TRUE(credits->lines().front()->isVisible());
    EXPECT_FALSE(credits->lines().back()->isVisible());
    list->jumpToBottom();
    EXPECT_FALSE(credits->lines().front()->isVisible());
    EXPECT_TRUE(credits->lines().back()->isVisible());
}

// A line shows while any part of it is in the window (the clip cuts it at the edge); lines
// wholly outside are hidden.
TEST_F(CreditsPanelTest, LinesAcrossTheWindowsEdgesShowAndOnlyLinesOutsideAreHidden) {
    LayerCredits* credits = openLongList();
    ASSERT_NE(credits, nullptr);
    test_support::expectRowsShown(
        credits->list(),
        {
            {"at the top: the 19th line across the bottom edge", 0, test_support::indexRange(0, 18)},
            {"scrolled: a line across each edge", 500, test_support::indexRange(14, 33)},
        },
        credits->lines().size(), [&](size_t i) { return credits->lines()[i]; });
}

TEST(CreditsListTest, KeepsWellFormedLinesInOrder) {
    const std::vector<game::CreditLine> lines =
        game::parseCredits("# comment\r\nA\tB\tC\tD\r\n\nE\tF\n\tG\tH\nI\tJ\tK\n");
    // Two of the six lines survive. The comment, the empty line, "E F" with only two fields and
    // the line with an empty name are skipped.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "A");
    // The carriage return before the line break is not part of the url: "D", not "D\r".
    EXPECT_EQ(lines[0].url, "D");
    EXPECT_EQ(lines[1].licence, "K");
    EXPECT_EQ(lines[1].url, "");
}

}  // namespace
