/*
 * Drives the widgets around the shooter in a running scene: the shots ring, the color gauges and
 * the booster buttons. The tests set the level's static values first, create the widget, then call
 * it or send it touches and read back labels, visibility and values. Gauges and booster buttons
 * meet in one shared static, the armed ball's index, where -1 means that no ball is armed. Effects
 * that take time are seen after stepping the scene; values and labels are mostly read at once.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/play/BoosterButton.h"
#include "tests/game/board/BoardTestFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::LevelDataStore;
using game::NodeBoosterCharge;
using game::NodeBubbleBottomRing;

class ShooterWidgetsTest : public BoardTest {
protected:
    // The shot count goes into the level store before the ring is created, since the ring starts
    // from it. Attaching to the layout gives the ring its labels and also fills the static shooter
    // places.
    NodeBubbleBottomRing* ring(int shots) {
        LevelDataStore::bottomBubbleCounts = shots;
        engine::Node* layout = engine::LayoutReader::createNode(game::layoutName(NodeBubbleBottomRing::kTimelineEntry));
        EXPECT_NE(layout, nullptr);
        runningScene()->addChild(layout);
        NodeBubbleBottomRing* r = NodeBubbleBottomRing::create();
        r->attachToLayout(layout, runningScene());
        return r;
    }
    // One fill per gauge, in the order red, blue, green, yellow; a gauge with a fill of 0 is
    // disabled for the level. The fills must be stored before create().
    NodeBoosterCharge* gauges(std::array<float, 4> fills) {
        LevelDataStore::boosterFills = fills;
        NodeBoosterCharge* g = NodeBoosterCharge::create();
        runningScene()->addChild(g);
        return g;
    }
};

// The warning label takes over at five shots or fewer. The count runs 7, 5, 6, then 6 - 100, which
// is held at 0, so the switch is crossed in both directions.
TEST_F(ShooterWidgetsTest, ShotsCountSwitchesToTheWarningAtFive) {
    NodeBubbleBottomRing* r = ring(7);
    ASSERT_NE(r->plainLabel(), nullptr);
    ASSERT_NE(r->warningLabel(), nullptr);
    EXPECT_EQ(r->bubblesLeft(), 7);
    EXPECT_EQ(r->plainLabel()->getString(), "7");
    EXPECT_TRUE(r->plainLabel()->isVisible());
    EXPECT_FALSE(r->warningLabel()->isVisible());

    r->addBubblesLeft(-2, false);
    EXPECT_EQ(r->warningLabel()->getString(), "5");
    EXPECT_FALSE(r->plainLabel()->isVisible());
    EXPECT_TRUE(r->warningLabel()->isVisible());
    // Five seconds is long enough to tell an endless pulse from one that plays once and stops.
    step(5);  // the warning pulses for ever
    EXPECT_GT(r->warningLabel()->getNumberOfRunningActions(), 0u);

    // Six shots is above the limit again, so the pulse must be stopped as well as the label
    // hidden.
    r->addBubblesLeft(1, false);
    EXPECT_TRUE(r->plainLabel()->isVisible());
    EXPECT_FALSE(r->warningLabel()->isVisible());
    EXPECT_EQ(r->warningLabel()->getNumberOfRunningActions(), 0u);

    r->addBubblesLeft(-100, false);  // never below zero
    EXPECT_EQ(r->bubblesLeft(), 0);
    EXPECT_EQ(r->warningLabel()->getString(), "0");
    EXPECT_TRUE(r->warningLabel()->isVisible());

    r->setCountShown(false);
    EXPECT_FALSE(r->plainLabel()->isVisible());
    EXPECT_FALSE(r->warningLabel()->isVisible());
    // Showing the count again picks the label afresh from the count, which is still 0, so the
    // warning returns and not the plain label.
    r->setCountShown(true);
    EXPECT_TRUE(r->warningLabel()->isVisible());
    r->addBubblesLeft(0, true);  // quiet: the plain count, no pulse
    EXPECT_TRUE(r->plainLabel()->isVisible());
    EXPECT_FALSE(r->warningLabel()->isVisible());
}

TEST_F(ShooterWidgetsTest, RingSetsTheShooterPlaces) {
    ring(10);
    // The places are static and are read by index below, so the size is asserted first. Comparing
    // two places with each other keeps the check free of where the layout itself stands.
    ASSERT_EQ(game::LayerBoardPlay::bottomBubblePoses.size(), 3u);
    EXPECT_EQ(game::LayerBoardPlay::bottomBubblePoses[2] - game::LayerBoardPlay::bottomBubblePoses[0],
              engine::Vec2(112, -40));
}

// A color without a gauge gives -1, which callers must test before using it as an index. The blue
// and yellow gauges share ball slot 2, so a slot alone does not tell which gauge armed it.
TEST_F(ShooterWidgetsTest, GaugeOfEachColor) {
    const std::pair<BubbleColors, int> cases[] = {
        {BubbleColors::Red, 0},     {BubbleColors::Blue, 1},  {BubbleColors::Green, 2}, {BubbleColors::Yellow, 3},
        {BubbleColors::Purple, -1}, {BubbleColors::Pink, -1}, {BubbleColors::None, -1}, {BubbleColors::Special, -1}};
    for (const auto& [color, gauge] : cases) EXPECT_EQ(NodeBoosterCharge::gaugeForColor(color), gauge);
    EXPECT_EQ(NodeBoosterCharge::ballSlotForGauge(0), 4);
    EXPECT_EQ(NodeBoosterCharge::ballSlotForGauge(1), 2);
    EXPECT_EQ(NodeBoosterCharge::ballSlotForGauge(2), 6);
    EXPECT_EQ(NodeBoosterCharge::ballSlotForGauge(3), 2);
}

// The gauges stand in two columns, green over red and blue over yellow. An upper gauge drops from
// 290 to 170 when the one below it is hidden: blue does so here, while green keeps its place above
// red although it is hidden itself.
TEST_F(ShooterWidgetsTest, GaugesShowOnlyForTheLevelsFills) {
    NodeBoosterCharge* g = gauges({1, 1, 0, 0});
    ASSERT_NE(g->gaugeNode(0), nullptr);
    EXPECT_TRUE(g->gaugeNode(0)->isVisible());
    EXPECT_TRUE(g->gaugeNode(1)->isVisible());
    EXPECT_FALSE(g->gaugeNode(2)->isVisible());
    EXPECT_FALSE(g->gaugeNode(3)->isVisible());
    EXPECT_EQ(g->gaugeNode(0)->getPositionY(), 170);
    EXPECT_EQ(g->gaugeNode(2)->getPositionY(), 290);  // above a shown red gauge
    EXPECT_EQ(g->gaugeNode(1)->getPositionY(), 170);  // down in place of the hidden yellow one
    EXPECT_FALSE(g->chargeGaugeByColor(BubbleColors::Green, {360, 600}, 30)) << "disabled gauge";
    EXPECT_FALSE(g->chargeGaugeByColor(BubbleColors::Purple, {360, 600}, 30)) << "color without a gauge";
}

// A gauge is full at 100, but the charge that crosses the mark is kept whole: 95 + 30 gives 125.
// From then on both charging and filling are refused. The value changes at once, while the full
// effect is looked for only after the scene has been stepped.
TEST_F(ShooterWidgetsTest, ChargeCrossingFullShowsTheEffectAndRefusesMore) {
    NodeBoosterCharge* g = gauges({1, 0, 0, 0});
    ASSERT_TRUE(g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 95));
    step(2);
    engine::Node* full = g->gaugeNode(0)->getChildByName(game::layoutName(NodeBoosterCharge::kFullEffectEntry));
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(full->isVisible());
    ASSERT_TRUE(g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 30));
    EXPECT_FLOAT_EQ(g->value(0), 125);
    EXPECT_FALSE(g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 5));
    EXPECT_FALSE(g->fillGaugeByColor(BubbleColors::Red, {360, 600}));
    step(2);
    EXPECT_TRUE(full->isVisible());
}

// The armed ball's index is static, so the test sets it to a ball to see the press ignored, then
// back to -1 so that the next press can count.
TEST_F(ShooterWidgetsTest, FullGaugeArmsItsBallOnce) {
    installLevel(5, fixture("keyword_basic.txt"));
    game::LayerBoardPlay* layer = openLevel(5);
    ASSERT_NE(layer, nullptr);
    NodeBoosterCharge* g = gauges({1, 0, 0, 0});
    ASSERT_TRUE(g->fillGaugeByColor(BubbleColors::Red, {360, 600}));
    engine::Widget* press = g->button(0);
    ASSERT_NE(press, nullptr);

    game::LayerBoosterBall::boosterIndex = game::LayerBoosterBall::kBlue;  // a ball is armed: ignored
    g->onButtonTouch(press, engine::TouchEventType::Ended);
    EXPECT_FLOAT_EQ(g->value(0), 100);
    game::LayerBoosterBall::boosterIndex = -1;

    g->onButtonTouch(press, engine::TouchEventType::Began);
    EXPECT_FLOAT_EQ(press->getScale(), 0.9f);
    g->onButtonTouch(press, engine::TouchEventType::Ended);
    EXPECT_FLOAT_EQ(press->getScale(), 1.0f);
    // The press takes the gauge from 100 to 99 at once, which marks it as spent while the ball
    // travels. The value reaches 0 and the ball is armed only later, within the half second
    // stepped below.
    EXPECT_FLOAT_EQ(g->value(0), 99);
    g->onButtonTouch(press, engine::TouchEventType::Ended);  // still travelling: refused
    step(0.5);
    EXPECT_EQ(game::LayerBoosterBall::boosterIndex, game::LayerBoosterBall::kFire);
    EXPECT_FLOAT_EQ(g->value(0), 0);
}

// Gauges with different charges, and the blue one with none, must all end at 0. The last charge
// shows that emptying leaves a gauge usable: it takes 5 and does not stay disabled.
TEST_F(ShooterWidgetsTest, EmptyingResetsEveryGauge) {
    NodeBoosterCharge* g = gauges({1, 1, 1, 1});
    g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 40);
    g->chargeGaugeByColor(BubbleColors::Yellow, {360, 600}, 20);
    g->chargeThirdGauge();
    EXPECT_FLOAT_EQ(g->value(2), 15);
    g->emptyAllGauges();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(g->value(i), 0) << i;
    g->chargeFirstGaugeFrom({360, 600});
    EXPECT_FLOAT_EQ(g->value(0), 5);
}

// A booster button's layout as the play HUD builds it.
engine::Node* boosterButtonLayout() {
    // Both text nodes are named "Text", so each needs its own box to be told apart. The boxes are
    // also what is shown or hidden: the test reads visibility from the labels' parents.
    const std::string json = R"({"version": 1, "root": {"name": "booster", "children": [
        {"name": "content", "children": [{"type": "button", "name": "btn_use", "size": [100, 100]}]},
        {"type": "image_view", "name": "picture"},
        {"name": "coins_box", "children": [{"type": "text", "name": "Text", "text": ""}]},
        {"name": "count_box", "children": [{"type": "text", "name": "Text", "text": ""}]}]}})";
    return engine::LayoutReader::createNodeFromData(json, "booster_button");
}

TEST_F(ShooterWidgetsTest, BoosterButtonWithoutStockOrCoinsOpensTheStore) {
    installLevel(200, fixture("keyword_basic.txt"));
    game::LayerBoardPlay* layer = openLevel(200);
    ASSERT_NE(layer, nullptr);
    engine::Node* layout = boosterButtonLayout();
    ASSERT_NE(layout, nullptr);
    runningScene()->addChild(layout);
    game::BoosterButton* button = game::BoosterButton::create();
    button->attachToLayout(layout, runningScene(), game::GameItem::fireBall);
    ASSERT_NE(button->button(), nullptr);
    ASSERT_TRUE(game::ItemInventory::isUnlocked(game::GameItem::fireBall));

    // Adding the negative of the current count brings stock and coins to exactly 0, whatever
    // earlier tests or the starting gifts left there.
    game::ItemInventory::addCount(game::GameItem::fireBall, -game::ItemInventory::itemCount(game::GameItem::fireBall));
    game::CoinCounter::addCount(-game::CoinCounter::count());
    EXPECT_TRUE(button->priceLabel()->getParent()->isVisible());
    EXPECT_FALSE(button->countLabel()->getParent()->isVisible());
    // The log has to exist before the touch, or the notice would be posted with nobody counting
    // it.
    economytest::NotificationLog log({game::notify::kOpenCoinStore});
    button->onButtonTouch(button->button(), engine::TouchEventType::Ended);
    EXPECT_EQ(log.count(game::notify::kOpenCoinStore), 1);
    EXPECT_EQ(game::LayerBoosterBall::boosterIndex, -1);

    // With stock the button arms the ball even though there are still no coins. The stock stays at
    // 2 after the touch, because arming does not pay for the ball.
    game::ItemInventory::addCount(game::GameItem::fireBall, 2);
    EXPECT_EQ(button->countLabel()->getString(), "2");  // redrawn on the inventory's notice
    button->onButtonTouch(button->button(), engine::TouchEventType::Ended);
    EXPECT_EQ(game::LayerBoosterBall::boosterIndex, game::LayerBoosterBall::kFire);
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::fireBall), 2) << "paid only when shot";
}

// Items without a ball give -1, the same value that means no armed ball. Slots 2 and 6, which the
// gauges use, belong to none of the items listed here.
TEST_F(ShooterWidgetsTest, BoosterItemsArmTheirBalls) {
    using game::GameItem;
    const std::pair<GameItem, int> cases[] = {{GameItem::undo, 0},     {GameItem::wildBubble, 1}, {GameItem::birdBall, 3},
                                              {GameItem::fireBall, 4}, {GameItem::magicBall, 5},  {GameItem::greenBall, -1},
                                              {GameItem::coins, -1}};
    for (const auto& [item, slot] : cases) EXPECT_EQ(game::BoosterButton::ballSlotForItem(item), slot);
}

}  // namespace
}  // namespace boardtest
