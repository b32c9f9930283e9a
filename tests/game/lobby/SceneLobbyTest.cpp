/*
 * Enters real lobby scenes and moves them on by stepping the clock, posting notices and tapping
 * buttons, then checks which child nodes, labels and positions result. A typical test stores a
 * level, sets static game state such as the stars or the entry reason, and enters a lobby. It then
 * swaps the arrival queue's candidates for its own before the first step, because the queue begins
 * about half a second after entry. From there the queue goes on only when a close notice is
 * posted, so a test decides how far it gets. The remaining tests cover icon columns, panels, video
 * rewards, build mode, scene changes and broken layouts.
 */
#include "game/lobby/SceneLobby.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EngineLog.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/EventScheduler.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/ScenePlay.h"
#include "game/rewards/FreeCoinsViews.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/ui/LayerLoadFailure.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::ArrivalQueue;
using game::EnterLevelFromType;
using game::SceneLobby;

// Much of what these tests set (entry reason, stars, quest flag, video kind) is static or stored,
// so it outlives a single lobby. A test that enters several lobbies in a loop has to set it again
// in each pass.
class SceneLobbyTest : public economytest::EconomyTest {
protected:
    // Level 5 is below 20, where the quest card begins to take room above the icon columns. It is
    // also a level at which leaving build mode opens the level start, so tests that depend on
    // either set their own level.
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(5);
        // Today's daily reward has shown in this run already, so that only the popups a test
        // sets up arrive.
        game::LayerDailyReward::hasShow = true;
    }

    // The reason is stored before the scene is created, so the lobby already finds it while it is
    // being built. The result is null if the created scene is not a SceneLobby; callers assert on
    // it before use.
    SceneLobby* enter(EnterLevelFromType reason) {
        SceneLobby::fromType = reason;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }

    // Popups that are all due until shown once; each is added under its own name.
    std::vector<ArrivalQueue::Candidate> duePopups(int count, bool notAtLaunch = true) {
        // The popups are empty layers that nothing here removes. A candidate is due while no child
        // has its name, so it opens at most once per lobby, and the layers present add up to the
        // popups opened so far.
        std::vector<ArrivalQueue::Candidate> list;
        for (int i = 0; i < count; ++i) {
            // Both lambdas copy the name, since the queue calls them long after this loop's string
            // is gone.
            const std::string name = "popup" + std::to_string(i);
            list.push_back({name, notAtLaunch,
                            [name](SceneLobby& lobby) { return lobby.getChildByName(name) == nullptr; },
                            [name](SceneLobby& lobby) { lobby.addChild(engine::Layer::create(), 0, name); }});
        }
        return list;
    }

    // Posts only the notice that a popup has closed; the layer itself stays. The queue reacts
    // within the post, so two calls in a row open two more popups without a step between them.
    static void closePopup() { engine::NotificationCenter::instance().post(game::notify::kCheckShowLayer); }
    // Checks name and type together: a missing child gives null, which the cast passes on as
    // false, and a child of another class under the same name does not count either.
    static bool hasLevelStart(SceneLobby* lobby) {
        return dynamic_cast<game::LayerLevelStart*>(lobby->getChildByName(game::layoutName(SceneLobby::kLevelStartEntry))) !=
               nullptr;
    }
    // Looks for popup0 to popup7 only, so a list from duePopups longer than eight would be
    // undercounted.
    static int shownPopups(SceneLobby* lobby) {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += lobby->getChildByName("popup" + std::to_string(i)) ? 1 : 0;
        return n;
    }
};

// An icon's slot is the number of visible icons before it; slot / 8 picks the column and slot % 8
// the row. The levels 5 and 25 lie on either side of 20, where the quest card lowers the top.
TEST_F(SceneLobbyTest, LeftColumnFillsVisibleSlotsTopDownEightToAColumn) {
    for (int level : {5, 25}) {
        SCOPED_TRACE(level);
        setLevel(level);
        SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
        ASSERT_NE(lobby, nullptr);
        // Under the quest card the column starts 14 lower, clear of the card's countdown.
        const float top = game::NodeQuest::shouldShow() ? 1025.0f : 1139.0f;
        // The line above takes the top from the quest card's own answer. This one ties that answer
        // to the level, so the test cannot pass with the card missing at 25 or present at 5.
        EXPECT_EQ(top, level >= 20 ? 1025.0f : 1139.0f);
        // Ten icons shown; icon 2 stays hidden and shares the slot of the next shown one, so the
        // ninth shown icon (icon 9) opens the second column at the top.
        for (int k = 0; k < SceneLobby::kLeftIcons; ++k) {
            ASSERT_NE(lobby->leftIconNode(k), nullptr) << k;
            lobby->leftIconNode(k)->setVisible(k <= 10 && k != 2);
        }
        // Places the icons by the visibility just set, so it has to come after the loop.
        lobby->layoutLeftIcons();
        // Icon 8 has seven visible icons before it (0, 1 and 3 to 7), hence 7 * 108 = 756 below
        // the top. Icon 9 has eight, so it moves 120 to the right and back to the top. Icons 11
        // and 14 are both hidden behind ten visible ones and share slot 10, the third row of the
        // second column.
        const struct {
            int icon;
            float x, y;
        } expected[] = {
            {0, 70, top},       {1, 70, top - 108},  {2, 70, top - 216},      {3, 70, top - 216},
            {8, 70, top - 756}, {9, 190, top},       {10, 190, top - 108},    {11, 190, top - 216},
            {14, 190, top - 216},
        };
        for (const auto& e : expected) {
            SCOPED_TRACE(e.icon);
            EXPECT_FLOAT_EQ(lobby->leftIconNode(e.icon)->getPositionX(), e.x);
            EXPECT_FLOAT_EQ(lobby->leftIconNode(e.icon)->getPositionY(), e.y);
        }
    }
}

// The same slot rule as on the left, with one column at x 650 and its own top under the quest
// card, 1039 instead of 1025.
TEST_F(SceneLobbyTest, RightColumnStacksWithoutWrapping) {
    for (int level : {5, 25}) {
        SCOPED_TRACE(level);
        setLevel(level);
        SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
        ASSERT_NE(lobby, nullptr);
        const float top = level >= 20 ? 1039.0f : 1139.0f;
        for (int k = 0; k < SceneLobby::kRightIcons; ++k) {
            ASSERT_NE(lobby->rightIconNode(k), nullptr) << k;
            lobby->rightIconNode(k)->setVisible(k != 1);
        }
        lobby->layoutRightIcons();
        // Icon 1 is hidden and takes the slot of icon 2, so the slots are 0, 1, 1, 2, 3; at level
        // 25 that gives 1039, 931, 931, 823, 715. The loop reads one value for each right icon, so
        // a further icon needs a further value here.
        const float ys[] = {top, top - 108, top - 108, top - 216, top - 324};
        for (int k = 0; k < SceneLobby::kRightIcons; ++k) {
            EXPECT_FLOAT_EQ(lobby->rightIconNode(k)->getPositionX(), 650.0f) << k;
            EXPECT_FLOAT_EQ(lobby->rightIconNode(k)->getPositionY(), ys[k]) << k;
        }
    }
}

// One lobby opens at most three arrival popups. The first comes when the queue begins and the next
// two on close notices; the third notice finds the limit reached, so the queue opens the level
// start and closes itself.
TEST_F(SceneLobbyTest, AfterAWonLevelThreePopupsThenTheLevelStart) {
    SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    lobby->arrivalQueue().setCandidates(duePopups(4));
    EXPECT_FALSE(lobby->isMapTouchable()) << "no touch before the arrival begins";
    // The two steps enclose the start of the queue: nothing at 0.4 s, the first popup at 0.6 s.
    // Touch is released at the same moment.
    step(0.4);
    EXPECT_EQ(shownPopups(lobby), 0);
    step(0.2);
    EXPECT_TRUE(lobby->isMapTouchable());
    EXPECT_EQ(shownPopups(lobby), 1);
    closePopup();
    closePopup();
    EXPECT_EQ(shownPopups(lobby), 3);
    EXPECT_FALSE(hasLevelStart(lobby));
    // A fourth candidate is still due here, so it is the limit and not an empty list that ends the
    // queue.
    closePopup();
    EXPECT_EQ(shownPopups(lobby), 3) << "the fourth waits for a later lobby";
    EXPECT_TRUE(hasLevelStart(lobby));
    EXPECT_EQ(SceneLobby::showLayerTimes, 3);
    EXPECT_FALSE(lobby->arrivalQueueActive);
    closePopup();
    EXPECT_EQ(shownPopups(lobby), 3) << "a closed queue ignores later notices";
}

TEST_F(SceneLobbyTest, EntryReasonDecidesWhatTheQueueOpens) {
    // closes is how many close notices follow the start of the queue, and shown how many popups
    // have opened by then. Where popups are due, closes exceeds shown, so the count also proves
    // that the queue has stopped.
    struct Case {
        const char* name;
        EnterLevelFromType reason;
        int closes;
        int shown;
        bool levelStart;
    } cases[] = {
        {"won level, nothing due", EnterLevelFromType::levelWon, 0, 0, true},
        {"left level", EnterLevelFromType::levelLeft, 4, 2, false},
        {"event scene: one popup and stop", EnterLevelFromType::eventScene, 3, 1, false},
        {"launch: the launch popups only", EnterLevelFromType::appLaunch, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneLobby* lobby = enter(c.reason);
        ASSERT_NE(lobby, nullptr);
        // Stays empty for the won level, where the queue ends as soon as it begins and goes
        // straight to the level start. With two due popups, a left level opens both and an event
        // scene only the first.
        std::vector<ArrivalQueue::Candidate> list;
        if (c.shown > 0 || c.reason == EnterLevelFromType::appLaunch) {
            list = duePopups(2);
            // At launch only candidates allowed then open: popup1 is, popup0 is not.
            list[1].notAtLaunch = false;
        }
        lobby->arrivalQueue().setCandidates(list);
        step(0.6);
        for (int i = 0; i < c.closes; ++i) closePopup();
        EXPECT_EQ(shownPopups(lobby), c.shown);
        EXPECT_EQ(hasLevelStart(lobby), c.levelStart);
        // The count alone would also be 1 if popup0 had opened in place of popup1, so the name is
        // checked too.
        if (c.reason == EnterLevelFromType::appLaunch) {
            EXPECT_NE(lobby->getChildByName("popup1"), nullptr);
        }
    }
}

// The guide holds back only the level start. The queue still ends and becomes inactive in both
// passes, so a guide hidden later does not find it waiting.
TEST_F(SceneLobbyTest, AVisibleGuideKeepsTheLevelStartClosedAtTheEndOfTheQueue) {
    for (bool guideShown : {true, false}) {
        SCOPED_TRACE(guideShown);
        SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->tutorialGuide(), nullptr);
        lobby->arrivalQueue().setCandidates({});
        // Set before the step in which the empty queue ends, because that is when the guide's
        // visibility counts.
        lobby->tutorialGuide()->setVisible(guideShown);
        step(0.6);
        EXPECT_EQ(hasLevelStart(lobby), !guideShown);
        EXPECT_FALSE(lobby->arrivalQueueActive);
    }
}

TEST_F(SceneLobbyTest, PendingQuestRewardHoldsTheQueueAndThePlayButton) {
    SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    // The quest node found its quest complete when it was bound.
    game::NodeQuest::willReward = true;
    // The queue's start time passes with a popup due, yet the pending reward keeps it from opening
    // anything and keeps the map untouchable.
    lobby->arrivalQueue().setCandidates(duePopups(1));
    step(0.6);
    EXPECT_EQ(shownPopups(lobby), 0);
    EXPECT_FALSE(lobby->isMapTouchable());
    ASSERT_NE(lobby->playButton(), nullptr);
    // Calls the handler directly, past the map's touch block, so that the handler's own check for
    // the reward is what gets tested.
    lobby->onButtonTouch(lobby->playButton(), engine::TouchEventType::Ended);
    EXPECT_FALSE(hasLevelStart(lobby)) << "the play button waits for the reward";
    game::NodeQuest::willReward = false;  // the reward was claimed; its popup closes
    // The ordinary close notice is enough to start the held queue once the flag is clear; no
    // further step is needed.
    closePopup();
    EXPECT_EQ(shownPopups(lobby), 1);
    EXPECT_TRUE(lobby->isMapTouchable());
}

// Unknown ids, above or below the known ones, leave the child count as it was. A known id asked
// for twice adds one child, so four calls for two panels give before + 2 and not before + 4.
TEST_F(SceneLobbyTest, PanelsOpenOnceByIdAndUnknownIdsOpenNothing) {
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    const size_t before = lobby->getChildren().size();
    SceneLobby::showPanel(18);
    SceneLobby::showPanel(-1);
    EXPECT_EQ(lobby->getChildren().size(), before);
    SceneLobby::showPanel(game::ELayers::levelStart);
    SceneLobby::showPanel(game::ELayers::levelStart);
    SceneLobby::showPanel(game::ELayers::magicalSale);
    SceneLobby::showPanel(game::ELayers::magicalSale);
    EXPECT_EQ(lobby->getChildren().size(), before + 2);
    EXPECT_TRUE(hasLevelStart(lobby));
    EXPECT_NE(lobby->getChildByName(game::layoutName(3165)), nullptr);
}

TEST_F(SceneLobbyTest, PlayButtonOpensTheLevelStartAndNamesTheLevel) {
    setLevel(12);
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->playLabel(), nullptr);
    EXPECT_EQ(lobby->playLabel()->getString(), "Level 12");
    // Gets past the start of the queue, before which the map takes no touch. A lobby entered at
    // launch does not open the level start by itself, so the popup found below comes from the tap.
    step(0.6);
    tap(lobby->playButton());
    EXPECT_TRUE(hasLevelStart(lobby));
}

// Without its layout the level start says so instead of leaving Play without an answer, and
// its button goes back to the map, where Play answers the same way again.
TEST_F(SceneLobbyTest, PlayWithTheLevelStartLayoutMissingShowsTheLoadFailureAndGoesBack) {
    setLevel(12);
    // Removed before the lobby is entered, so that no earlier read of the layout can serve the
    // popup.
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(game::LayerLevelStart::kLayoutEntry)));
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    step(0.6);
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // Cleared for each press, so the second one has to log the missing layout again and cannot
        // pass on the first one's entry.
        engine::EngineLog::instance().clear();
        tap(lobby->playButton());
        ASSERT_TRUE(hasLevelStart(lobby));
        auto* popup =
            dynamic_cast<game::LayerLevelStart*>(lobby->getChildByName(game::layoutName(SceneLobby::kLevelStartEntry)));
        EXPECT_TRUE(engine::EngineLog::instance().contains(
            "asset layout " + game::layoutName(game::LayerLevelStart::kLayoutEntry) + ": missing"));
        ASSERT_NE(popup->loadFailure(), nullptr);
        EXPECT_FALSE(popup->loadFailure()->button()->getTitleText().empty());
        tapTag(popup->loadFailure(), game::LayerLoadFailure::kButtonTag);
        // Gives the popup time to leave the map; the second press is only a real test once the
        // first popup is gone.
        step(0.5);
        EXPECT_FALSE(hasLevelStart(lobby));
        EXPECT_EQ(runningScene(), lobby) << "still on the map";
    }
}

TEST_F(SceneLobbyTest, WonStarsFlyBeforeTheQueueAndTheLabelCatchesUp) {
    setLevel(8);  // the won level 7 already raised it
    // The stored count comes first, as payStars adds to it: 5 + 3 = 8 in the store, while the
    // chest goes on showing 5 until the flown stars land.
    setStored(game::StarChestIcon::kCountKey, 5);
    game::ScoreProgressBar::starsCount = 3;
    game::StarChestIcon::payStars(3);  // as the win of level 7 did
    SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    lobby->arrivalQueue().setCandidates({});
    EXPECT_EQ(lobby->playLabel()->getString(), "Level 7");
    // Entering the lobby uses up the earned stars, so a test that wants another flight has to set
    // starsCount again.
    EXPECT_EQ(game::ScoreProgressBar::starsEarned(), 0) << "a lobby left mid-flight does not replay the stars";
    auto* chest = dynamic_cast<game::StarChestIcon*>(lobby->getChildByName(game::StarChestIcon::kHostName));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->progressText()->getString(), "5/20") << "the stars in flight are not shown yet";
    step(1.0);
    EXPECT_FALSE(hasLevelStart(lobby)) << "the queue waits for the stars";
    // Star 0 lands after 0.6 + 1/3 + 0.75 + 0.7 s; the label follows 0.25 s later and the
    // queue 5/12 s after that.
    step(1.2);
    EXPECT_EQ(lobby->playLabel()->getString(), "Level 7");
    // Brings the clock to 2.7 s, past the label's change at about 2.63 s but short of the queue's
    // start at about 3.05 s. That is why the label is new while the map is still closed.
    step(0.5);
    EXPECT_EQ(lobby->playLabel()->getString(), "Level 8");
    EXPECT_EQ(chest->progressText()->getString(), "8/20");
    EXPECT_EQ(game::StarChestIcon::starCount(), 8) << "the flight shows the stored stars and adds none";
    EXPECT_FALSE(lobby->isMapTouchable());
    // At 3.1 s the queue has begun, found no candidates and opened the level start.
    step(0.4);
    EXPECT_TRUE(hasLevelStart(lobby));
    EXPECT_TRUE(lobby->isMapTouchable());
}

// The win stored the stars already: a chest one star short turns full when the first flown star
// lands, as it did when the landing added it, and the landings past full change nothing.
TEST_F(SceneLobbyTest, AChestFilledByTheWinTurnsFullWhenTheFirstStarLands) {
    setLevel(8);
    // 19 + 3 is cut to the chest's 20, so the store is full before the lobby exists while the icon
    // still has to show a chest that is not.
    setStored(game::StarChestIcon::kCountKey, 19);
    game::ScoreProgressBar::starsCount = 3;
    game::StarChestIcon::payStars(3);
    ASSERT_EQ(game::StarChestIcon::starCount(), 20);
    SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    lobby->arrivalQueue().setCandidates({});
    auto* chest = dynamic_cast<game::StarChestIcon*>(lobby->getChildByName(game::StarChestIcon::kHostName));
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->isFull());
    EXPECT_EQ(chest->chestButton()->getChildByName(game::ChestIcon::kGuideName), nullptr) << "no hand before the star lands";
    // The checks at 1.4 s and 1.6 s enclose the first landing at about 1.48 s. The hand on the
    // chest appears together with the full state.
    step(1.4);
    EXPECT_FALSE(chest->isFull());
    step(0.2);  // the first star (of the three, the one on the right) lands after about 1.48 s
    EXPECT_TRUE(chest->isFull());
    EXPECT_NE(chest->chestButton()->getChildByName(game::ChestIcon::kGuideName), nullptr);
    // At 3.6 s the other stars have landed as well, and neither the stored count nor the text has
    // gone past 20.
    step(2.0);
    EXPECT_EQ(game::StarChestIcon::starCount(), 20);
    EXPECT_EQ(chest->progressText()->getString(), "20/20");
}

// Stars reach the chest only with a won level; those a lost or left level reached neither fly
// nor count, and the label names the current level at once.
TEST_F(SceneLobbyTest, StarsOfALevelNotWonNeitherFlyNorCount) {
    setLevel(8);
    setStored(game::StarChestIcon::kCountKey, 5);
    // Stars are set but payStars is not called, as after a level that was not won; anything added
    // to the stored 5 would have to come from the lobby.
    game::ScoreProgressBar::starsCount = 2;
    SceneLobby* lobby = enter(EnterLevelFromType::levelLeft);
    ASSERT_NE(lobby, nullptr);
    lobby->arrivalQueue().setCandidates({});
    EXPECT_EQ(lobby->playLabel()->getString(), "Level 8");
    // Long enough for a flight to have landed, had there been one, and for the queue to have
    // begun.
    step(3.0);
    EXPECT_EQ(game::StarChestIcon::starCount(), 5);
    EXPECT_TRUE(lobby->isMapTouchable());
}

// The last level stays current once won, so its flight names it, not the level before; stores
// of older releases hold one more than the last level after its win.
TEST_F(SceneLobbyTest, OnceEveryLevelIsWonTheLabelNamesTheLastLevelWithTheWonLine) {
    // During the flight the label names the level before the current one: 3000 without the flag
    // gives 2999. With the flag, or with a stored level above 3000, every level counts as won and
    // the label stays at 3000, even for 9999.
    const struct {
        int stored;
        bool flag;
        const char* duringFlight;
        bool everyWon;
    } cases[] = {{3000, false, "Level 2999", false}, {3000, true, "Level 3000", true},
                 {3001, false, "Level 3000", true},  {9999, false, "Level 3000", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setLevel(c.stored);
        // Written in each pass, also when false, because the store keeps the value of the pass
        // before.
        store().setBool(game::LevelDataStore::kEveryLevelWonKey, c.flag);
        game::ScoreProgressBar::starsCount = 2;
        SceneLobby* lobby = enter(EnterLevelFromType::levelWon);
        ASSERT_NE(lobby, nullptr);
        lobby->arrivalQueue().setCandidates({});
        EXPECT_EQ(lobby->playLabel()->getString(), c.duringFlight);
        ASSERT_NE(lobby->everyLevelWonLabel(), nullptr);
        // The line for having won everything does not wait for the stars: it is checked right
        // after entry and again after the flight, with the same result.
        EXPECT_EQ(lobby->everyLevelWonLabel()->isVisibleInTree(), c.everyWon);
        step(3.0);
        EXPECT_EQ(lobby->playLabel()->getString(), "Level 3000") << "after the flight";
        EXPECT_EQ(lobby->everyLevelWonLabel()->isVisibleInTree(), c.everyWon);
        if (c.everyWon) {
            EXPECT_EQ(lobby->everyLevelWonLabel()->getString(), "You have won every level!");
        }
    }
}

// The kind held by the watcher decides which reward the lobby adds. A kind that belongs to another
// scene adds nothing here and leaves the offer panel where it is.
TEST_F(SceneLobbyTest, AWatchedVideoIsPaidByTheKindThatAskedForIt) {
    SceneLobby* lobby = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    const std::string offerName = game::layoutName(SceneLobby::kVideoOfferEntry);
    struct Case {
        game::VideoRequestType kind;
        const char* reward;
    } cases[] = {
        {game::VideoRequestType::videoOffer, "LayerWatchVideoX2Complete"},
        {game::VideoRequestType::freeCoins, "LayerFreeCoinsReward"},
        {game::VideoRequestType::levelStartBooster, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        lobby->addChild(engine::Layer::create(), 0, offerName);
        // Counted with the offer's layer already in place, so an unchanged count means that no
        // reward came and the offer did not go.
        const size_t before = lobby->getChildren().size();
        game::VideoRewardWatcher::type = c.kind;
        // Free coins pay only a video their panel asked for.
        if (c.kind == game::VideoRequestType::freeCoins) {
            game::FreeCoinsViews::setOffer(game::FreeCoinsViews::rolledOffer({0, 1, 2}, 0, 0));
            game::FreeCoinsViews::markVideoAsked();
        }
        // Payment takes both calls: the report leaves the mark that a video is owed, and the post
        // makes the lobby look for it and take it.
        game::onHostVideoWatched();
        engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
        if (!c.reward) {
            game::takeVideoWatched();  // the watcher drops what nobody took
            EXPECT_EQ(lobby->getChildren().size(), before) << "another scene's video pays nothing here";
            continue;
        }
        EXPECT_NE(lobby->getChildByName(c.reward), nullptr);
        if (c.kind == game::VideoRequestType::videoOffer) {
            EXPECT_EQ(lobby->getChildByName(offerName), nullptr) << "the offer gives way to its reward";
        }
        while (engine::Node* reward = lobby->getChildByName(c.reward)) reward->removeFromParent();
        while (engine::Node* offer = lobby->getChildByName(offerName)) offer->removeFromParent();
    }
    // No offer panel open: the reward still comes.
    game::VideoRewardWatcher::type = game::VideoRequestType::videoOffer;
    game::onHostVideoWatched();
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    EXPECT_NE(lobby->getChildByName("LayerWatchVideoX2Complete"), nullptr);
    // A post with no report left (a second watcher's, an old lobby's) pays nothing again.
    while (engine::Node* reward = lobby->getChildByName("LayerWatchVideoX2Complete")) reward->removeFromParent();
    // The post before this one took the mark, so this one finds nothing owed although the kind
    // still says videoOffer.
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    EXPECT_EQ(lobby->getChildByName("LayerWatchVideoX2Complete"), nullptr);
}

// Level 5 opens the level start on leaving build mode and level 6 does not, which fixes the limit
// between them.
TEST_F(SceneLobbyTest, LeavingBuildModeOnTheFirstLobbyLevelsOpensTheLevelStart) {
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        setLevel(level);
        SceneLobby* lobby = enter(EnterLevelFromType::levelLeft);
        ASSERT_NE(lobby, nullptr);
        // With an empty queue and a left level the arrival opens no level start, so one found
        // below can only come from leaving build mode.
        lobby->arrivalQueue().setCandidates({});
        step(0.6);
        lobby->enterBuildMode();
        lobby->leaveBuildMode();
        EXPECT_EQ(hasLevelStart(lobby), level <= 5);
    }
}

// The level screens set the reason and post "go_to_level"; the play scene hands over to a new
// lobby, whose queue ends with the next level's start popup.
TEST_F(SceneLobbyTest, AWonLevelReturnsToTheLobbyWhichOpensTheNextLevelStart) {
    setLevel(6);
    run(game::ScenePlay::createScene());
    SceneLobby::fromType = EnterLevelFromType::levelWon;
    engine::NotificationCenter::instance().post(game::notify::kGoToLevel);
    engine::NotificationCenter::instance().post(game::notify::kGoToLevel);
    // Time for the play scene to give way to the lobby; the cast below gives null if the play
    // scene is still running.
    step(0.7);
    auto* lobby = dynamic_cast<SceneLobby*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(lobby, nullptr);
    // The running lobby has to be the one instance points to. A second lobby made by the repeated
    // post would set the two apart.
    EXPECT_EQ(lobby, SceneLobby::instance) << "one lobby, however often the level screens post";
    EXPECT_EQ(SceneLobby::fromType, EnterLevelFromType::levelWon);
    // The label names the current level at once although the level was won, because no stars fly
    // here; a flight would show Level 5 first.
    EXPECT_EQ(lobby->playLabel()->getString(), "Level 6");
    step(0.6);
    ASSERT_TRUE(hasLevelStart(lobby));
    // hasLevelStart did the same lookup and cast just above, so popup is not null here.
    auto* popup = dynamic_cast<game::LayerLevelStart*>(lobby->getChildByName(game::layoutName(SceneLobby::kLevelStartEntry)));
    EXPECT_FALSE(popup->fromLevel) << "closing it on the map only closes it";
}

TEST_F(SceneLobbyTest, ReplacedLobbyIsNoLongerTheInstance) {
    SceneLobby* first = enter(EnterLevelFromType::appLaunch);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SceneLobby::instance, first);
    // An empty scene takes the lobby's place. From here on first may point to a destroyed scene,
    // so only the static pointer is looked at.
    run(engine::Scene::create());
    step(0.1);
    EXPECT_EQ(SceneLobby::instance, nullptr);
}

// A lobby without its layout shows a message instead of a black screen, and its button reads
// the layout again: once the file is back, the map is there.
TEST_F(SceneLobbyTest, AMissingOrBrokenLayoutShowsAMessageWhoseButtonTriesAgain) {
    const std::string layout = game::layoutName(SceneLobby::kLayoutEntry);
    const std::string file = engine::LayoutReader::fileNameFor(layout);
    // Cut-off JSON and well-formed JSON with an array at the top have to fail alike: no root, a
    // message with a titled button, and a log entry naming the layout.
    for (const char* content : {"", "{ \"root\": ", "[]"}) {
        SCOPED_TRACE(content);
        testsupport::TempDir broken("broken-lobby");
        // Saved before the broken directory is added, so that putting the list back later uncovers
        // the game's own layout again.
        const std::vector<std::string> paths = engine::FileUtils::instance().getSearchPaths();
        // In front of the game's layouts, so the broken copy is the one found.
        ASSERT_TRUE(broken.write(file, content));
        engine::FileUtils::instance().addSearchPath(broken.path(), true);
        engine::EngineLog::instance().clear();

        SceneLobby* lobby = enter(EnterLevelFromType::levelLeft);
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->root(), nullptr);
        auto* failure = lobby->getChildByName<game::LayerLoadFailure>(game::LayerLoadFailure::kNodeName);
        ASSERT_NE(failure, nullptr);
        EXPECT_FALSE(failure->button()->getTitleText().empty());
        EXPECT_TRUE(engine::EngineLog::instance().contains("asset layout " + layout + ": "));

        // Still broken: the new lobby says so again.
        tapTag(failure, game::LayerLoadFailure::kButtonTag);
        step(1.0);
        // The button replaces the scene instead of filling the old one, so the test has to fetch
        // the running lobby anew. The old pointer is only compared, not followed.
        auto* again = dynamic_cast<SceneLobby*>(runningScene());
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, lobby);
        ASSERT_NE(again->getChildByName(game::LayerLoadFailure::kNodeName), nullptr);

        // Only the search order changes; the broken file is still on disk but is no longer found.
        // The next tap then builds a lobby with its root and play button and without the message.
        engine::FileUtils::instance().setSearchPaths(paths);
        tapTag(again->getChildByName(game::LayerLoadFailure::kNodeName), game::LayerLoadFailure::kButtonTag);
        step(1.0);
        auto* repaired = dynamic_cast<SceneLobby*>(runningScene());
        ASSERT_NE(repaired, nullptr);
        EXPECT_NE(repaired->root(), nullptr);
        EXPECT_NE(repaired->playButton(), nullptr);
        EXPECT_EQ(repaired->getChildByName(game::LayerLoadFailure::kNodeName), nullptr);
        EXPECT_EQ(SceneLobby::fromType, EnterLevelFromType::levelLeft) << "the retry keeps why the lobby was entered";
    }
}

}  // namespace
