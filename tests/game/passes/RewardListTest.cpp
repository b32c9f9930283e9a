#include "game/passes/LayerRewardList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/LayerFarmPass.h"
#include "game/ui/LayerLoadFailure.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::GameItem;
using game::LayerRewardList;

// A farm pass panel that counts its redraws.
class CountingFarmPass : public game::LayerFarmPass {
public:
    ENGINE_CREATE_FUNC(CountingFarmPass)
    void refreshView() override { ++refreshes; }
    int refreshes = 0;
};

class RewardListTest : public popuptest::PopupTest {
protected:
    // The popup over the running scene, holding one of each of the first `kinds` item kinds
    // (amount kind + 1), at z `z`.
    LayerRewardList* openWith(int kinds, int z = 0) {
        LayerRewardList* popup = LayerRewardList::create();
        if (!popup) return nullptr;
        runningScene()->addChild(popup, z, popup->typeName());
        for (int kind = 0; kind < kinds; ++kind) popup->addItem(game::gameItem(kind), kind + 1);
        return popup;
    }
    std::vector<engine::Node*> flyingCopies() const {
        std::vector<engine::Node*> copies;
        for (engine::Node* child : runningScene()->getChildren())
            if (child->getName() == LayerRewardList::kFlyingName) copies.push_back(child);
        return copies;
    }
    bool popupShown() const { return runningScene()->getChildByName("LayerRewardList") != nullptr; }
    // Whether a text below `node` reads `value`.
    static bool showsText(const engine::Node* node, const std::string& value) {
        if (const auto* text = dynamic_cast<const engine::Text*>(node); text && text->getString() == value) return true;
        for (const engine::Node* child : node->getChildren())
            if (showsText(child, value)) return true;
        return false;
    }
    // What the inventory holds of every kind.
    static std::vector<int> holdings() {
        std::vector<int> counts;
        for (int kind = 0; kind < LayerRewardList::kItemKinds; ++kind)
            counts.push_back(game::ItemInventory::itemCount(game::gameItem(kind)));
        counts.push_back(game::CoinCounter::count());
        return counts;
    }
};

TEST_F(RewardListTest, IconsStandInOneRowUpToSixAndInTwoRowsBeyond) {
    // Relative to the panel's centre: a row of up to six 120 apart, 65 below the centre; seven
    // and more put six in a first row 35 above that and the rest in a second row 70 below it.
    struct Case {
        int kinds;
        std::vector<engine::Vec2> positions;
    };
    const Case cases[] = {
        {1, {{0, -65}}},
        {2, {{-60, -65}, {60, -65}}},
        {6, {{-300, -65}, {-180, -65}, {-60, -65}, {60, -65}, {180, -65}, {300, -65}}},
        {7, {{-300, -30}, {-180, -30}, {-60, -30}, {60, -30}, {180, -30}, {300, -30}, {0, -100}}},
        {12, {{-300, -30}, {-180, -30}, {-60, -30}, {60, -30}, {180, -30}, {300, -30},
              {-300, -100}, {-180, -100}, {-60, -100}, {60, -100}, {180, -100}, {300, -100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kinds " + std::to_string(c.kinds));
        LayerRewardList* popup = openWith(c.kinds);
        ASSERT_NE(popup, nullptr);
        popup->show();
        const std::vector<engine::Node*>& icons = popup->shownIcons();
        ASSERT_EQ(icons.size(), c.positions.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->getParent(), popup->content()) << "icon " << i;
            EXPECT_EQ(icons[i]->getName(), LayerRewardList::kIconName);
            EXPECT_FLOAT_EQ(icons[i]->getPositionX(), c.positions[i].x) << "icon " << i;
            EXPECT_FLOAT_EQ(icons[i]->getPositionY(), c.positions[i].y) << "icon " << i;
            EXPECT_FLOAT_EQ(icons[i]->getScale(), LayerRewardList::kIconScale);
        }
        popup->removeFromParent();
    }
    expectFoundEveryChild();
}

TEST_F(RewardListTest, AKindAddedTwiceShowsOneIconWithTheSumAndKindsAtZeroOrBelowNone) {
    LayerRewardList* popup = openWith(0);
    ASSERT_NE(popup, nullptr);
    popup->addItem(GameItem::undo, 2);
    popup->addItem(GameItem::undo, 3);
    popup->addItem(GameItem::fireBall, 0);
    popup->addItem(GameItem::birdBall, -4);
    popup->addItem(GameItem::coins, 100);
    popup->show();
    ASSERT_EQ(popup->shownIcons().size(), 2u);
    EXPECT_EQ(popup->counts()[static_cast<size_t>(game::itemNumber(GameItem::undo))], 5);
    // The undo icon comes first (item order) and its amount label reads the sum.
    EXPECT_TRUE(showsText(popup->shownIcons()[0], game::ItemInventory::amountText(GameItem::undo, 5)));
    EXPECT_TRUE(showsText(popup->shownIcons()[1], game::ItemInventory::amountText(GameItem::coins, 100)));
}

TEST_F(RewardListTest, TheIconsFlyToTheCornerThenThePopupClosesWithoutWritingTheStore) {
    LayerRewardList* popup = openWith(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(timesPlayed(LayerRewardList::kOpenSound), 1);
    const std::vector<int> before = holdings();
    const uint64_t revision = store().revision();
    popup->show();
    step(0.9);
    EXPECT_TRUE(flyingCopies().empty());
    step(0.2);
    const std::vector<engine::Node*> copies = flyingCopies();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->getLocalZOrder(), LayerRewardList::kFlyingZ);
    // The third waits 0.2 s, hidden where its shown icon stands.
    EXPECT_FALSE(copies[2]->isVisible());
    const engine::Vec2 start = popup->shownIcons()[2]->convertToWorldSpace(engine::Vec2());
    EXPECT_NEAR(copies[2]->getPositionX(), start.x, 0.01);
    EXPECT_NEAR(copies[2]->getPositionY(), start.y, 0.01);
    EXPECT_GT(copies[2]->getPosition().distance(LayerRewardList::flightTarget()), 400.0f);
    step(0.25);
    EXPECT_EQ(timesPlayed(LayerRewardList::kFlightSound), 3);
    EXPECT_TRUE(copies[2]->isVisible());
    step(0.7);  // 2.05 s after show(): the first has landed
    EXPECT_EQ(flyingCopies().size(), 2u);
    step(0.1);
    ASSERT_EQ(flyingCopies().size(), 1u);
    EXPECT_EQ(timesPlayed("kvx_cha_search"), 0);
    EXPECT_FALSE(popup->isClosing());
    // Almost at the corner, shrunk to nearly its landing size.
    EXPECT_LT(flyingCopies()[0]->getPosition().distance(LayerRewardList::flightTarget()), 150.0f);
    EXPECT_LT(flyingCopies()[0]->getScale(), 0.35f);
    step(0.1);  // the last one lands, 2.2 s after show()
    EXPECT_TRUE(flyingCopies().empty());
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
    step(0.4);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(holdings(), before);
    EXPECT_EQ(store().revision(), revision);
}

TEST_F(RewardListTest, IconsFlyOverAHighPopupAndAnOpenFarmPassPanelRedrawsOnceTheLastLanded) {
    CountingFarmPass* pass = CountingFarmPass::create();
    ASSERT_NE(pass, nullptr);
    pass->refreshes = 0;  // the panel draws itself once as it opens
    runningScene()->addChild(pass, 0, game::layoutName(3150));
    // Put higher than the icons' own z: they fly over it all the same.
    LayerRewardList* popup = openWith(2, LayerRewardList::kFlyingZ + 3);
    ASSERT_NE(popup, nullptr);
    popup->show();
    step(1.05);
    ASSERT_FALSE(flyingCopies().empty());
    for (engine::Node* copy : flyingCopies()) EXPECT_GT(copy->getLocalZOrder(), popup->getLocalZOrder());
    step(1.0);
    EXPECT_EQ(pass->refreshes, 0);
    step(0.1);
    EXPECT_EQ(pass->refreshes, 1);
    step(1.0);
    EXPECT_EQ(pass->refreshes, 1);
    EXPECT_FALSE(popupShown());
}

TEST_F(RewardListTest, APopupRemovedEarlyOrASceneLeftBreaksNothingAndPaysNothing) {
    CountingFarmPass* pass = CountingFarmPass::create();
    ASSERT_NE(pass, nullptr);
    pass->refreshes = 0;  // the panel draws itself once as it opens
    runningScene()->addChild(pass, 0, game::layoutName(3150));
    const std::vector<int> before = holdings();
    const uint64_t revision = store().revision();
    // Removed before the flight, during it, and with the scene replaced during it.
    for (double removedAfter : {0.5, 1.5, 2.05}) {
        SCOPED_TRACE("removed after " + std::to_string(removedAfter));
        LayerRewardList* popup = openWith(9);
        ASSERT_NE(popup, nullptr);
        popup->show();
        step(removedAfter);
        popup->removeFromParent();
        step(3.0);
        EXPECT_TRUE(flyingCopies().empty());
    }
    EXPECT_EQ(pass->refreshes, 0);
    LayerRewardList* popup = openWith(9);
    ASSERT_NE(popup, nullptr);
    popup->show();
    step(1.5);
    run(engine::Scene::create());
    step(3.0);
    EXPECT_EQ(holdings(), before);
    EXPECT_EQ(store().revision(), revision);
}

// The claim credited the coins before the popup opened: the counters go on showing the old
// total until the coins' icon lands, and get the coins back at once when the popup goes early.
TEST_F(RewardListTest, TheCountersShowClaimedCoinsOnlyOnceTheirIconHasLanded) {
    game::CoinCounter::addCount(1500);
    const int wallet = game::CoinCounter::count();
    const auto openWithCoins = [&] {
        LayerRewardList* popup = LayerRewardList::create();
        if (!popup) return popup;
        runningScene()->addChild(popup, 0, popup->typeName());
        popup->addItem(GameItem::coins, 1500);
        popup->addItem(GameItem::livesRefill, 1);
        popup->show();
        return popup;
    };
    ASSERT_NE(openWithCoins(), nullptr);
    EXPECT_EQ(game::CoinCounter::shownCount(), wallet - 1500);
    step(2.05);  // the first icon (the coins: the lower kind) has landed, the second not
    ASSERT_EQ(flyingCopies().size(), 1u);
    EXPECT_EQ(game::CoinCounter::shownCount(), wallet);
    step(1.0);
    EXPECT_EQ(game::CoinCounter::shownCount(), wallet);

    for (double removedAfter : {0.5, 1.5}) {
        SCOPED_TRACE("removed after " + std::to_string(removedAfter));
        LayerRewardList* popup = openWithCoins();
        ASSERT_NE(popup, nullptr);
        step(removedAfter);
        EXPECT_EQ(game::CoinCounter::shownCount(), wallet - 1500);
        popup->removeFromParent();
        EXPECT_EQ(game::CoinCounter::shownCount(), wallet);
        step(3.0);
        EXPECT_EQ(game::CoinCounter::shownCount(), wallet);
    }
    ASSERT_NE(openWithCoins(), nullptr);
    step(1.5);
    run(engine::Scene::create());
    step(1.0);
    EXPECT_EQ(game::CoinCounter::shownCount(), wallet);
    EXPECT_EQ(game::CoinCounter::count(), wallet);
}

TEST_F(RewardListTest, APopupWithNothingToShowGoesAtOnce) {
    LayerRewardList* popup = openWith(0);
    ASSERT_NE(popup, nullptr);
    popup->addItem(GameItem::undo, 0);
    popup->show();
    EXPECT_FALSE(popupShown());
    step(3.0);
    EXPECT_TRUE(flyingCopies().empty());
}

// Without its layout the popup shows the load failure and waits: nothing flies, and the
// failure's one button closes it.
TEST_F(RewardListTest, WithoutItsLayoutThePopupShowsTheFailureWhoseButtonClosesIt) {
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(LayerRewardList::kLayoutEntry)));
    LayerRewardList* popup = openWith(3);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->loadFailure(), nullptr);
    popup->show();
    step(4.0);
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(flyingCopies().empty());
    ASSERT_NE(popup->loadFailure()->button(), nullptr);
    tap(popup->loadFailure()->button());
    step(0.5);
    EXPECT_FALSE(popupShown());
}

}  // namespace
