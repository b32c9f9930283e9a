#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/base/GameItem.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/QuestRewards.h"
#include "game/hud/NodeQuest.h"
#include "game/play/LayerQuestReward.h"
#include "tests/game/app/HudFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::NodeQuest;
using game::QuestRewards;

class QuestWidgetTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        setLevel(25);
    }
    // A quest of kind 2 running for another ten hours.
    void storeQuest(int current, int target, int next = 0) {
        setStored(NodeQuest::kTypeKey, 2);
        setStored(NodeQuest::kEndTimeKey, now() + 36000);
        setStored(NodeQuest::kTargetKey, target);
        setStored(NodeQuest::kCurrentKey, current);
        setStored(NodeQuest::kNextTargetKey, next);
        setStored(NodeQuest::kRewardItemKey, game::itemNumber(GameItem::coins));
        setStored(NodeQuest::kRewardCountKey, 2000);
    }
    NodeQuest* bindQuest() { return bind<NodeQuest>(NodeQuest::kTimelineEntry, {200, 700}); }
    game::LayerQuestReward* rewardPopup() const {
        return dynamic_cast<game::LayerQuestReward*>(
            runningScene()->getChildByName(game::layoutName(NodeQuest::kRewardPopupEntry)));
    }
};

TEST_F(QuestWidgetTest, FirstQuestEverIsRedWithTargetFiftyAndADayOrMoreToGo) {
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(NodeQuest::type(), 1);
    EXPECT_EQ(NodeQuest::color(), game::BubbleColors::Red);
    EXPECT_EQ(NodeQuest::targetCount(), 50);
    EXPECT_EQ(NodeQuest::currentCount(), 0);
    const int left = NodeQuest::endTime() - now();
    EXPECT_GE(left, 86400);
    EXPECT_LE(left, 100800);
    EXPECT_EQ(left % 3600, 0);
    const game::Item expected = NodeQuest::rewardOfIndex(now() % 7);
    EXPECT_EQ(NodeQuest::rewardItem(), expected.item);
    EXPECT_EQ(NodeQuest::rewardCount(), expected.amount);

    EXPECT_TRUE(quest->layoutNode()->isVisible());
    EXPECT_EQ(quest->progressText()->getString(), "0/50");
    EXPECT_EQ(quest->titleText()->getString(), game::splitTextIntoLines(game::localizedString(120), 2));
    EXPECT_EQ(quest->countdownText()->getString(), game::formatTimeLeft(left));
    EXPECT_NE(quest->rewardHolder()->getChildByName("item"), nullptr);
    EXPECT_EQ(runningScene()->getChildByName(game::layoutName(NodeQuest::kHostNameEntry)), quest);
    expectEverythingFound();
}

// The reward row comes from the clock by the size of the target; a clock before 2000 (an
// unset device clock reads negative) still picks a row of the table.
TEST_F(QuestWidgetTest, RewardRowByTargetBandForAnyClockValue) {
    struct Case {
        int target;
        int now;
        int index;
    };
    const Case cases[] = {
        {50, 15, 1},   {200, 20, 6},  {201, 10, 8},  {300, 11, 9},  {301, 10, 12}, {1000, 7, 13},
        {50, -1, 6},   {250, -1, 9},  {400, -1, 13}, {50, -14, 0},  {50, INT_MIN, 5}, {350, INT_MIN, 10},
    };
    for (const Case& c : cases) {
        const int index = NodeQuest::rewardIndex(c.target, c.now);
        EXPECT_EQ(index, c.index) << c.target << " at " << c.now;
        EXPECT_GE(index, 0);
        EXPECT_LT(index, NodeQuest::kRewardTableSize);
    }
    // Damaged stored rewards read as ten minutes of booster C.
    setStored(NodeQuest::kRewardItemKey, -4);
    setStored(NodeQuest::kRewardCountKey, 0);
    EXPECT_EQ(NodeQuest::rewardItem(), GameItem::unlimitedBoosterC);
    EXPECT_EQ(NodeQuest::rewardCount(), 10);
}

TEST_F(QuestWidgetTest, NextTargetGrowsWhileRunningAndRestartsAfterExpiry) {
    storeQuest(0, 60);
    EXPECT_EQ(NodeQuest::nextTarget(false), 110);
    EXPECT_EQ(stored(NodeQuest::kNextTargetKey), 110);  // drawn once, kept
    EXPECT_EQ(NodeQuest::nextTarget(true), 110);
    EXPECT_EQ(stored(NodeQuest::kNextTargetKey), 0);
    // A damaged negative target is a quest never started: the first target, not a negative one.
    storeQuest(0, INT_MIN);
    EXPECT_EQ(NodeQuest::targetCount(), 0);
    EXPECT_EQ(NodeQuest::nextTarget(true), 50);

    const int bigTargets[] = {100, 150, 200, 300, 400, 500, 600};
    storeQuest(0, 150);
    const int next = NodeQuest::nextTarget(true);
    EXPECT_NE(std::find(std::begin(bigTargets), std::end(bigTargets), next), std::end(bigTargets)) << next;

    // An expired quest is replaced by one of a new deadline, with a target of 80 or 100.
    storeQuest(30, 150);
    setStored(NodeQuest::kEndTimeKey, now() - 5);
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(NodeQuest::targetCount() == 80 || NodeQuest::targetCount() == 100) << NodeQuest::targetCount();
    EXPECT_EQ(NodeQuest::currentCount(), 0);
    EXPECT_GE(NodeQuest::endTime() - now(), 86400);
    EXPECT_TRUE(NodeQuest::isRunning());
}

// Pending 3 with 10 of 50 done: the bubbles fly in, "+3" shows, and four steps of one are
// counted (the count-up takes one step past the pending amount and carries -1).
TEST_F(QuestWidgetTest, PendingProgressFliesInAndCountsUp) {
    storeQuest(10, 50);
    NodeQuest::tempCount = 3;
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(NodeQuest::hasPendingReward());
    EXPECT_EQ(quest->plusLabel()->getString(), "+3");
    EXPECT_FALSE(quest->plusLabel()->isVisible());
    step(1.02);
    EXPECT_TRUE(quest->plusLabel()->isVisible());
    EXPECT_EQ(NodeQuest::currentCount(), 10);  // nothing counted before the first bubble lands
    EXPECT_FALSE(quest->isTipOpen());
    step(0.1);
    EXPECT_TRUE(quest->isTipOpen());  // the first bubble opened it
    step(1.0);
    EXPECT_EQ(NodeQuest::currentCount(), 14);
    EXPECT_EQ(NodeQuest::tempCount, -1);
    EXPECT_EQ(quest->progressText()->getString(), "14/50");
    EXPECT_FLOAT_EQ(quest->bar()->getPercent(), 28.0f);
    EXPECT_FALSE(quest->isCountingUp());
    step(3.0);  // the tip closes 2.9 s after the count-up, the label is gone
    EXPECT_FALSE(quest->isTipOpen());
    EXPECT_FALSE(quest->plusLabel()->isVisible());
    EXPECT_EQ(rewardPopup(), nullptr);
    expectEverythingFound();
}

TEST_F(QuestWidgetTest, StepsAreAHundredthOfLargeTargetsButNeverPassTheTarget) {
    struct Case {
        int current;
        int target;
        int pending;
        int counted;
    };
    const Case cases[] = {
        {0, 150, 2, 3},    // steps of 1 (150 / 100)
        {0, 300, 5, 6},    // steps of 3: 3, 6, and the pending amount is spent
        {280, 300, 4, 6},  // 283, 286
    };
    for (const Case& c : cases) {
        storeQuest(c.current, c.target, 999);
        NodeQuest::tempCount = c.pending;
        NodeQuest* quest = bindQuest();
        ASSERT_NE(quest, nullptr);
        step(4.0);
        EXPECT_EQ(NodeQuest::currentCount(), c.current + c.counted) << c.target;
        EXPECT_EQ(NodeQuest::tempCount, c.pending - c.counted) << c.target;
        quest->layoutNode()->removeFromParent();
        quest->removeFromParent();
    }
}

// A step that would pass the target is one; the step that reaches it with nothing left to
// count completes the quest at once rather than leaving it full and unpaid.
TEST_F(QuestWidgetTest, ReachingTheTargetOnTheLastStepPaysTheQuest) {
    storeQuest(298, 300, 200);
    NodeQuest::tempCount = 1;
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(NodeQuest::hasPendingReward());  // 299 of 300 were earned
    step(3.0);
    EXPECT_EQ(NodeQuest::tempCount, -1);
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_TRUE(rewardPopup()->isVisible());
    ASSERT_EQ(rewardPopup()->rewards().size(), 1u);
    EXPECT_EQ(rewardPopup()->rewards()[0], (game::Item{GameItem::coins, 2000}));
    EXPECT_EQ(NodeQuest::targetCount(), 200);  // the next quest, drawn in advance
    EXPECT_EQ(NodeQuest::currentCount(), 0);
}

// A damaged target drawn in advance reads as none drawn: the quest after the one completed
// gets a target of the draw, and its reward needs progress.
TEST_F(QuestWidgetTest, ADamagedNextTargetIsDrawnAnewAndPaysNothingWithoutProgress) {
    const char* damaged[] = {"-5", "-1", "-9223372036854775808", "49"};
    const int drawn[] = {80, 100, 130, 150, 200, 300, 400, 500, 600};
    for (const char* next : damaged) {
        SCOPED_TRACE(next);
        storeQuest(49, 50);
        store().setString(NodeQuest::kNextTargetKey, next);
        NodeQuest::tempCount = 1;
        NodeQuest* quest = bindQuest();
        ASSERT_NE(quest, nullptr);
        step(3.0);
        ASSERT_NE(rewardPopup(), nullptr);
        EXPECT_EQ(rewardPopup()->rewards().size(), 1u) << "only the quest that reached its target pays";
        EXPECT_NE(std::find(std::begin(drawn), std::end(drawn), NodeQuest::targetCount()), std::end(drawn))
            << NodeQuest::targetCount();
        EXPECT_EQ(NodeQuest::currentCount(), 0);
        rewardPopup()->claim();
        step(3.0);
        quest->layoutNode()->removeFromParent();
        quest->removeFromParent();
    }
}

// Pending progress that covers the rest of this quest and the whole next one: this quest is
// completed without counting, its reward waits hidden in the popup, and the popup shows once
// a later quest completes by counting.
TEST_F(QuestWidgetTest, PendingAmountCoveringTheNextQuestCompletesThisOneAtOnce) {
    storeQuest(40, 50, 60);
    const int end = NodeQuest::endTime();
    NodeQuest::tempCount = 120;  // 40 + 120 > 50 + 60
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(NodeQuest::hasPendingReward());
    step(1.4);
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_FALSE(rewardPopup()->isVisible());
    ASSERT_EQ(rewardPopup()->rewards().size(), 1u);
    EXPECT_EQ(rewardPopup()->rewards()[0], (game::Item{GameItem::coins, 2000}));
    EXPECT_EQ(NodeQuest::targetCount(), 60);
    EXPECT_EQ(NodeQuest::type(), 2);  // the same kind and deadline go on
    EXPECT_EQ(NodeQuest::endTime(), end);

    step(6.0);  // 60 steps of one complete the second quest
    EXPECT_TRUE(rewardPopup()->isVisible());
    EXPECT_EQ(rewardPopup()->rewards().size(), 2u);
    EXPECT_EQ(NodeQuest::targetCount(), 110);
    // 40 + 120 = 50 + 60 + 50 counted into the third quest, plus the step past the end.
    EXPECT_EQ(NodeQuest::currentCount(), 51);
    EXPECT_EQ(NodeQuest::tempCount, -1);

    // Both rewards are held until the one claim pays them, once.
    const std::vector<game::Item> shown = rewardPopup()->rewards();
    EXPECT_EQ(QuestRewards::unpaid(), shown);
    int coins = 100;
    for (const game::Item& reward : shown) coins += reward.item == GameItem::coins ? reward.amount : 0;
    setStored(game::CoinCounter::kBalanceKey, 100);
    rewardPopup()->claim();
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), coins);
    EXPECT_FALSE(store().hasKey(QuestRewards::kUnpaidKey));
}

TEST_F(QuestWidgetTest, RewardHandedToThePopupIsGrantedOnceClaimedOrLeftBehind) {
    for (bool claim : {true, false}) {
        storeQuest(49, 50, 999);
        setStored("goldCount", 100);
        NodeQuest::tempCount = 1;
        NodeQuest* quest = bindQuest();
        ASSERT_NE(quest, nullptr);
        EXPECT_TRUE(NodeQuest::hasPendingReward());
        step(2.0);
        ASSERT_NE(rewardPopup(), nullptr);
        EXPECT_EQ(game::CoinCounter::count(), 100);
        economytest::NotificationLog log({"check_show_layer"});
        if (claim) {
            rewardPopup()->claim();
            // The popup stays a second, so the coins leave it before the next arrival is asked for.
            step(0.9);
            EXPECT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(log.count("check_show_layer"), 0);
            step(2.1);  // the coins fly for up to 2.2 s
            EXPECT_FALSE(NodeQuest::hasPendingReward());
            EXPECT_EQ(log.count("check_show_layer"), 1);
            EXPECT_FALSE(store().hasKey(QuestRewards::kUnpaidKey));
        } else {
            rewardPopup()->removeFromParent();  // the lobby went away first
        }
        EXPECT_EQ(rewardPopup(), nullptr);
        EXPECT_EQ(game::CoinCounter::count(), 2100) << (claim ? "claimed" : "left behind");
        quest->layoutNode()->removeFromParent();
        quest->removeFromParent();
    }
}

class QuestRewardKillTest : public QuestWidgetTest {
protected:
    // In a child process killed after write `killAtWrite` to the store file: the last bubble
    // of a quest of 50 is counted, the reward popup opens and is claimed.
    int endQuestAndClaimInChild(int killAtWrite) {
        return testsupport::playInChildKilledAtWrite(settings_.path(), killAtWrite, [this] {
            if (!bindQuest()) _exit(3);
            step(2.0);
            if (!rewardPopup()) _exit(4);
            tapTag(rewardPopup(), 0);
            if (!rewardPopup()->isClaimed()) _exit(5);
            step(3.0);
        });
    }
    void reopenStore() {
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
    }
};

// The ended quest's reward is stored with the start of the next quest, so whatever write the
// game dies after, the next launch finds the reward paid or pays it: never lost, never twice.
TEST_F(QuestRewardKillTest, AKillBetweenTheQuestsEndAndTheClaimPaysTheRewardOnce) {
    bool sawHeld = false;
    int killAt = 1;
    for (; killAt < 60; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        storeQuest(49, 50, 999);
        setStored(game::CoinCounter::kBalanceKey, 100);
        store().remove(QuestRewards::kUnpaidKey);
        NodeQuest::tempCount = 1;
        const int code = endQuestAndClaimInChild(killAt);
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut) << "child ended with " << code;
        reopenStore();
        const bool ended = NodeQuest::targetCount() == 999;
        const int coins = game::CoinCounter::count();
        const std::vector<game::Item> held = QuestRewards::unpaid();
        if (!ended) {
            EXPECT_EQ(coins, 100) << "no quest ended, nothing is paid";
            EXPECT_TRUE(held.empty());
        } else if (coins == 100) {
            EXPECT_EQ(held, (std::vector<game::Item>{{GameItem::coins, 2000}})) << "the ended quest's reward is held";
            sawHeld = true;
        } else {
            EXPECT_EQ(coins, 2100) << "paid whole";
            EXPECT_TRUE(held.empty());
        }

        engine::EngineLog::instance().clear();
        game::GameApplication app;
        ASSERT_TRUE(app.launch());
        step(0.5);
        EXPECT_EQ(game::CoinCounter::count(), ended ? 2100 : 100) << "after the next launch";
        EXPECT_FALSE(store().hasKey(QuestRewards::kUnpaidKey));
        EXPECT_EQ(engine::EngineLog::instance().contains("quest rewards left unclaimed"), ended && coins == 100);
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawHeld) << "some kill fell between the quest's end and the claim";
    EXPECT_LT(killAt, 60) << "the claim ends within the writes tried";
}

// Held rewards damaged in the store: the readable pairs are paid once, the rest dropped.
TEST_F(QuestWidgetTest, DamagedHeldRewardsPayWhatReadsAndClearTheRest) {
    struct Case {
        const char* stored;
        int coins;  // paid on top of 100
    };
    const Case cases[] = {
        {"14*2000", 2000},    {"14*2000*14*500", 2500}, {"14*-5*14*30", 30},
        {"-1*70*14", 0},      {"garbage", 0},           {"", 0},
        {"14*2000*14", 2000}, {"44*100*14*30", 30},     {"2147483647*5*14*30", 30},  // no game item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        setStored(game::CoinCounter::kBalanceKey, 100);
        store().setString(QuestRewards::kUnpaidKey, c.stored);
        QuestRewards::payLeftUnpaid();
        EXPECT_EQ(game::CoinCounter::count(), 100 + c.coins);
        EXPECT_FALSE(store().hasKey(QuestRewards::kUnpaidKey));
        QuestRewards::payLeftUnpaid();
        EXPECT_EQ(game::CoinCounter::count(), 100 + c.coins) << "paid once";
        for (int number : {game::kGameItemCount, INT_MAX}) {
            EXPECT_FALSE(store().hasKey(game::ItemInventory::countKey(game::gameItem(number)))) << number;
        }
    }
    // A reward held after a damaged odd list keeps its own amount.
    store().setString(QuestRewards::kUnpaidKey, "14*2000*9");
    QuestRewards::add({GameItem::undo, 1});
    EXPECT_EQ(QuestRewards::unpaid(), (std::vector<game::Item>{{GameItem::coins, 2000}, {GameItem::undo, 1}}));
}

// Quests completed faster than claimed never hold more than kMaxHeld rewards, and lose none:
// a reward past the limit is added to one held of its item.
TEST_F(QuestWidgetTest, HeldRewardsStayWithinTheLimitAndKeepEveryAmount) {
    const GameItem items[] = {GameItem::coins, GameItem::undo, GameItem::wildBubble};
    const size_t added = 3 * QuestRewards::kMaxHeld;
    int64_t expected[3] = {};
    for (size_t i = 0; i < added; ++i) {
        const int amount = static_cast<int>(i) + 1;
        QuestRewards::add({items[i % 3], amount});
        expected[i % 3] += amount;
        ASSERT_LE(QuestRewards::unpaid().size(), QuestRewards::kMaxHeld);
    }
    QuestRewards::add({game::gameItem(game::kGameItemCount), 5});  // no game item: not held
    QuestRewards::add({GameItem::undo, 0});
    int64_t held[3] = {};
    for (const game::Item& reward : QuestRewards::unpaid()) {
        for (size_t k = 0; k < 3; ++k) held[k] += reward.item == items[k] ? reward.amount : 0;
    }
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(held[k], expected[k]) << game::itemNumber(items[k]);
}

TEST_F(QuestWidgetTest, BelowLevelTwentyTheQuestIsHiddenAndCollectsNothing) {
    storeQuest(10, 50);
    setLevel(19);
    EXPECT_FALSE(NodeQuest::shouldShow());
    EXPECT_FALSE(NodeQuest::addProgress(3, 5));
    NodeQuest::tempCount = 4;
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quest->layoutNode()->isVisible());
    EXPECT_FALSE(NodeQuest::hasPendingReward());
    step(3.0);
    EXPECT_EQ(NodeQuest::currentCount(), 10);

    setLevel(20);
    EXPECT_TRUE(NodeQuest::shouldShow());
    EXPECT_FALSE(NodeQuest::addProgress(2, 5));  // the stored kind itself does not match
    EXPECT_TRUE(NodeQuest::addProgress(3, 5));
    EXPECT_EQ(NodeQuest::tempCount, 9);
}

TEST_F(QuestWidgetTest, TipOpensOnATapAndClosesAfterThreeSeconds) {
    storeQuest(10, 50);
    NodeQuest* quest = bindQuest();
    ASSERT_NE(quest, nullptr);
    press(quest->button());
    EXPECT_TRUE(quest->isTipOpen());
    step(2.9);
    EXPECT_TRUE(quest->isTipOpen());
    step(0.2);
    EXPECT_FALSE(quest->isTipOpen());
    press(quest->button());
    press(quest->button());
    EXPECT_FALSE(quest->isTipOpen());
}

}  // namespace
