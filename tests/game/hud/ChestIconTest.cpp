#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/GameItem.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/StarChestIcon.h"
#include "game/rewards/LayerChestOpen.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::ChestIcon;
using game::GameItem;
using game::LevelChestIcon;
using game::StarChestIcon;

class ChestIconTest : public hudtest::HudTest {
protected:
    void setBonus(GameItem item, int percent) { setStored(game::ItemInventory::countKey(item), percent); }
    game::LayerChestOpen* openedPanel() const {
        return dynamic_cast<game::LayerChestOpen*>(runningScene()->getChildByName(game::LayerChestOpen::kNodeName));
    }
    int openedPanels() const {
        int n = 0;
        for (engine::Node* child : runningScene()->getChildren()) n += child->getName() == game::LayerChestOpen::kNodeName;
        return n;
    }
};

// The level chest's threshold: 20 levels, scaled by the bonus only while there is one, from a
// base of 10 on installs of generation 2 or older ("versions" missing reads as 1), never
// below one level.
TEST_F(ChestIconTest, LevelChestThresholdFollowsTheBonusAndTheInstallGeneration) {
    struct Case {
        int versions;  // 0: not stored
        int bonus;
        int needed;
    };
    const Case cases[] = {
        {100, 0, 20}, {100, 10, 18}, {100, 50, 10}, {3, 10, 18},
        {0, 10, 9},   {1, 10, 9},    {2, 10, 9},    {2, 0, 20},  // no bonus: the base never applies
        {100, 99, 1}, {100, 100, 1}, {100, 250, 1}, {1, 95, 1},  // a threshold of 0 would open forever
    };
    for (const Case& c : cases) {
        LevelChestIcon::levelNeeded = LevelChestIcon::kDefaultNeeded;
        if (c.versions != 0) setStored("versions", c.versions);
        else store().remove("versions");
        setBonus(GameItem::levelChestBonus, c.bonus);
        LevelChestIcon* icon = bind<LevelChestIcon>(ChestIcon::kLayoutEntry);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->needed(), c.needed) << "versions " << c.versions << " bonus " << c.bonus;
        EXPECT_EQ(icon->progressText()->getString(), "0/" + std::to_string(c.needed));
        EXPECT_EQ(icon->bonusTag()->isVisible(), c.bonus > 0);
    }
    expectEverythingFound();
}

TEST_F(ChestIconTest, BonusZeroKeepsTheLastThresholdUntilANewIconIsMade) {
    setStored("versions", 100);
    setBonus(GameItem::levelChestBonus, 10);
    LevelChestIcon* icon = bind<LevelChestIcon>(ChestIcon::kLayoutEntry);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LevelChestIcon::levelNeeded, 18);
    // The bonus runs out: the threshold stays until the next icon's init.
    game::ItemInventory::addCount(GameItem::levelChestBonus, -10);  // posts "refresh_level_chest"
    EXPECT_EQ(LevelChestIcon::levelNeeded, 18);
    EXPECT_EQ(icon->progressText()->getString(), "0/18");
    ASSERT_NE(LevelChestIcon::create(), nullptr);
    EXPECT_EQ(LevelChestIcon::levelNeeded, 20);
}

TEST_F(ChestIconTest, CountersStayWithinZeroAndTheThreshold) {
    struct Case {
        int stored;
        int add;
        int expected;
    };
    const Case cases[] = {{5, -9, 0}, {5, 3, 8}, {18, 7, 20}, {0, 2147483647, 20}, {-40, 1, 1}};  // a damaged negative count is 0
    for (const Case& c : cases) {
        setStored(LevelChestIcon::kCountKey, c.stored);
        LevelChestIcon::addCount(c.add);
        EXPECT_EQ(LevelChestIcon::count(), c.expected) << c.stored << " + " << c.add;
        setStored(StarChestIcon::kCountKey, c.stored);
        StarChestIcon::addStars(c.add);
        EXPECT_EQ(StarChestIcon::starCount(), c.expected) << c.stored << " + " << c.add;
    }
}

// A full level chest opens the blue chest once, drops by one threshold and loses its pointing
// hand for good; a second tap in a row shows the tip instead of opening again.
TEST_F(ChestIconTest, FullLevelChestOpensOnceAndDropsByItsThreshold) {
    setStored(LevelChestIcon::kCountKey, 20);
    LevelChestIcon* icon = bind<LevelChestIcon>(ChestIcon::kLayoutEntry);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isFull());
    EXPECT_EQ(icon->chest()->getCurrentAnimationName(), "standby");
    EXPECT_TRUE(icon->openButton()->isVisible());
    EXPECT_TRUE(icon->fullDecoration()->isVisible());
    EXPECT_FALSE(icon->progressGroup()->isVisible());
    ASSERT_NE(icon->chestButton()->getChildByName("guide"), nullptr);

    press(icon->chestButton());
    // The opening popup covers the map now; a second tap that still reaches the icon (a
    // double tap) must not open a second chest.
    icon->onButtonTouch(icon->chestButton(), engine::TouchEventType::Ended);
    EXPECT_EQ(openedPanels(), 1);
    ASSERT_NE(openedPanel(), nullptr);
    EXPECT_FALSE(openedPanel()->isPurple());
    EXPECT_EQ(LevelChestIcon::count(), 0);
    EXPECT_EQ(stored(LevelChestIcon::kGuideKey), 1);
    EXPECT_EQ(icon->chestButton()->getChildByName("guide"), nullptr);
    EXPECT_EQ(icon->chest()->getCurrentAnimationName(), "idle");
    EXPECT_TRUE(icon->isTipOpen());  // the second tap found a collecting chest

    // Full again later: no hand after the first opening.
    runningScene()->removeChildByName(game::LayerChestOpen::kNodeName);
    LevelChestIcon::addCount(25);
    icon->refreshView();
    EXPECT_TRUE(icon->isFull());
    EXPECT_EQ(icon->chestButton()->getChildByName("guide"), nullptr);
    expectEverythingFound();
}

TEST_F(ChestIconTest, TipClosesByItselfOnASecondTapOrOnAnyTouch) {
    LevelChestIcon* icon = bind<LevelChestIcon>(ChestIcon::kLayoutEntry, {200, 900});
    ASSERT_NE(icon, nullptr);
    press(icon->chestButton());
    EXPECT_TRUE(icon->isTipOpen());
    EXPECT_TRUE(icon->tipPanel()->isVisible());
    step(2.0);
    EXPECT_TRUE(icon->isTipOpen());
    step(0.9);  // closed by itself at 2.5 s, hidden a third of a second later
    EXPECT_FALSE(icon->isTipOpen());
    EXPECT_EQ(icon->timeline()->getStartFrame(), 50);
    EXPECT_FALSE(icon->tipPanel()->isVisible());

    press(icon->chestButton());
    ASSERT_TRUE(icon->isTipOpen());
    touchAt({650, 100});  // nowhere near the icon
    EXPECT_FALSE(icon->isTipOpen());
    step(0.4);
    EXPECT_FALSE(icon->tipPanel()->isVisible());
    step(3.0);  // the 2.5 s callback finds it closed and leaves it so
    EXPECT_FALSE(icon->isTipOpen());
    EXPECT_FALSE(icon->tipPanel()->isVisible());
}

// The star chest with a bonus of 10: its text and full test use 18, its bar and its opening a
// fixed 20.
TEST_F(ChestIconTest, StarChestBarAndOpening) {
    setBonus(GameItem::starChestBonus, 10);
    setStored(StarChestIcon::kCountKey, 17);
    StarChestIcon::payStars(1);  // a won level's star, shown when it lands
    StarChestIcon* icon = bind<StarChestIcon>(ChestIcon::kLayoutEntry);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->needed(), 18);
    EXPECT_FLOAT_EQ(icon->bar()->getPercent(), 85.0f);
    EXPECT_EQ(icon->progressText()->getString(), "17/18");
    EXPECT_FALSE(icon->isFull());

    // The flown star arrives: the chest is full, with its hand.
    icon->addStar();
    EXPECT_EQ(StarChestIcon::starCount(), 18);
    EXPECT_TRUE(icon->isFull());
    EXPECT_FLOAT_EQ(icon->bar()->getPercent(), 90.0f);
    EXPECT_EQ(icon->chest()->getCurrentAnimationName(), "standby");
    EXPECT_NE(icon->chestButton()->getChildByName("guide"), nullptr);
    step(0.25);
    EXPECT_FLOAT_EQ(icon->chestButton()->getScale(), 1.0f);

    press(icon->openButton());
    ASSERT_NE(openedPanel(), nullptr);
    EXPECT_TRUE(openedPanel()->isPurple());
    EXPECT_EQ(StarChestIcon::starCount(), 0);
    EXPECT_EQ(stored(StarChestIcon::kGuideKey), 1);
    EXPECT_EQ(icon->chestButton()->getChildByName("guide"), nullptr);
    EXPECT_EQ(icon->progressText()->getString(), "0/18");
    expectEverythingFound();
}

TEST_F(ChestIconTest, StarChestTipClosesTheLevelChestTip) {
    LevelChestIcon* level = bind<LevelChestIcon>(ChestIcon::kLayoutEntry, {150, 1000});
    StarChestIcon* star = bind<StarChestIcon>(ChestIcon::kLayoutEntry, {150, 600});
    ASSERT_NE(level, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(runningScene()->getChildByName(game::layoutName(LevelChestIcon::kHostNameEntry)), level);
    EXPECT_EQ(runningScene()->getChildByName(StarChestIcon::kHostName), star);
    level->onButtonTouch(level->chestButton(), engine::TouchEventType::Ended);
    ASSERT_TRUE(level->isTipOpen());
    star->onButtonTouch(star->chestButton(), engine::TouchEventType::Ended);
    EXPECT_TRUE(star->isTipOpen());
    EXPECT_FALSE(level->isTipOpen());
}

TEST_F(ChestIconTest, FlyingStarCurvesToTheLeftOfItsPath) {
    std::srand(3);
    std::rand();  // the draw along the path
    const int r2 = std::rand() % 5;
    std::srand(3);
    const engine::Vec2 p = StarChestIcon::curveControlPoint({0, 0}, {100, 0});
    // The direction turned by +90 degrees is straight up: x stays on the middle of the path.
    EXPECT_NEAR(p.x, 50.0f, 1e-3f);
    EXPECT_NEAR(p.y, (r2 * 0.1f + 0.3f) * 100.0f * 0.5f, 1e-3f);
    // A path of no length has no direction: the point is its start.
    const engine::Vec2 q = StarChestIcon::curveControlPoint({30, 40}, {30, 40});
    EXPECT_NEAR(q.x, 30.0f, 1e-4f);
    EXPECT_NEAR(q.y, 40.0f, 1e-4f);
}

}  // namespace
