// The runner's bot in the game's own lobby, frame by frame as the runner drives it: it lets the
// arrival popups come before it plays, and opens a season pass whose icon shows a reward
// waiting, claims what the panel lets it and goes on, opening each pass once a visit; the board
// journey's map that opens by itself is closed, a landmark reward it owes claimed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dev/bot/AimBot.h"
#include "dev/bot/PanelAnswer.h"
#include "engine/core/Director.h"
#include "game/base/SceneSwitch.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/lobby/SceneLobby.h"
#include "game/passes/FarmPassRules.h"
#include "game/passes/MonthlyPassRules.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::BoardJourneyRules;
using game::FarmPassRules;
using game::MonthlyPassRules;
using Track = MonthlyPassRules::Track;

class BotLobbyTest : public popuptest::PopupTest {
protected:
    // The lobby entered as after a won level; null when it could not be made.
    game::SceneLobby* enterLobby() {
        game::SceneLobby::fromType = game::EnterLevelFromType::levelWon;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // Lets the bot act in the lobby until it left it for a level (or `frames` ran out); the
    // type names of the panels that came on top, in the order they opened, each panel once
    // however often it came back on top.
    std::vector<std::string> playFromLobby(game::SceneLobby* lobby, int frames) {
        bot::AimBot bot(1, "", nullptr);
        std::vector<std::string> panels;
        // Held, so that no later panel takes the address of one seen.
        std::vector<engine::RefPtr<engine::Node>> seen;
        for (int frame = 0; frame < frames && runningScene() == lobby; ++frame) {
            bot.beforeFrame(director()->getEventDispatcher());
            step(1.0 / 60.0);
            engine::Node* top = bot::topPanel(runningScene());
            if (!top || std::find(seen.begin(), seen.end(), top) != seen.end()) continue;
            seen.emplace_back(top);
            panels.push_back(top->typeName());
        }
        // The level's scene settles before anything else runs.
        for (int frame = 0; frame < 120; ++frame) step(1.0 / 60.0);
        return panels;
    }
    static int timesOf(const std::vector<std::string>& panels, const std::string& type) {
        int n = 0;
        for (const std::string& p : panels) n += p == type;
        return n;
    }
};

std::string joined(const std::vector<std::string>& panels) {
    std::string all;
    for (const std::string& p : panels) all += p + " ";
    return all;
}

// Past the season's last level the season-end popup is among the lobby's arrivals: a tap on
// play the moment the lobby is bare would hide it behind the level start until the level began.
TEST_F(BotLobbyTest, TheSeasonEndArrivesBeforeTheBotPlays) {
    setLevel(201);
    setStored(FarmPassRules::kSeasonKey, 0);
    // Seen long ago: a guide step would hold the queue's later popups for the next visit; so
    // was today's sale, whose panel would take the visit's last arrival, and so had the
    // treasure wheel's panel opened by itself once.
    setStored("monthly_guide", 2);
    restRotatingSale();
    setStored("treasure_wheel_canshow", 1);
    game::SceneLobby* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    const std::vector<std::string> panels = playFromLobby(lobby, 60 * 60);
    EXPECT_EQ(timesOf(panels, "LayerFarmPassSeasonEnd"), 1) << joined(panels);
    EXPECT_EQ(stored(FarmPassRules::kSeasonKey), 1) << "the pass closed after the season end starts the next season";
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back(), "LayerLevelStart") << joined(panels);
}

// A level-70 player with monthly slots and farm stages waiting: each pass is opened once from
// its icon, what it lets the bot claim is claimed, and the level is played after.
TEST_F(BotLobbyTest, WaitingPassesAreOpenedOnceAndClaimedBeforeTheLevel) {
    struct Case {
        const char* what;
        int finished;        // levels counted for the monthly pass
        bool vip;            // its VIP track bought
        int freeClaimedBelow;  // free slots 1 up to this claimed before
        std::vector<int> freeClaimed;  // claimed after the visit
        std::vector<int> vipClaimed;
        int freeLeft = -1;  // a free slot left unclaimed
    };
    const Case cases[] = {
        {"three free slots", 35, false, 0, {0, 1, 2}, {}},
        {"three slots of both tracks, bought", 35, true, 0, {0, 1, 2}, {0, 1, 2}},
        // The list opens at the current slot, out of reach of the first: nothing to tap, and
        // the pass whose dot stays is not opened again.
        {"the one waiting slot out of the list's window", 290, false, 29, {1, 28}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonthlyPassRules::reset();
        for (const char* key : {FarmPassRules::kCollectKey, FarmPassRules::kVipCollectKey})
            store().remove(key);
        setLevel(70);
        // Its guide seen: its tap would open the pass before the bot does.
        setStored("monthly_guide", 2);
        MonthlyPassRules::monthIndex();
        setStored(MonthlyPassRules::kFinishedKey, c.finished);
        if (c.vip) MonthlyPassRules::setVip();
        std::vector<bool> marks(MonthlyPassRules::kSlots, false);
        for (int i = 1; i < c.freeClaimedBelow; ++i) marks[static_cast<size_t>(i)] = true;
        store().setString(MonthlyPassRules::kCollectedKey, MonthlyPassRules::formatCollected(marks));
        setStored(FarmPassRules::kSeasonKey, 0);
        ASSERT_GT(FarmPassRules::claimableCount(), 0);
        game::SceneLobby* lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        const std::vector<std::string> panels = playFromLobby(lobby, 60 * 90);
        EXPECT_EQ(timesOf(panels, "LayerMonthlyPass"), 1) << joined(panels);
        EXPECT_EQ(timesOf(panels, "LayerFarmPass"), 1) << joined(panels);
        ASSERT_FALSE(panels.empty());
        EXPECT_EQ(panels.back(), "LayerLevelStart") << joined(panels);
        for (int slot : c.freeClaimed) EXPECT_TRUE(MonthlyPassRules::isClaimed(Track::free, slot)) << slot;
        for (int slot : c.vipClaimed) EXPECT_TRUE(MonthlyPassRules::isClaimed(Track::vip, slot)) << slot;
        if (c.freeLeft >= 0) {
            EXPECT_FALSE(MonthlyPassRules::isClaimed(Track::free, c.freeLeft));
        }
        if (c.vipClaimed.empty()) {
            EXPECT_FALSE(MonthlyPassRules::isClaimed(Track::vip, 0));
        }
        EXPECT_EQ(FarmPassRules::collectIndex(), 6) << "the six stages of level 70 claimed";
        EXPECT_EQ(timesOf(panels, "LayerMonthlyPassVipOffer"), 0) << "a VIP claim not bought opens the offer";
    }
}

// A run of the board journey whose arrival is due: the map opens by itself on arrival and the
// bot closes it without throwing; standing on the built landmark, the reward the map opens is
// claimed first and the next lap's notice confirmed (the lap starts at the first point), and
// the level is played after.
TEST_F(BotLobbyTest, TheJourneysMapIsClosedAndItsLandmarkRewardClaimedBeforeTheLevel) {
    using Rules = BoardJourneyRules;
    struct Case {
        const char* what;
        int point;
        int landmark;                       // its progress
        std::vector<std::string> expected;  // each came on top once
        int pointAfter;
        int diceAfter;
    };
    const Case cases[] = {
        {"on the road", 12, 0, {"LayerBoardJourney"}, 12, 5},
        // The claim starts the next lap, whose notice is confirmed; the lap starts with its dice.
        {"on the built landmark",
         Rules::kLandmarkIndex,
         Rules::kLandmarkGoal,
         {"LayerBoardJourneyReward", "LayerBoardJourneyRestart"},
         0,
         Rules::kDiceAfterReset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevel(40);
        restRotatingSale();
        setStored("monthly_guide", 2);
        setStored("treasure_wheel_canshow", 1);
        game::TimedEventEnd::forgetAll();
        store().setDouble(Rules::kEndTimeKey, static_cast<double>(now() + 72000));
        std::vector<int> record(Rules::kConfigSize, 0);
        record[Rules::kDiceSlot] = 5;
        record[Rules::kPathIndexSlot] = c.point;
        record[Rules::kFirstProgressSlot + Rules::kLandmarkBuilding] = c.landmark;
        // The guides done, the arrival due (never shown).
        record[Rules::kMapGuideSlot] = 9;
        record[Rules::kTaskGuideSlot] = 1;
        record[Rules::kBalloonGuideSlot] = 1;
        Rules::saveConfig(record);
        game::SceneLobby* lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        const std::vector<std::string> panels = playFromLobby(lobby, 60 * 90);
        for (const std::string& journeyPanel : c.expected)
            EXPECT_EQ(timesOf(panels, journeyPanel), 1) << journeyPanel << ": " << joined(panels);
        ASSERT_FALSE(panels.empty());
        EXPECT_EQ(panels.back(), "LayerLevelStart") << joined(panels);
        EXPECT_EQ(Rules::pathIndex(), c.pointAfter);
        EXPECT_GE(timesOf(panels, "LayerBoardJourney"), 1) << joined(panels);
        EXPECT_EQ(Rules::diceCount(), c.diceAfter) << "the bot threw no die";
        EXPECT_FALSE(Rules::landmarkRewardOwed());
    }
}

}  // namespace
