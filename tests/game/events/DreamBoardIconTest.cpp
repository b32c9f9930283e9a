// The dream board's lobby icon: shown only while the run lasts (and its end lies no further
// than a run ahead), counting the dice held and the three per dozen waiting tickets; a tap opens
// the map until the map was seen, then the board.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/dream_board/DreamBoardIcon.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::DreamBoardIcon;

// Every test starts with the lobby already running at level 40 and 100000 seconds left in the run.
// The tests then change stored keys under that one living icon and step frames, so they also cover
// its refreshing without a new lobby.
class DreamBoardIconTest : public economytest::EconomyTest {
protected:
    // The level and the run's end are stored before the lobby is created, so the icon is built
    // with a run under way. A failed assertion here keeps the test body from running, which lets
    // the tests use both pointers unchecked.
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        startRun(100000);
        game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        lobby_ = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        ASSERT_NE(lobby_, nullptr);
        run(lobby_);
        step(0.5);
        icon_ = dynamic_cast<DreamBoardIcon*>(lobby_->getChildByName(DreamBoardIcon::kHostName));
        ASSERT_NE(icon_, nullptr);
        ASSERT_NE(icon_->badge(), nullptr);
        ASSERT_NE(icon_->countdown(), nullptr);
        ASSERT_NE(icon_->layoutNode(), nullptr);
    }
    // The end is stored as an absolute time: 0 seconds left makes a run that ends right now.
    void startRun(int secondsLeft) {
        game::TimedEventEnd::forgetAll();
        store().setDouble(Rules::kEndTimeKey, static_cast<double>(now() + secondsLeft));
    }
    void tap() {
        icon_->onButtonTouch(icon_->button(), engine::TouchEventType::Began);
        icon_->onButtonTouch(icon_->button(), engine::TouchEventType::Ended);
        step(0.5);
    }
    // Looks among the lobby's direct children only, and a panel counts by being there, visible or
    // not.
    bool shows(int nameEntry) const { return lobby_->getChildByName(game::layoutName(nameEntry)) != nullptr; }
    game::SceneLobby* lobby_ = nullptr;
    DreamBoardIcon* icon_ = nullptr;
};

TEST_F(DreamBoardIconTest, TheBadgeCountsTheDiceHeldAndThreePerDozenTickets) {
    struct Case {
        int dice, tickets;
        const char* badge;  // nullptr: hidden
    };
    // Only full dozens count: 25 tickets hold two, so with 2 dice the badge reads 2 + 2 x 3 = 8,
    // while 11 tickets add nothing and leave it hidden.
    const Case cases[] = {{3, 0, "3"}, {0, 11, nullptr}, {0, 12, "3"}, {2, 25, "8"}, {0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dice) + " dice, " + std::to_string(c.tickets) + " tickets");
        setStored(Rules::kDiceKey, c.dice);
        setStored(Rules::kTicketsKey, c.tickets);
        step(1.0);
        EXPECT_EQ(icon_->badge()->isVisible(), c.badge != nullptr);
        if (c.badge) {
            const engine::Text* text = game::textChild(icon_->badge());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), c.badge);
        }
    }
}

TEST_F(DreamBoardIconTest, ShownOnlyWhileTheRunLastsAndComesBackWithANewRun) {
    // The order matters, as one icon goes through all the rows: the last one shows it returning
    // after the ended run hid it. Both limits are tested from each side, 1 against 0 seconds and a
    // whole run against one second more.
    const struct {
        const char* what;
        int secondsLeft;
        bool shown;
    } cases[] = {
        {"a run with a day left", 86400, true},
        {"the run's last second", 1, true},
        {"a whole run ahead", Rules::kRunSeconds, true},
        {"an end further than a run ahead (a clock set back)", Rules::kRunSeconds + 1, false},
        {"a run that has ended", 0, false},
        {"a new run after it", 3600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startRun(c.secondsLeft);
        step(1.0);
        EXPECT_EQ(icon_->layoutNode()->isVisible(), c.shown);
        if (c.shown) {
            // The full secondsLeft is expected although a second of frames was stepped, so this
            // relies on now() not moving with the frames.
            EXPECT_EQ(icon_->countdown()->getString(), game::formatTimeLeft(c.secondsLeft));
        }
    }
}

TEST_F(DreamBoardIconTest, TheFirstTapOpensTheMapAndLaterTapsTheBoard) {
    constexpr int kBoardName = 3235;
    constexpr int kMapName = 3236;
    tap();
    EXPECT_TRUE(shows(kMapName)) << "the map shows its guide first";
    EXPECT_FALSE(shows(kBoardName));
    // With the first map gone, the last check can fail only if the second tap opens another.
    lobby_->removeChildByName(game::layoutName(kMapName));
    // The map's first visit marks it seen.
    store().setBool(Rules::kLevelGuideKey, true);
    tap();
    EXPECT_TRUE(shows(kBoardName));
    EXPECT_FALSE(shows(kMapName));
}

}  // namespace
