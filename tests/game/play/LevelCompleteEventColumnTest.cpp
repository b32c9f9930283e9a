// The column of event strips over the level-complete panel: however many events run (one, two
// three or four strips), on a normal and a tall screen, every strip stands on the screen above the
// panel's title, clear of its stars and its button, and no strip covers another. With four, the
// dream board's strip stands first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/DreamBoardWinTicketsPanel.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/JigsawWinTicketsPanel.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/events/property_board/PropertyBoardWinTicketsPanel.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerWinTicketsPanel.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardHooks.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

// A node's rectangle on the screen.
engine::Rect screenRect(const engine::Node* node) {
    // Both corners are converted to world space and the size is taken from their difference, so
    // the scale of the node and of its parents counts. The result fits the node only while nothing
    // above it is rotated.
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// Gives the lower left corner, then the upper right one, so a failure message shows the edges the
// checks compare.
std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") - (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

// The fixture puts the screen back to normal height, since the test switches it through a free
// function whose setting outlives the scene.
class LevelCompleteEventColumnTest : public playtest::PlayTest {
protected:
    void TearDown() override {
        // Done before the base teardown, so that a failed ASSERT in a tall round can't leave the
        // next test on a tall screen.
        game::setTallScreen(0);
        PlayTest::TearDown();
    }
};

TEST_F(LevelCompleteEventColumnTest, EveryStripStandsAboveThePanelsTitleAndClearOfTheOthers) {
    // The order matters: strips are gathered in this order, and the last check expects each one to
    // lie below the one before it. Listing the entries in another order would fail a correct
    // column.
    const int stripEntries[] = {game::DreamBoardWinTicketsPanel::kNodeNameEntry,
                                game::ShellTowerWinTicketsPanel::kNodeNameEntry,
                                game::PropertyBoardWinTicketsPanel::kNodeNameEntry,
                                game::JigsawWinTicketsPanel::kNodeNameEntry};
    for (const bool tall : {false, true}) {
        // Two screen heights times one to four events make eight rounds.
        for (int running = 1; running <= 4; ++running) {
            SCOPED_TRACE(std::to_string(running) + (tall ? " strips, tall screen" : " strips"));
            game::setTallScreen(tall ? 1 : 0);
            // Opened after the screen height is set, so the scene is laid out for it, and anew in
            // each round, so no panel of the last round remains.
            ASSERT_TRUE(openPlayScene(31));
            // The jigsaw always runs; the board joins for two, the tower for three, the dream board
            // for four.
            game::TimedEventEnd::forgetAll();
            // An event runs while its end lies ahead. The others get now() + 0 when they should be
            // off, which counts as over: with running = 2 the jigsaw and the property board get an
            // end ahead, the tower and the dream board don't.
            game::JigsawRules::runEnd.store(now() + 80000);
            game::PropertyBoardRules::runEnd.store(now() + (running >= 2 ? 80000 : 0));
            game::ShellTowerRules::runEnd.store(now() + (running >= 3 ? 80000 : 0));
            game::DreamBoardRules::runEnd.store(now() + (running >= 4 ? 80000 : 0));
            setStored(game::ShellTowerRules::kTicketsKey, 3);
            // A round must not find the paid mark a win before it may have stored, so the key goes
            // before the layer is shown.
            store().remove(game::LevelWin::kPaidKey);
            game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
            auto* panel = dynamic_cast<game::LayerLevelComplete*>(playScene()->board()->getChildByName(
                game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
            ASSERT_NE(panel, nullptr);
            // The strips come after the panel itself; the next check confirms that this wait was
            // long enough before anything is measured.
            step(4.0);
            ASSERT_TRUE(panel->eventPanelsShown());
            ASSERT_NE(panel->content(), nullptr);

            std::vector<engine::Rect> covered;
            // The header has to stay first, because the title is read back as the front of this
            // list.
            for (const char* part : {"header", "star_1", "star_2", "star_3", "btn_next"}) {
                const engine::Node* node = panel->content()->getChildByName(part);
                ASSERT_NE(node, nullptr) << part;
                covered.push_back(screenRect(node));
            }
            const engine::Rect title = covered.front();
            // The width is 720 on both screens; the tall one only adds height, 1440 against 1280.
            const float screenTop = tall ? 1440.0f : 1280.0f;

            std::vector<engine::Rect> strips;
            for (int entry : stripEntries) {
                // An event that isn't running has no child of that name, so the cast gives null
                // and the entry is skipped. The count below then catches a strip that is absent or
                // one too many.
                auto* strip = dynamic_cast<game::LayerPanel*>(panel->getChildByName(game::layoutName(entry)));
                if (!strip) continue;
                ASSERT_NE(strip->content(), nullptr);
                strips.push_back(screenRect(strip->content()));
            }
            ASSERT_EQ(static_cast<int>(strips.size()), running);
            if (running == 4) {
                auto* first = panel->getChildByName(game::layoutName(stripEntries[0]));
                ASSERT_NE(first, nullptr);
                // Slot 0 of four is the top place, which the dream board takes when all four run.
                EXPECT_EQ(first->getPosition(), game::LayerLevelComplete::eventSlotPosition(0, running));
            }
            for (size_t i = 0; i < strips.size(); ++i) {
                const engine::Rect& strip = strips[i];
                SCOPED_TRACE("strip " + std::to_string(i) + " at " + describe(strip));
                EXPECT_GT(strip.getMinY(), title.getMaxY()) << "above the title " << describe(title);
                EXPECT_LE(strip.getMaxY(), screenTop) << "on the screen";
                EXPECT_GE(strip.getMinX(), 0.0f);
                EXPECT_LE(strip.getMaxX(), 720.0f);
                // The header is in this list too, so the title is covered twice; the stars and the
                // button are checked only here.
                for (const engine::Rect& part : covered) EXPECT_FALSE(strip.intersectsRect(part)) << describe(part);
                if (i > 0) {
                    // With y growing upwards, a strip's top edge must be strictly under the bottom
                    // edge of the one before, so strips that merely touch fail as well.
                    EXPECT_LT(strip.getMaxY(), strips[i - 1].getMinY()) << "below the one before, not over it";
                }
            }
        }
    }
}

}  // namespace
