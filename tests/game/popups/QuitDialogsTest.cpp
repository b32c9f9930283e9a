/*
 * Drives the dialogs met when leaving a level or the game by tapping their buttons in a running
 * scene and then looking at what the scene holds. What was collected is global state (ticket
 * channels, NodeQuest::tempCount, ScoreProgressBar::starsCount), so the tests set it before they
 * open the warning, which builds its rows from it. A tap starts a closing motion, and the tests
 * step 0.4 seconds before they expect the old dialog gone and its successor in place. The table
 * tests put the shared state back between rounds, because one fixture serves the whole loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/ActivityTypes.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/TicketChannel.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/merge/MergeFeature.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/popups/LayerQuitGame.h"
#include "game/popups/LayerQuitLevelWarning.h"
#include "game/popups/LayerSettings.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::LayerQuitLevelWarning;
using game::LayerSettings;

// The ticket channel of an event is its stored type.
int channel(game::EActivitiesType type) { return static_cast<int>(type); }

// The scene, the clock, the taps and the sound log come from PopupTest; this class adds only
// lookups. They read the scene afresh on each call, so call them again after a step instead of
// keeping their results.
class QuitDialogsTest : public popuptest::PopupTest {
protected:
    engine::Node* child(const char* name) const { return runningScene()->getChildByName(name); }
    // The row layouts in the warning's container, in the order they were added.
    static std::vector<engine::Node*> rows(const LayerQuitLevelWarning* warning) {
        std::vector<engine::Node*> found;
        for (engine::Node* node : warning->rowContainer()->getChildren()) {
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test. The stamps lie in the same container and share the prefix; they are
            // left out by name, or the row count would grow once they appear.
            if (node->getName().rfind("lost_", 0) == 0 && node->getName() != "lost_stamp") found.push_back(node);
        }
        return found;
    }
    static int stamps(const LayerQuitLevelWarning* warning) {
        int n = 0;
        for (engine::Node* node : warning->rowContainer()->getChildren()) n += node->getName() == "lost_stamp" ? 1 : 0;
        return n;
    }
};

TEST_F(QuitDialogsTest, QuittingALevelWithEventItemsOpensTheWarning) {
    struct Case {
        const char* name;
        void (*collect)();
        bool warns;
    };
    const Case cases[] = {
        {"nothing collected", [] {}, false},
        {"a wish-wheel ticket", [] { game::TicketChannel::add(channel(game::EActivitiesType::wishWheel), 1); }, true},
        {"a magic-pair ticket", [] { game::TicketChannel::add(channel(game::EActivitiesType::magicPair), 1); }, true},
        {"a monkey-run ticket", [] { game::TicketChannel::add(channel(game::EActivitiesType::monkeyRun), 1); }, true},
        {"a treasure-express ticket", [] { game::TicketChannel::add(channel(game::EActivitiesType::treasureExpress), 1); }, true},
        {"a merge ticket", [] { game::TicketChannel::add(game::kMergeTicketChannel, 1); }, true},
        {"quest progress", [] { game::NodeQuest::tempCount = 1; }, true},
        {"only stars", [] { game::ScoreProgressBar::starsCount = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.collect();
        // Type 1 is the in-level form of the panel; in the lobby form, type 0, quit leads to the
        // quit-game dialog instead.
        LayerSettings::type = 1;
        LayerSettings* settings = open(LayerSettings::create(), LayerSettings::kNodeName);
        ASSERT_NE(settings, nullptr);
        clearSounds();
        tapTag(settings, LayerSettings::kQuitTag);
        EXPECT_TRUE(settings->isClosing());
        step(0.4);
        EXPECT_EQ(child(LayerSettings::kNodeName), nullptr);
        engine::Node* warning = child(LayerQuitLevelWarning::kNodeName);
        engine::Node* confirm = child(game::LayerQuitLevelConfirm::kNodeName);
        EXPECT_EQ(warning != nullptr, c.warns);
        EXPECT_EQ(confirm != nullptr, !c.warns);
        if (warning) {
            EXPECT_NE(dynamic_cast<LayerQuitLevelWarning*>(warning), nullptr);
        }
        // The click, the close, and a second click before the plain confirmation.
        EXPECT_EQ(timesPlayed("kvx_cai_cool"), c.warns ? 1 : 2);
        expectFoundEveryChild();
        // Dialogs and counters go before the next round. If tempCount stayed at 1 after "quest
        // progress", the "only stars" round would still find an event item and open the warning.
        if (warning) warning->removeFromParent();
        if (confirm) confirm->removeFromParent();
        game::TicketChannel::clearLevel();
        game::NodeQuest::tempCount = 0;
        game::ScoreProgressBar::starsCount = 0;
    }
}

TEST_F(QuitDialogsTest, OnlyEventItemsCountAsCollectedButTheWarningListsTheStarsToo) {
    game::ScoreProgressBar::starsCount = 2;
    EXPECT_FALSE(LayerQuitLevelWarning::hasCollectedEventItems());
    auto* warning = open(LayerQuitLevelWarning::create(), LayerQuitLevelWarning::kNodeName);
    ASSERT_NE(warning, nullptr);
    const std::vector<engine::Node*> listed = rows(warning);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->getName(), game::layoutName(1103));
    // A single row sits at x 288, the centre on which a longer list is spread as well: three rows
    // take 188, 288 and 388.
    EXPECT_EQ(listed[0]->getPosition(), engine::Vec2(288, 160));
    EXPECT_EQ(dynamic_cast<engine::Text*>(listed[0]->getChildByName("Text"))->getString(), "x2");
}

TEST_F(QuitDialogsTest, RowsSitInTableOrderOnACentredRowAndGetTheirStamps) {
    // The wish-wheel tickets are added before the merge ticket, yet the merge row is expected
    // first, so the row order cannot come from the order of collecting.
    game::NodeQuest::tempCount = 12;
    game::TicketChannel::add(channel(game::EActivitiesType::wishWheel), 3);
    game::TicketChannel::add(game::kMergeTicketChannel, 1);
    auto* warning = open(LayerQuitLevelWarning::create(), LayerQuitLevelWarning::kNodeName);
    ASSERT_NE(warning, nullptr);
    expectFoundEveryChild();
    const std::vector<engine::Node*> listed = rows(warning);
    ASSERT_EQ(listed.size(), 3u);
    const char* expectedNames[] = {"lost_quest", "lost_merge", "lost_wish_wheel"};
    const char* expectedTexts[] = {"x12", "x1", "x3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(listed[i]->getName(), expectedNames[i]);
        EXPECT_EQ(listed[i]->getPosition(), engine::Vec2(188.0f + 100.0f * static_cast<float>(i), 160));
        EXPECT_EQ(dynamic_cast<engine::Text*>(listed[i]->getChildByName("Text"))->getString(), expectedTexts[i]);
    }
    // The stamps appear between 0.75 and 0.80 seconds of stepping. The two checks bracket that
    // moment, so a change to the timing of the opening motion shows up here.
    step(0.75);
    EXPECT_EQ(stamps(warning), 0);
    step(0.05);
    EXPECT_EQ(stamps(warning), 3);
    expectFoundEveryChild();
}

TEST_F(QuitDialogsTest, TheWarningLeadsToTheFailedPanelOrBackToTheOffer) {
    struct Case {
        const char* name;
        int tag;
        bool reopen;
        const char* opens;
    };
    // Held in a string of its own because the table stores its c_str(); a temporary would be gone
    // by the time the loop reads the pointer.
    const std::string offerName = game::layoutName(game::LayerOutOfBubbles::kNodeNameEntry);
    const Case cases[] = {
        {"close", LayerQuitLevelWarning::kCloseTag, true, game::LayerLevelFailed::kNodeName},
        {"go back, offer may reopen", LayerQuitLevelWarning::kGoBackTag, true, offerName.c_str()},
        {"go back, offer may not reopen", LayerQuitLevelWarning::kGoBackTag, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first gives each round exactly two tickets, not two more than the round before
        // left.
        game::TicketChannel::clear(channel(game::EActivitiesType::magicPair));
        game::TicketChannel::add(channel(game::EActivitiesType::magicPair), 2);
        game::LayerOutOfBubbles::showReopen = c.reopen;
        auto* warning = open(LayerQuitLevelWarning::create(), LayerQuitLevelWarning::kNodeName);
        ASSERT_NE(warning, nullptr);
        step(2.5);  // the opening frames
        clearSounds();
        doubleTapTag(warning, c.tag);
        // Frames 215 to 235 are the closing stretch of the timeline. It is already set before the
        // test steps on, and the single sound shows that the second tap did not start the closing
        // again.
        EXPECT_EQ(warning->timeline()->getStartFrame(), 215);
        EXPECT_EQ(warning->timeline()->getEndFrame(), 235);
        EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
        step(0.4);
        EXPECT_EQ(child(LayerQuitLevelWarning::kNodeName), nullptr);
        int failed = 0, offers = 0;
        // Counting by type over the scene's children catches a duplicate panel, which a lookup by
        // name would hide behind the first match.
        for (engine::Node* node : runningScene()->getChildren()) {
            failed += dynamic_cast<game::LayerLevelFailed*>(node) ? 1 : 0;
            offers += dynamic_cast<game::LayerOutOfBubbles*>(node) ? 1 : 0;
        }
        EXPECT_EQ(failed, c.tag == LayerQuitLevelWarning::kCloseTag ? 1 : 0);
        // && binds tighter than ?:, so the whole condition comes first. The close case yields 0 by
        // its tag although `opens` is set, and the case that may not reopen yields 0 because its
        // `opens` is null.
        EXPECT_EQ(offers, c.opens && c.tag == LayerQuitLevelWarning::kGoBackTag ? 1 : 0);
        if (c.opens) {
            engine::Node* opened = runningScene()->getChildByName(c.opens);
            ASSERT_NE(opened, nullptr);
            opened->removeFromParent();
        }
    }
}

TEST_F(QuitDialogsTest, TheWarningHasATitleOnItsBandAndSaysALifeIsLost) {
    // Leaving from the warning loses the level: its close opens the level-failed panel.
    game::TicketChannel::add(channel(game::EActivitiesType::magicPair), 2);
    auto* warning = open(LayerQuitLevelWarning::create(), LayerQuitLevelWarning::kNodeName);
    ASSERT_NE(warning, nullptr);
    step(2.5);
    const engine::Text* title = game::textChild(game::childByEntry(warning->content(), game::LayerPanel::kTitleEntry));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->getString().empty());
    const engine::Node* band = engine::findChild(warning->content(), "header");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    // Title and band are compared in world space, since positions local to different parents could
    // not be compared. The title's own origin has to fall inside the band's box.
    EXPECT_TRUE(testsupport::worldBox(band).containsPoint(title->convertToWorldSpaceAR({0, 0})));
    const auto* message = game::childByEntryAs<engine::Text>(warning->content(), 11);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->getString().find("life"), std::string::npos) << message->getString();
}

TEST_F(QuitDialogsTest, TheWarningSitsAt160OnTallScreens) {
    game::setTallScreen(1);
    auto* tall = LayerQuitLevelWarning::create();
    ASSERT_NE(tall, nullptr);
    // The root already has its place when create() returns; neither dialog is added to a scene
    // here. The flag is therefore set before each create().
    EXPECT_EQ(tall->root()->getPositionY(), 160);
    game::setTallScreen(0);
    auto* normal = LayerQuitLevelWarning::create();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->root()->getPositionY(), 0);
}

TEST_F(QuitDialogsTest, QuitGameEndsTheAppOnYesAndClosesOnNo) {
    auto* dialog = open(game::LayerQuitGame::create(), game::LayerQuitGame::kNodeName);
    ASSERT_NE(dialog, nullptr);
    expectFoundEveryChild();
    // Both the close button and "no" have tag 0 and close the dialog, once.
    doubleTapTag(dialog, game::LayerQuitGame::kNoTag);
    step(0.4);
    EXPECT_EQ(child(game::LayerQuitGame::kNodeName), nullptr);
    EXPECT_FALSE(director()->isEndRequested());

    dialog = open(game::LayerQuitGame::create(), game::LayerQuitGame::kNodeName);
    ASSERT_NE(dialog, nullptr);
    clearSounds();
    tapTag(dialog, game::LayerQuitGame::kYesTag);
    // The test does not step the clock after the tap, so "yes" has to ask for the end at once and
    // not after a closing motion.
    EXPECT_TRUE(director()->isEndRequested());
    EXPECT_EQ(timesPlayed("kvx_cai_cool"), 1);
}

}  // namespace
