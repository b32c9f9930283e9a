#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/services/Clock.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/rewards/DailyStreak.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::DailyStreak;
using game::GameItem;
using game::LayerDailyReward;

constexpr int64_t kDay = 86400;
constexpr std::array<GameItem, 2> kAnyBoosters{GameItem::preLevelBoosterA, GameItem::preLevelBoosterA};

class DailyRewardPanelTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        start_ = engine::Clock::instance().nowSeconds();
        setLevel(20);
        setStored(game::CoinCounter::kBalanceKey, 100);
        setStored(game::ItemInventory::countKey(GameItem::preLevelBoosterA), 0);
        setStored(game::ItemInventory::countKey(GameItem::preLevelBoosterB), 0);
    }
    // Claims on the days before today, so that today's index is `index`.
    void streakUpTo(int index) {
        for (int i = 0; i < index; ++i) {
            engine::Clock::instance().setFixed(start_ - static_cast<int64_t>(index - i) * kDay);
            DailyStreak::claim(kAnyBoosters);
        }
        engine::Clock::instance().setFixed(start_);
        setStored(game::CoinCounter::kBalanceKey, 100);
        setStored(game::ItemInventory::countKey(GameItem::preLevelBoosterA), 0);
        setStored(game::ItemInventory::countKey(GameItem::preLevelBoosterB), 0);
    }
    LayerDailyReward* openPanel() { return open(LayerDailyReward::create()); }
    LayerDailyReward* panel() const {
        for (engine::Node* child : runningScene()->getChildren()) {
            if (auto* p = dynamic_cast<LayerDailyReward*>(child)) return p;
        }
        return nullptr;
    }
    static bool shown(const engine::Node* slot, int entry) {
        const engine::Node* node = game::childByEntry(slot, entry);
        return node && node->isVisible();
    }
    static std::string flowerAnimation(const LayerDailyReward* p) {
        return p->flower() ? p->flower()->getCurrentAnimationName() : "";
    }
    static std::vector<engine::Node*> rewardNodes(const LayerDailyReward* p) {
        std::vector<engine::Node*> nodes;
        for (engine::Node* child : p->getChildren()) {
            if (child->getLocalZOrder() == 1) nodes.push_back(child);
        }
        return nodes;
    }
    int coins() const { return game::CoinCounter::count(); }
    int boosters(GameItem item) const { return game::ItemInventory::itemCount(item); }
    // The boosters the next claim draws: 3 and 4 (the pool hands out its last number first).
    static void queueBoosters() { game::RandomPool::numbers = {1, 0}; }

    int64_t start_ = 0;
};

// Each slot's indicators by where it stands against today, before and after today's claim,
// with the buttons, the flower's stage and the description that go with them.
TEST_F(DailyRewardPanelTest, SlotsButtonsAndFlowerFollowTodayAndItsClaim) {
    struct Case {
        int today;
        bool claimed;
        const char* flower;
    };
    const Case cases[] = {{0, false, "plant1"}, {0, true, "plant2"},  {3, false, "plant4"},
                          {3, true, "plant5"},  {6, false, "plant7"}, {6, true, "plant8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("day index " + std::to_string(c.today) + (c.claimed ? " claimed" : " open"));
        store().remove(DailyStreak::kDayKey);
        store().remove(DailyStreak::kStampKey);
        streakUpTo(c.today);
        if (c.claimed) DailyStreak::claim(kAnyBoosters);
        LayerDailyReward* p = openPanel();
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < DailyStreak::kDays; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            const engine::Node* slot = p->daySlot(i);
            ASSERT_NE(slot, nullptr);
            const bool past = i < c.today;
            const bool today = i == c.today;
            const bool done = past || (today && c.claimed);
            EXPECT_EQ(shown(slot, LayerDailyReward::kTodayFrameEntry), today);
            EXPECT_EQ(shown(slot, LayerDailyReward::kCheckEntry), done);
            EXPECT_EQ(shown(slot, LayerDailyReward::kClaimedCoverEntry), done);
            EXPECT_EQ(shown(slot, LayerDailyReward::kPlateEntry), !(today && !c.claimed));
            EXPECT_EQ(shown(slot, LayerDailyReward::kTodayPlateEntry), today && !c.claimed);
        }
        EXPECT_EQ(p->closeButton()->isVisible(), c.claimed);
        EXPECT_EQ(p->claimButton()->isVisible(), !c.claimed);
        EXPECT_EQ(flowerAnimation(p), c.flower);
        p->removeFromParent();
    }
    expectFoundEveryChild();
}

TEST_F(DailyRewardPanelTest, DayLabelsTitleAndButtonComeFromTheTable) {
    LayerDailyReward* p = openPanel();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < DailyStreak::kDays; ++i) {
        auto* label = dynamic_cast<engine::Text*>(game::childByEntry(
            game::childByEntry(p->daySlot(i), LayerDailyReward::kLabelBoxEntry), LayerDailyReward::kLabelEntry));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Day " + std::to_string(i + 1));
    }
    EXPECT_EQ(game::textChild(p->claimButton())->getString(), game::localizedString(LayerDailyReward::kClaimRow));
    EXPECT_FALSE(game::localizedString(LayerDailyReward::kClaimRow).empty());
}

// Day 4 as a player sees it: the tap waters the flower, the day is paid 2.2 s later, with its
// booster, before anything flies; the flights add nothing; the panel closes by itself and lets
// the arrival popups go on. A double tap claims once.
TEST_F(DailyRewardPanelTest, ClaimPaysTheDayWhenItIsStoredAndTheFlightsOnlyShowIt) {
    streakUpTo(3);
    queueBoosters();
    LayerDailyReward* p = openPanel();
    ASSERT_NE(p, nullptr);
    economytest::NotificationLog log({"check_show_layer"});
    step(0.6);
    doubleTapTag(p, LayerDailyReward::kClaimTag);
    EXPECT_TRUE(p->isClaiming());
    EXPECT_FALSE(p->claimButton()->isEnabled());
    EXPECT_NE(p->flowerHost()->getChildByName(LayerDailyReward::kRainName), nullptr);
    EXPECT_EQ(timesPlayed("kvx_com_template"), 1);
    step(2.1);
    EXPECT_EQ(coins(), 100) << "nothing is paid while it rains";
    EXPECT_FALSE(DailyStreak::isClaimedToday());
    step(0.15);
    EXPECT_TRUE(DailyStreak::isClaimedToday());
    EXPECT_EQ(stored(DailyStreak::kIndexKey), 3);
    EXPECT_EQ(coins(), 100 + 3500);
    EXPECT_EQ(boosters(GameItem::preLevelBoosterA), 1);
    EXPECT_EQ(boosters(GameItem::preLevelBoosterB), 0);
    EXPECT_EQ(p->flowerHost()->getChildByName(LayerDailyReward::kRainName), nullptr);
    EXPECT_EQ(flowerAnimation(p), "plant4_5");
    EXPECT_EQ(game::textChild(p->descriptionBox())->getString().empty(), false);
    step(1.0);
    EXPECT_TRUE(rewardNodes(p).empty());
    step(0.3);  // 3.4 s after the tap the rewards come out: the coins and the booster
    ASSERT_EQ(rewardNodes(p).size(), 2u);
    step(0.6);
    EXPECT_EQ(flowerAnimation(p), "plant5");
    step(0.65);
    EXPECT_NEAR(rewardNodes(p)[0]->getPositionX(), 260.0f, 0.5f);
    EXPECT_NEAR(rewardNodes(p)[1]->getPositionX(), 460.0f, 0.5f);
    step(4.0);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(log.count("check_show_layer"), 1);
    EXPECT_EQ(coins(), 100 + 3500) << "the flights add nothing";
    EXPECT_EQ(boosters(GameItem::preLevelBoosterA), 1);
    EXPECT_FALSE(DailyStreak::claim(kAnyBoosters).paid);
    expectFoundEveryChild();
}

// Day 7: three rewards at 210, 360 and 510, two boosters (here both of one kind), and the
// flower that rests on stage 7 after its grow and shows stage 8 from the coin flight on.
TEST_F(DailyRewardPanelTest, SeventhDayPaysTwoBoostersAndTheFlowerReachesItsLastStage) {
    streakUpTo(6);
    game::RandomPool::numbers = {2, 4};  // two draws of item 3
    LayerDailyReward* p = openPanel();
    ASSERT_NE(p, nullptr);
    tapTag(p, LayerDailyReward::kClaimTag);
    step(2.3);
    EXPECT_EQ(coins(), 100 + 5000);
    EXPECT_EQ(boosters(GameItem::preLevelBoosterA), 2);
    EXPECT_EQ(flowerAnimation(p), "plant7_8");
    step(1.9);
    EXPECT_EQ(flowerAnimation(p), "plant7");
    step(1.7);
    const std::vector<engine::Node*> rewards = rewardNodes(p);
    ASSERT_EQ(rewards.size(), 3u);
    const float xs[] = {210, 360, 510};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(rewards[i]->getPositionX(), xs[i], 0.5f) << "reward " << i;
    step(0.5);
    EXPECT_EQ(flowerAnimation(p), "plant8");
    EXPECT_TRUE(p->closeButton()->isVisible());
    step(4.0);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(coins(), 100 + 5000);
    EXPECT_EQ(boosters(GameItem::preLevelBoosterA), 2);
    // The next day starts the streak again.
    engine::Clock::instance().setFixed(start_ + kDay);
    EXPECT_EQ(DailyStreak::dayIndex(), 0);
}

// Closed by hand during the rewards: the day stays paid once, and the arrival popups go on.
TEST_F(DailyRewardPanelTest, CloseDuringTheRewardsKeepsThePaymentAndGoesOn) {
    LayerDailyReward* p = openPanel();
    ASSERT_NE(p, nullptr);
    economytest::NotificationLog log({"check_show_layer"});
    tapTag(p, LayerDailyReward::kClaimTag);
    step(5.5);
    ASSERT_TRUE(p->closeButton()->isVisible());
    tapTag(p, LayerDailyReward::kCloseTag);
    step(1.0);
    EXPECT_EQ(panel(), nullptr);
    step(5.0);
    EXPECT_EQ(coins(), 100 + 2000);
    EXPECT_EQ(log.count("check_show_layer"), 1);
}

// Both ways out play the panel's own closing frames (not the shared panel's 80..100): by
// hand after the claim it goes 0.5 s after the tap, by itself 25/60 s after the last reward;
// either way once, with the day paid once and the arrival popups going on.
TEST_F(DailyRewardPanelTest, ClosesWithItsOwnFramesByHandOrByItself) {
    struct Case {
        const char* what;
        bool byHand;
        double removedAfter;
    } cases[] = {
        {"by hand", true, 0.5},
        {"by itself", false, 25.0 / 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().remove(DailyStreak::kDayKey);
        store().remove(DailyStreak::kStampKey);
        setStored(game::CoinCounter::kBalanceKey, 100);
        LayerDailyReward* p = openPanel();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->timeline(), nullptr);
        economytest::NotificationLog log({"check_show_layer"});
        tapTag(p, LayerDailyReward::kClaimTag);
        if (c.byHand) {
            step(5.5);  // the coins are on their way: the close button is up
            ASSERT_TRUE(p->closeButton()->isVisible());
            tapTag(p, LayerDailyReward::kCloseTag);
            tapTag(p, LayerDailyReward::kCloseTag);
        } else {
            for (int frame = 0; frame < 10 * 60 && !p->isClosing(); ++frame) step(1.0 / 60.0);
        }
        ASSERT_TRUE(p->isClosing());
        EXPECT_EQ(p->timeline()->getStartFrame(), 483);
        EXPECT_EQ(p->timeline()->getEndFrame(), 513);
        step(c.removedAfter - 0.03);
        EXPECT_EQ(panel(), p) << "still closing";
        EXPECT_EQ(log.count("check_show_layer"), 0);
        step(0.06);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(log.count("check_show_layer"), 1);
        step(5.0);
        EXPECT_EQ(coins(), 100 + 2000) << "the claim stays paid once";
        EXPECT_EQ(log.count("check_show_layer"), 1);
        EXPECT_TRUE(DailyStreak::isClaimedToday());
    }
}

// Due from level 5 on a day not claimed, once a run: the first panel made holds it back.
TEST_F(DailyRewardPanelTest, OpensOnceARunFromLevelFive) {
    setLevel(4);
    EXPECT_FALSE(LayerDailyReward::shouldShow());
    setLevel(5);
    EXPECT_TRUE(LayerDailyReward::shouldShow());
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_FALSE(LayerDailyReward::shouldShow());
    engine::Clock::instance().setFixed(start_ + 3 * kDay);
    EXPECT_FALSE(LayerDailyReward::shouldShow()) << "not again in this run, even on a new day";
}

class DailyRewardKillTest : public DailyRewardPanelTest {
protected:
    int claimInChild(int killAtWrite) {
        return testsupport::playInChildKilledAtWrite(settings_.path(), killAtWrite, [this] {
            LayerDailyReward* p = openPanel();
            if (!p) _exit(3);
            tapTag(p, LayerDailyReward::kClaimTag);
            step(8.0);
        });
    }
};

// Whatever write the game dies after, the day is open and unpaid, or claimed with its coins
// and booster; after the next launch it is paid exactly once.
TEST_F(DailyRewardKillTest, AKillAnywhereInTheClaimPaysTheDayOnce) {
    bool sawOpen = false;
    int killAt = 1;
    for (; killAt < 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        store().remove(DailyStreak::kDayKey);
        store().remove(DailyStreak::kStampKey);
        streakUpTo(3);
        queueBoosters();
        const int code = claimInChild(killAt);
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        if (!DailyStreak::isClaimedToday()) {
            EXPECT_EQ(coins(), 100);
            EXPECT_EQ(boosters(GameItem::preLevelBoosterA), 0);
            sawOpen = true;
            // The next run claims it.
            LayerDailyReward::hasShow = false;
            EXPECT_TRUE(LayerDailyReward::shouldShow());
            EXPECT_TRUE(DailyStreak::claim(kAnyBoosters).paid);
        }
        EXPECT_EQ(coins(), 100 + 3500);
        EXPECT_EQ(boosters(GameItem::preLevelBoosterA), 1);
        EXPECT_FALSE(DailyStreak::claim(kAnyBoosters).paid);
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawOpen);
    EXPECT_LT(killAt, 40) << "the claim ends within the writes tried";
}

}  // namespace
