// The journey's task list and task icon. A claim is stored at the tap (the dice, the plus-five of
// the first three claims, the count and the next task) and the list only flies the rewards in,
// holding its claim button until they land, so a second tap pays nothing; a task that ran out is
// replaced as the list opens and the notice says so; the icon shows the expired look and pulses
// a done task at most once a minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/GameItem.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyTaskIcon.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/events/board_journey/LayerBoardJourneyTask.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::BoardJourneyRules;
using Kind = game::BoardJourneyTaskType;
using game::LayerBoardJourneyTask;

constexpr int kClaimTag = LayerBoardJourneyTask::kClaimTag;

// The panels open in host_, a plain node below the scene, so a loop over cases can drop everything
// a case opened with one removeAllChildren and leave the scene running.
class BoardJourneyTaskTest : public economytest::EconomyTest {
protected:
    // The event's end is stored far ahead so that the journey is running in these tests. The busy
    // flag is a global that one test raises, so it is lowered here and does not depend on which
    // test ran before.
    void SetUp() override {
        EconomyTest::SetUp();
        game::TimedEventEnd::forgetAll();
        store().setDouble(Rules::kEndTimeKey, static_cast<double>(now() + 100000));
        game::journey::busy = false;
        scene_ = game::SceneBase::createScene();
        run(scene_);
        host_ = engine::Node::create();
        scene_->addChild(host_);
    }
    // The random pool is static and outlives the fixture; numbers left in it would feed the draws
    // of the next test.
    void TearDown() override {
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    // The record with the task given, `dice` in hand and the task ending `secondsLeft` from now.
    void storeTask(Kind kind, int target, int progress, int claimed, int secondsLeft, int dice = 0) {
        // Builds the whole record from zeros and saves it over the old one, so a slot not set here
        // goes back to 0. That is why the loops below can expect exact dice after each claim. A
        // secondsLeft of 0 or less stores a task that has already run out.
        std::vector<int> slots(Rules::kConfigSize, 0);
        slots[Rules::kDiceSlot] = dice;
        slots[Rules::kTaskEndSlot] = now() + secondsLeft;
        slots[Rules::kTaskTypeSlot] = static_cast<int>(kind);
        slots[Rules::kTaskTargetSlot] = target;
        slots[Rules::kTaskProgressSlot] = progress;
        slots[Rules::kTasksClaimedSlot] = claimed;
        slots[Rules::kTaskGuideSlot] = 1;  // the list's guide seen
        Rules::saveConfig(slots);
    }
    // Yields null when the opened node is no task list. The step is kept short on purpose: 0.05
    // seconds is early enough to still see the old task of a list that opened on an expired one.
    // Callers hold the result in a RefPtr, because the list may close itself while they still read
    // it.
    LayerBoardJourneyTask* openList() {
        auto* list = dynamic_cast<LayerBoardJourneyTask*>(game::journey::openTaskList(*host_));
        step(0.05);
        return list;
    }
    engine::Node* hostChild(const char* name) const { return host_->getChildByName(name); }
    static std::string text(const engine::Text* label) { return label ? label->getString() : "<none>"; }

    game::SceneBase* scene_ = nullptr;
    engine::Node* host_ = nullptr;
};

TEST_F(BoardJourneyTaskTest, AClaimIsStoredAtTheTapAndShownAfterTheFlights) {
    storeTask(Kind::throwDice, 12, 12, 0, 3600, 1);
    // The inventory is not part of the journey record and storeTask does not reset it, so
    // plus-fives are checked as a difference from this count, while dice are checked as exact
    // numbers.
    const int plusFive = game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles);
    engine::RefPtr<LayerBoardJourneyTask> list(openList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(list->progressText()), "12/12");
    ASSERT_NE(list->claimButton(), nullptr);
    EXPECT_EQ(text(game::textChild(list->claimButton())), game::journey::text(LayerBoardJourneyTask::kClaimRow));

    tapTag(list.get(), kClaimTag);
    step(0.1);
    // Stored before any flight lands: a kill now loses nothing and a relaunch pays nothing again.
    EXPECT_EQ(Rules::diceCount(), 1 + Rules::kTaskDice);
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles), plusFive + 1);
    EXPECT_EQ(Rules::tasksClaimed(), 1);
    EXPECT_EQ(Rules::taskProgress(), 0) << "the next task is drawn with the claim";
    EXPECT_GT(Rules::taskTimeLeft(), 0);
    EXPECT_TRUE(list->flying());
    EXPECT_EQ(text(list->progressText()), "12/12") << "the claimed task shows while its rewards fly";
    EXPECT_FALSE(list->claimButton()->isEnabled());

    // A second tap while the rewards fly, even one that reaches the handler, pays nothing.
    list->onButtonTouch(list->claimButton(), engine::TouchEventType::Began);
    list->onButtonTouch(list->claimButton(), engine::TouchEventType::Ended);
    step(0.5);
    EXPECT_EQ(Rules::diceCount(), 1 + Rules::kTaskDice);
    EXPECT_EQ(Rules::tasksClaimed(), 1);

    // By now 1.6 seconds have passed since the tap and the flights are over. Only then does the
    // list switch from the claimed task to the one already stored, and the button takes taps
    // again.
    step(1.0);
    EXPECT_FALSE(list->flying());
    EXPECT_TRUE(list->claimButton()->isEnabled());
    EXPECT_EQ(text(list->progressText()), "0/" + std::to_string(Rules::taskTarget())) << "the next task shows";
    EXPECT_EQ(list->getParent(), host_) << "the list stays open for the next task";
    // Waits well past the landing, so a payment made late by a flight would show up in the counts.
    step(2.0);
    EXPECT_EQ(Rules::diceCount(), 1 + Rules::kTaskDice) << "the flights only show what was paid";
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles), plusFive + 1);
}

TEST_F(BoardJourneyTaskTest, TheFirstThreeClaimsBringAPlusFiveAndTheirOrdinal) {
    // The count is of claims made before this one, so the ordinal is one higher: 2 claimed before
    // shows "3rd". From 3 on the box, the badge and the item are hidden.
    const struct {
        int claimed;
        bool bonus;
        const char* ordinal;
    } cases[] = {{0, true, "1st"}, {1, true, "2nd"}, {2, true, "3rd"}, {3, false, ""}, {7, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimed) + " claimed before");
        storeTask(Kind::openChests, 3, 3, c.claimed, 3600);
        const int plusFive = game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles);
        engine::RefPtr<LayerBoardJourneyTask> list(openList());
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->bonusBox(), nullptr);
        ASSERT_NE(list->ordinalBadge(), nullptr);
        ASSERT_NE(list->bonusItem(), nullptr);
        EXPECT_EQ(list->bonusBox()->isVisible(), c.bonus);
        EXPECT_EQ(list->ordinalBadge()->isVisible(), c.bonus);
        EXPECT_EQ(list->bonusItem()->isVisible(), c.bonus);
        if (c.bonus) {
            EXPECT_EQ(text(game::textChild(list->ordinalBadge())), c.ordinal);
        }
        tapTag(list.get(), kClaimTag);
        step(2.0);
        // Exactly one reward, because storeTask put the dice back to 0 for this case. The
        // plus-fives pile up from case to case, which is why their count is read anew at the top
        // of the loop.
        EXPECT_EQ(Rules::diceCount(), Rules::kTaskDice);
        EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles), plusFive + (c.bonus ? 1 : 0));
        EXPECT_EQ(Rules::tasksClaimed(), c.claimed + 1);
        // The box already follows the next claim. With 2 claimed before, this claim still pays its
        // plus-five, the count becomes 3, and the box disappears for the task that comes after.
        EXPECT_EQ(list->bonusBox()->isVisible(), c.claimed + 1 < Rules::kBonusClaims);
        host_->removeAllChildren();
        step(0.1);
    }
}

TEST_F(BoardJourneyTaskTest, AClaimOnATaskNotDoneClosesTheListAndPaysNothing) {
    // One step short of the target, the nearest a task can be to done. The button then carries the
    // go text instead of the claim text, and its tap closes the list with the progress of 39 kept.
    storeTask(Kind::moveSteps, 40, 39, 0, 3600);
    engine::RefPtr<LayerBoardJourneyTask> list(openList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(game::textChild(list->claimButton())), game::journey::text(LayerBoardJourneyTask::kGoRow));
    tapTag(list.get(), kClaimTag);
    step(1.0);
    EXPECT_EQ(list->getParent(), nullptr) << "the list closed";
    EXPECT_EQ(Rules::diceCount(), 0);
    EXPECT_EQ(Rules::tasksClaimed(), 0);
    EXPECT_EQ(Rules::taskProgress(), 39);
}

TEST_F(BoardJourneyTaskTest, ATaskThatRanOutIsReplacedAtOnceAndTheNoticeFollows) {
    // The task ended 5 seconds ago with 50 of 90 points and one claim made, so the values of the
    // old task, the new task and the claim count can be told apart below.
    storeTask(Kind::scorePoints, 90, 50, 1, -5);
    engine::RefPtr<LayerBoardJourneyTask> list(openList());
    ASSERT_NE(list, nullptr);
    // Replaced in the store at the opening, so a list closed at once still leaves a live task.
    EXPECT_GT(Rules::taskTimeLeft(), 0);
    EXPECT_EQ(Rules::taskProgress(), 0);
    EXPECT_EQ(text(list->progressText()), "50/90") << "the old task shows a moment";
    EXPECT_EQ(hostChild(game::journey::kTaskExpiredName), nullptr);
    // About a quarter of a second after the opening, the list has switched to the new task and the
    // notice is there; the checks above caught the moment before the switch.
    step(0.2);
    EXPECT_EQ(text(list->progressText()), "0/" + std::to_string(Rules::taskTarget()));
    engine::Node* notice = hostChild(game::journey::kTaskExpiredName);
    ASSERT_NE(notice, nullptr);
    const std::vector<engine::Node*>& children = host_->getChildren();
    // Both positions are iterators into the same child list, so they can be compared. With equal
    // z-orders the later child is drawn on top, which is why the order in the list decides which
    // panel covers the other.
    const auto at = [&](const engine::Node* node) { return std::find(children.begin(), children.end(), node); };
    EXPECT_EQ(notice->getLocalZOrder(), list->getLocalZOrder());
    EXPECT_GT(at(notice), at(list.get())) << "the notice lies over the list";
    EXPECT_EQ(Rules::tasksClaimed(), 1) << "a task that ran out counts no claim";
}

TEST_F(BoardJourneyTaskTest, EachKindReadsItsRowsAndTarget) {
    const struct {
        Kind kind;
        int target;
        int before, after;  // rows; -1: nothing after the target
        std::string number;
    } cases[] = {
        {Kind::moveSteps, 35, 35, 36, "35"},
        {Kind::throwDice, 12, 37, 38, "12"},
        {Kind::scorePoints, 95, 39, -1, "95"},
        {Kind::collectCoins, 14000, 40, 41, game::FeatureStrings::formatThousands(14000)},
        {Kind::openChests, 4, 42, 43, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The sentence is the row before the number, the number, and the row after it if there is
        // one. Score points use row 39 alone and so end on the number, and the coin target goes
        // through the thousands format, unlike the other targets.
        std::string expected = game::journey::text(c.before) + " " + c.number;
        if (c.after >= 0) expected += " " + game::journey::text(c.after);
        EXPECT_EQ(LayerBoardJourneyTask::describe(c.kind, c.target), expected);
        storeTask(c.kind, c.target, 1, 0, 3600);
        engine::RefPtr<LayerBoardJourneyTask> list(openList());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(text(list->description()), expected);
        ASSERT_NE(list->bar(), nullptr);
        // Progress is 1 in each case, so the percent is 100 divided by the target. For 14000 coins
        // that is about 0.007, which the tolerance of 0.001 still tells apart from 0.
        EXPECT_NEAR(list->bar()->getPercent(), 100.0f / static_cast<float>(c.target), 0.001f)
            << "a float percent, never rounded to 0";
        host_->removeAllChildren();
        step(0.1);
    }
}

TEST_F(BoardJourneyTaskTest, StoredCountsOutOfRangeReadAsTheRulesReadThem) {
    // A target below the smallest allowed reads as 2, so both 0 and -4 show "/2", and a progress
    // of 1 then fills half the bar. Progress beyond the target is cut to it: 14 of 10 shows as
    // 10/10 and 100 percent.
    const struct {
        const char* what;
        int target, progress;
        const char* shown;
        float percent;
    } cases[] = {
        {"a target stored as 0", 0, 1, "1/2", 50.0f},
        {"a negative target", -4, 0, "0/2", 0.0f},
        {"progress past the target", 10, 14, "10/10", 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeTask(Kind::openChests, c.target, c.progress, 0, 3600);
        engine::RefPtr<LayerBoardJourneyTask> list(openList());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(text(list->progressText()), c.shown);
        EXPECT_NEAR(list->bar()->getPercent(), c.percent, 0.001f);
        host_->removeAllChildren();
        step(0.1);
    }
}

// --- the task icon ---------------------------------------------------------------------------------

class BoardJourneyTaskIconTest : public BoardJourneyTaskTest {
protected:
    // The holder sits inside the owner, and the icon is given both; it ends up as a child of the
    // owner, as the tap test checks. True for left picks the map's bubble, false the building
    // panel's.
    game::BoardJourneyTaskIcon* attach(bool left) {
        owner_ = engine::Node::create();
        host_->addChild(owner_);
        holder_ = engine::Node::create();
        owner_->addChild(holder_);
        auto* icon = dynamic_cast<game::BoardJourneyTaskIcon*>(game::journey::attachTaskIcon(*holder_, *owner_, left));
        step(0.05);
        return icon;
    }
    // Tells the icon through the notification center that the task changed, then runs a frame so
    // that its new look is in place before a test reads it.
    void taskChanged() {
        engine::NotificationCenter::instance().post(game::BoardJourneyTaskIcon::kTaskChanged);
        step(0.05);
    }
    engine::Node* owner_ = nullptr;
    engine::Node* holder_ = nullptr;
};

TEST_F(BoardJourneyTaskIconTest, AnExpiredTaskShowsTheSignTheRedGlowAndTheRedCount) {
    const struct {
        const char* what;
        int secondsLeft, progress;
        bool expired;
    } cases[] = {
        {"running", 3600, 3, false},
        {"done", 3600, 10, false},
        {"the last second", 1, 3, false},
        {"ran out", 0, 3, true},
        {"ran out long ago, done", -90000, 10, true},
    };
    // The edge lies between 1 and 0 seconds left: a task with one second to go is still running,
    // and one with none is expired. Being done does not help once the time is over, so 10 of 10
    // still shows the expired look.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeTask(Kind::openChests, 10, c.progress, 0, c.secondsLeft);
        game::BoardJourneyTaskIcon* icon = attach(true);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->expiredSign(), nullptr);
        ASSERT_NE(icon->glow(), nullptr);
        ASSERT_NE(icon->progressText(), nullptr);
        EXPECT_EQ(icon->expiredSign()->isVisible(), c.expired);
        EXPECT_EQ(icon->glow()->isVisible(), c.expired);
        EXPECT_EQ(icon->progressText()->getString(), std::to_string(c.progress > 10 ? 10 : c.progress) + "/10");
        // Red is recognised by its missing green and blue, so the check does not depend on the
        // exact shade of red.
        const engine::Color4B color = icon->progressText()->getTextColor();
        EXPECT_EQ(color.g == 0 && color.b == 0, c.expired) << "red only when expired";
        if (c.expired) {
            EXPECT_EQ(icon->glow()->getColor().g, 0);
        }
        EXPECT_TRUE(icon->leftBubble()->isVisible()) << "the map shows the left bubble";
        EXPECT_FALSE(icon->rightBubble()->isVisible());
        // Lets the bubble's animation run for a second before its width is read; a negative
        // horizontal scale would draw it mirrored.
        step(1.0);
        EXPECT_GE(icon->leftBubble()->getScaleX(), 0.0f) << "a bubble never shows mirrored";
        host_->removeAllChildren();
        step(0.1);
    }
}

TEST_F(BoardJourneyTaskIconTest, ADoneTaskPulsesAtMostOnceIn61Seconds) {
    storeTask(Kind::throwDice, 10, 10, 0, 36000);
    game::BoardJourneyTaskIcon* icon = attach(false);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->swaying()) << "the first done look pulses";
    // The time of the first pulse is the base for the checks below: a pulse that is held back
    // leaves it unchanged, so the looks at 1, 30 and 60 seconds do not push the next pulse further
    // away.
    const int first = icon->lastPulse();
    EXPECT_GT(first, 0);
    EXPECT_TRUE(icon->rightBubble()->isVisible()) << "the building panel shows the right bubble";
    const struct {
        double after;  // seconds since the first pulse
        bool pulses;
    } moments[] = {{1, false}, {30, false}, {60, false}, {61, true}};
    double at = 0;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.after);
        // The moments are measured from the first pulse while the clock moves by differences, so
        // it advances by 1, 29, 30 and 1 seconds. Moving it by the full value each time would pass
        // the minute at the third check.
        advanceClock(m.after - at);
        at = m.after;
        taskChanged();
        EXPECT_EQ(icon->swaying(), m.pulses);
        EXPECT_EQ(icon->lastPulse(), m.pulses ? first + 61 : first);
    }
}

TEST_F(BoardJourneyTaskIconTest, ATapOpensTheListBesideItsOwnerOnce) {
    storeTask(Kind::throwDice, 10, 4, 0, 3600);
    game::BoardJourneyTaskIcon* icon = attach(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), owner_);
    // The flag stands for a throw in progress, during which the icon ignores the tap. Once it is
    // lowered, two taps with no step between them must still lead to one list, counted by type
    // among the host's children.
    game::journey::busy = true;
    tap(icon->button());
    step(0.1);
    EXPECT_EQ(hostChild(game::journey::kTaskListName), nullptr) << "no list mid-throw";
    game::journey::busy = false;
    tap(icon->button());
    tap(icon->button());
    step(0.1);
    int lists = 0;
    for (engine::Node* child : host_->getChildren())
        if (dynamic_cast<LayerBoardJourneyTask*>(child)) ++lists;
    EXPECT_EQ(lists, 1);
}

}  // namespace

namespace {

// The list's title names it in its header, in every language the header shows it.
TEST_F(BoardJourneyTaskTest, TheHeaderShowsTheListsTitle) {
    storeTask(Kind::throwDice, 15, 6, 1, 72000);
    engine::RefPtr<LayerBoardJourneyTask> list(openList());
    ASSERT_TRUE(list);
    step(1.0);
    engine::Node* title = nullptr;
    // Searches the whole tree depth first and keeps the first node of that name. It is a
    // std::function because the lambda has to call itself.
    const std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (!title && child->getName() == "title_label") title = child;
            find(child);
        }
    };
    find(list.get());
    ASSERT_NE(title, nullptr);
    auto* label = dynamic_cast<engine::Text*>(title->getChildByName("Text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), game::journey::text(LayerBoardJourneyTask::kTitleRow));
    // Two empty strings would pass the comparison above, so the title must also hold text, and the
    // scale, visibility and opacity checks make sure that the text can be seen.
    EXPECT_FALSE(label->getString().empty());
    EXPECT_GT(label->getScale(), 0.5f);
    EXPECT_TRUE(label->isVisible());
    EXPECT_GT(label->getDisplayedOpacity(), 0);
}

}  // namespace
