/*
 * Runs the three reward popups against a stepped clock and follows the icons they send flying. The
 * popups only display rewards, so the balances, 5000 coins and 3 of an item, have to stay as they
 * were throughout. The rewards are revealed at about 2.4 seconds and sent off at about 4.4, and
 * the icons fly on in the lobby after the popup has removed itself. LandingSpy has to start
 * watching between the fly-out and the landing; the tests reach that gap with stepTo, whose times
 * count from the opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/base/CommonHelpers.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/lobby/SceneLobby.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/ui/NodeFlyingReward.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::GameItem;
using game::ItemInventory;

// Where flying rewards are as they land: a probe rides on every icon in flight and notes the
// icon's place when the icon leaves the screen after landing.
class LandingSpy {
public:
    explicit LandingSpy(engine::Node* scene) : scene_(scene) {}

    // Rides on the icons flying now.
    void watch() { watch(scene_); }

    // Icons may leave the screen in any order, so the places are sorted by x and then by y, which
    // lets the tests compare them by index.
    std::vector<engine::Vec2> sortedLandings() const {
        std::vector<engine::Vec2> sorted = landings_;
        std::sort(sorted.begin(), sorted.end(), [](const engine::Vec2& a, const engine::Vec2& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return sorted;
    }

private:
    // onExit reaches a child when its parent leaves the running scene, so a probe added to an icon
    // learns of the icon's removal without a hook in the icon's own class.
    class Probe : public engine::Node {
    public:
        std::vector<engine::Vec2>* landings = nullptr;
        void onExit() override {
            auto* carrier = dynamic_cast<game::NodeFlyingReward*>(getParent());
            // hasLanded() filters out icons torn away in mid-flight, as when the scene is
            // replaced. The position is read here, while the probe can still reach its parent.
            if (carrier && carrier->hasLanded() && landings) landings->push_back(carrier->getPosition());
            engine::Node::onExit();
        }
    };

    void watch(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            auto* carrier = dynamic_cast<game::NodeFlyingReward*>(child);
            // insert().second is true only for an icon not seen before, so calling watch() again
            // adds no second probe and no landing is noted twice.
            if (carrier && seen_.insert(carrier).second) {
                if (Probe* probe = engine::createRef<Probe>()) {
                    probe->landings = &landings_;
                    carrier->addChild(probe);
                }
            }
            watch(child);
        }
    }

    engine::Node* scene_;
    // The probes write here through a raw pointer, so the spy has to live until the icons it
    // watches have left the screen.
    std::vector<engine::Vec2> landings_;
    std::set<const engine::Node*> seen_;
};

void expectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

class RewardPopupsTest : public popuptest::PopupTest {
protected:
    // On a normal screen the popups aim 84 to the left of the widget: a widget at (600, 1200)
    // gives the landing point (516, 1200).
    static constexpr float kWidgetX = 600;
    static constexpr float kWidgetY = 1200;

    void SetUp() override {
        PopupTest::SetUp();
        lobby = game::SceneLobby::create();
        ASSERT_NE(lobby, nullptr);
        run(lobby);
        engine::Node* widget = engine::Node::create();
        widget->setPosition(kWidgetX, kWidgetY);
        lobby->addChild(widget);
        lobby->setCoinWidgetNode(widget);
    }

    int coins() const { return game::CoinCounter::count(); }
    int boosters() const { return ItemInventory::itemCount(GameItem::wildBubble); }
    // Steps to `seconds` after the popup opened.
    void stepTo(double seconds) {
        // Times are absolute, so stepTo(2.30) followed by stepTo(2.40) advances 0.1 seconds. They
        // must not go backwards, and `elapsed` has to be set to 0 when a test opens another popup.
        step(seconds - elapsed);
        elapsed = seconds;
    }
    game::LayerRewardReceived* openReceived() {
        game::LayerRewardReceived* popup = game::LayerRewardReceived::create();
        // EXPECT_NE with a return by hand, because a failing ASSERT_NE returns without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        lobby->addChild(popup);
        popup->addItem(GameItem::coins, 3000);
        popup->addItem(GameItem::wildBubble, 1);
        return popup;
    }

    game::SceneLobby* lobby = nullptr;
    double elapsed = 0;
};

// The popup shows rewards its opener has paid already: no count moves, from the opening to
// well after the icons landed.
TEST_F(RewardPopupsTest, TwoRewardsRevealAndFlyToTheCoinWidgetWithoutCreditingAnything) {
    LandingSpy spy(lobby);
    game::LayerRewardReceived* popup = openReceived();
    ASSERT_NE(popup, nullptr);
    popup->addItem(GameItem::undo, 5);  // a third reward has no slot
    EXPECT_EQ(popup->rewards().size(), 2u);

    // Each pair of times brackets one event: the reveal falls between 2.30 and 2.40, the fly-out
    // between 4.30 and 4.40.
    stepTo(2.30);
    EXPECT_FALSE(popup->hasRevealed());
    stepTo(2.40);
    EXPECT_TRUE(popup->hasRevealed());
    EXPECT_EQ(popup->slot(1)->getChildrenCount(), 1u);
    EXPECT_EQ(popup->slot(2)->getChildrenCount(), 1u);
    stepTo(4.30);
    EXPECT_FALSE(popup->hasFlownOut());
    stepTo(4.40);
    EXPECT_TRUE(popup->hasFlownOut());
    expectFoundEveryChild();
    // Called after the fly-out, when the icons are in the scene, and before the first landing,
    // which comes later than 5.30. An icon that had already gone could not be given a probe.
    spy.watch();
    stepTo(4.70);
    // Gone: it removed itself.
    EXPECT_EQ(std::count_if(lobby->getChildren().begin(), lobby->getChildren().end(),
                            [](engine::Node* n) { return dynamic_cast<game::LayerRewardReceived*>(n) != nullptr; }),
              0);

    stepTo(5.30);
    EXPECT_TRUE(spy.sortedLandings().empty());
    stepTo(7.00);
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(boosters(), 3);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 3);
    const std::vector<engine::Vec2> landings = spy.sortedLandings();
    ASSERT_EQ(landings.size(), 2u);
    for (const engine::Vec2& at : landings) expectNear(at, {kWidgetX - 84, kWidgetY});

    EXPECT_EQ(timesPlayed("kvx_pla_compile"), 1);
    EXPECT_EQ(timesPlayed("kvx_fla_fine"), 3);
    EXPECT_EQ(timesPlayed("kvx_ada_cache"), 1);
    EXPECT_EQ(timesPlayed("kvx_ass_crazy"), 2);
}

// However the popup ends, it pays nothing of what it shows: its opener did.
TEST_F(RewardPopupsTest, NothingIsCreditedWhenThePopupOrItsScreenGoesEarly) {
    enum class Ending { closedByHandler, sceneReplacedBeforeFlight, sceneReplacedInFlight, neverShown };
    struct Case {
        const char* name;
        Ending ending;
        double at;
    };
    // The times follow from the popup's schedule: 3.0 lies between the reveal and the fly-out at
    // about 4.4, and 5.0 between the fly-out and the first landing after 5.30, so the endings
    // interrupt different stages.
    const Case cases[] = {
        {"closed by its close handler", Ending::closedByHandler, 1.0},
        {"screen replaced before the fly-out", Ending::sceneReplacedBeforeFlight, 3.0},
        {"screen replaced while the rewards fly", Ending::sceneReplacedInFlight, 5.0},
        {"never added to a screen", Ending::neverShown, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four rounds share one fixture. Writing both stored counts again starts each at 5000
        // and 3, and the new lobby leaves no popup over from the round before.
        setStored(game::CoinCounter::kBalanceKey, 5000);
        setStored("booster_count0", 3);
        lobby = game::SceneLobby::create();
        run(lobby);
        elapsed = 0;
        if (c.ending == Ending::neverShown) {
            game::LayerRewardReceived* popup = game::LayerRewardReceived::create();
            ASSERT_NE(popup, nullptr);
            popup->addItem(GameItem::coins, 3000);
            popup->addItem(GameItem::wildBubble, 1);
            step(0.1);  // the autorelease pool lets it go
        } else {
            game::LayerRewardReceived* popup = openReceived();
            ASSERT_NE(popup, nullptr);
            stepTo(c.at);
            EXPECT_EQ(coins(), 5000);
            if (c.ending == Ending::closedByHandler) {
                // The handler is called directly and without a sender, so this way of closing
                // cannot depend on which button was pressed.
                popup->onButtonTouch(nullptr, engine::TouchEventType::Ended);
                step(0.4);
            } else {
                // Replacing the scene takes away the lobby together with the popup and the icons
                // flying in it.
                run(engine::Scene::create());
            }
        }
        EXPECT_EQ(coins(), 5000);
        EXPECT_EQ(boosters(), 3);
        // Three more seconds bring the in-flight round to 8.0, past the 7.00 by which the icons
        // had landed in the test above, so a late credit would show.
        step(3.0);
        EXPECT_EQ(coins(), 5000);
        EXPECT_EQ(boosters(), 3);
    }
}

TEST_F(RewardPopupsTest, ARewardWithoutAnIconFliesNothingAndCreditsNothing) {
    game::LayerRewardReceived* popup = game::LayerRewardReceived::create();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup);
    popup->addItem(GameItem::birdBall, 2);  // no icon exists for it
    stepTo(4.40);
    // The fly-out stage is reached although there is no icon to send; the popup does not wait for
    // one.
    EXPECT_TRUE(popup->hasFlownOut());
    EXPECT_EQ(std::count_if(lobby->getChildren().begin(), lobby->getChildren().end(),
                            [](engine::Node* n) { return dynamic_cast<game::NodeFlyingReward*>(n) != nullptr; }),
              0);
    stepTo(6.0);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::birdBall), 3);
}

TEST_F(RewardPopupsTest, TheChestRewardShowsItsFirstRewardAndFliesItToAFixedPoint) {
    struct Case {
        const char* name;
        GameItem item;
        bool tall;
        engine::Vec2 target;
    };
    // The dice aim at the same point on both kinds of screen. Stars and coins aim 160 higher on a
    // tall one: 1212.59 + 160 = 1372.59 and 1230 + 160 = 1390.
    const Case cases[] = {
        {"dream-board dice", GameItem::dreamBoardDice, false, {600, 170}},
        {"dream-board dice, tall", GameItem::dreamBoardDice, true, {600, 170}},
        {"dream gold stars", GameItem::dreamGoldStars, false, {552, 1212.59f}},
        {"dream gold stars, tall", GameItem::dreamGoldStars, true, {552, 1372.59f}},
        {"coins", GameItem::coins, false, {50, 1230}},
        {"coins, tall", GameItem::coins, true, {50, 1390}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::setTallScreen(c.tall ? 1 : 0);
        game::LayerChestReward* popup = game::LayerChestReward::create();
        ASSERT_NE(popup, nullptr);
        lobby->addChild(popup);
        popup->addItem(c.item, 5);
        popup->addItem(GameItem::undo, 7);  // kept, but only the first is shown
        EXPECT_EQ(popup->rewards().size(), 2u);
        // (-1, -1) marks a target that is not chosen yet. By 4.40 the popup has filled it in to
        // suit its first reward.
        EXPECT_EQ(popup->flyTarget(), engine::Vec2(-1, -1));
        elapsed = 0;
        stepTo(4.40);
        expectNear(popup->flyTarget(), c.target);
        EXPECT_EQ(popup->slot(2)->getChildrenCount(), 1u);
        stepTo(6.0);
        EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 3);
    }
    // Over the six rounds 10 dice and 10 coins were shown, and both counts still stand where they
    // started.
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 3);
    EXPECT_EQ(game::CoinCounter::count(), 5000);
}

TEST_F(RewardPopupsTest, TheChestRewardFliesTheDiceToTheBoardWithoutAddingThem) {
    LandingSpy spy(lobby);
    game::LayerChestReward* popup = game::LayerChestReward::create();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup);
    popup->addItem(GameItem::dreamBoardDice, 5);
    stepTo(4.40);
    spy.watch();
    stepTo(6.0);
    EXPECT_EQ(game::LayerDreamBoard::diceCount(), 3);
    const std::vector<engine::Vec2> landings = spy.sortedLandings();
    ASSERT_EQ(landings.size(), 1u);
    expectNear(landings[0], {600, 170});

    // A target the caller chose is kept.
    game::LayerChestReward* chosen = game::LayerChestReward::create();
    ASSERT_NE(chosen, nullptr);
    lobby->addChild(chosen);
    // Without this call the dice would go to (600, 170), as above; the popup picks a target only
    // where none was set.
    chosen->setFlyTarget({300, 320});
    chosen->addItem(GameItem::dreamBoardDice, 1);
    elapsed = 0;
    stepTo(4.40);
    expectNear(chosen->flyTarget(), {300, 320});
}

TEST_F(RewardPopupsTest, TheFlyInSendsEachRewardToItsTargetOrTheCoinWidget) {
    LandingSpy spy(lobby);
    game::LayerRewardFlyIn* popup = game::LayerRewardFlyIn::create();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup);
    // A target with -1000 in either coordinate counts as none: the coins and the undo fly to the
    // coin widget, the bubble to its own (200, 400).
    popup->addItem(GameItem::coins, 100, {-1000, 300});
    popup->addItem(GameItem::wildBubble, 1, {200, 400});
    popup->addItem(GameItem::undo, 2, {300, -1000});
    popup->addItem(GameItem::plusFiveBubbles, 9, {10, 10});  // a fourth is ignored
    EXPECT_EQ(popup->rewards().size(), 3u);
    stepTo(4.40);
    spy.watch();
    stepTo(6.0);
    expectFoundEveryChild();
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(boosters(), 3);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), 3);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::plusFiveBubbles), 3);
    const std::vector<engine::Vec2> landings = spy.sortedLandings();
    ASSERT_EQ(landings.size(), 3u);
    // Sorting puts x = 200 ahead of the two landings at x = 516, whichever icon came down first.
    expectNear(landings[0], {200, 400});
    expectNear(landings[1], {kWidgetX - 84, kWidgetY});
    expectNear(landings[2], {kWidgetX - 84, kWidgetY});
}

TEST_F(RewardPopupsTest, TheCoinWidgetPointFollowsTheScreenAndTallScreens) {
    game::LayerRewardReceived* popup = openReceived();
    ASSERT_NE(popup, nullptr);
    expectNear(popup->coinWidgetPoint(), {kWidgetX - 84, kWidgetY});
    // The popup is not rebuilt, so the point has to be worked out on each call. A tall screen adds
    // 160, which gives y = 1360.
    game::setTallScreen(1);
    expectNear(popup->coinWidgetPoint(), {kWidgetX - 84, kWidgetY + 160});

    // A screen that does not say where its coin widget is: where flying coins land.
    game::setTallScreen(0);
    run(engine::Scene::create());
    game::CoinCounter::endPos = engine::Vec2(123, 456);
    game::LayerRewardReceived* elsewhere = game::LayerRewardReceived::create();
    ASSERT_NE(elsewhere, nullptr);
    runningScene()->addChild(elsewhere);
    expectNear(elsewhere->coinWidgetPoint(), {123, 456});
}

TEST_F(RewardPopupsTest, MovesUpOnTallScreens) {
    game::setTallScreen(1);
    game::LayerRewardFlyIn* popup = game::LayerRewardFlyIn::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->root()->getPositionY(), 80);
}

}  // namespace
