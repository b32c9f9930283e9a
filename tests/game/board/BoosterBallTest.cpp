// Booster balls in play: paying for a bought ball (stock, then coins, else nothing, and only
// once), the button that refuses a ball the player cannot pay for, earned balls that cost nothing, the egg, the gauge past full, and the extra shots
// flying into the shots ring one at a time; a free ball that stays armed and takes a shot each
// time it is shot.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/board/BoosterChain.h"
#include "game/board/BoosterEffectLayers.h"
#include "game/board/InLevelBoosters.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/Bubble.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/play/BoosterButton.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardScreen.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::CoinCounter;
using game::GameItem;
using game::ItemInventory;
using game::LayerBoosterBall;

// Sets stock and coins to exact amounts and counts sounds for the tests below. Which ball is armed
// and whether it is still to be paid are asked of LayerBoosterBall's static methods, so a tap, a
// shot and a direct payment all meet in that shared state.
class BoosterBallTest : public ShotCycleTest {
protected:
    void TearDown() override {
        game::LayerBoardPlay::rands.clear();  // no numbers of ours for the next test
        ShotCycleTest::TearDown();
    }
    // Reaches the exact count by adding the difference, which is negative when the stock has to
    // fall: going from 3 to 1 adds -2.
    static void setStock(GameItem item, int n) { ItemInventory::addCount(item, n - ItemInventory::itemCount(item)); }
    static void setCoins(int n) { CoinCounter::addCount(n - CoinCounter::count()); }
    // Counts the play requests recorded so far, matched by the full file name. Callers that expect
    // a new sound take the count before and after and compare the two.
    static int soundsPlayed(const std::string& name) {
        const auto& seen = engine::AudioEngine::instance().recorded();
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const engine::AudioRequest& r) {
            return r.kind == engine::AudioRequest::Kind::Play && r.file == "take/" + name + ".ogg";
        }));
    }
};

// Arms a ball for each row and pays for it directly, without a shot, so that the choice between
// stock, coins and nothing is tested apart from the turn.
TEST_F(BoosterBallTest, BoughtBallIsPaidFromStockThenCoinsElseNothing) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    LayerBoosterBall* ball = layer_->boosterBall;
    ASSERT_NE(ball, nullptr);
    struct Case {
        int slot;
        int stock;
        int coinsAbovePrice;  // coins = price + this
        int paid;             // 1 stock, 2 coins, 0 nothing
    };
    // Stock is used first even when the coins would do: fire has both and pays from stock. Without
    // stock, exactly the price is enough (magic ends with 0 coins), and one coin less pays nothing
    // (blue).
    const Case cases[] = {
        {LayerBoosterBall::kFire, 2, 0, 1},     {LayerBoosterBall::kWater, 1, 0, 1},  // water takes a rainbow
        {LayerBoosterBall::kMagic, 0, 0, 2},    {LayerBoosterBall::kBird, 0, 500, 2},
        {LayerBoosterBall::kBlue, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const GameItem item = LayerBoosterBall::boosterTypes[static_cast<size_t>(c.slot)];
        const int price = ItemInventory::coinPrice(item);
        // A price of 0 would start the blue row at -1 coins and leave the coin rows with nothing
        // to show.
        ASSERT_GT(price, 0);
        setStock(item, c.stock);
        setCoins(price + c.coinsAbovePrice);
        ball->useBooster(c.slot);
        // Marks the ball as bought, since this test arms it without a booster button. A ball that
        // was earned is consumed for 0 even with stock at hand.
        LayerBoosterBall::markArmedAsBought();
        EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), c.paid);
        // A payment may touch one purse and not the other. Fire goes from 2 to 1 in stock with its
        // coins unchanged; bird stays at 0 in stock and keeps 500 coins.
        EXPECT_EQ(ItemInventory::itemCount(item), c.paid == 1 ? c.stock - 1 : c.stock);
        EXPECT_EQ(CoinCounter::count(), c.paid == 2 ? c.coinsAbovePrice : price + c.coinsAbovePrice);
        // A second payment for the same shot takes nothing.
        EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 0);
        EXPECT_EQ(ItemInventory::itemCount(item), c.paid == 1 ? c.stock - 1 : c.stock);
    }
    // Slot -1 disarms and hides the ball, after which a payment finds nothing to take.
    ball->useBooster(-1);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 0);
}

// Follows a bought ball through a whole turn: the tap arms it, the shot takes one from stock, and
// the colored shot after it uses up one of the level's shots instead.
TEST_F(BoosterBallTest, BoughtBallIsPaidOnceWhenShotAndThenGone) {
    ASSERT_TRUE(openBoard({"RRY.....", "Y......"}));
    const GameItem fire = GameItem::fireBall;
    setStock(fire, 2);
    const int coins = CoinCounter::count();
    game::BoosterButton* button = game::BoosterButton::create();
    ASSERT_NE(button, nullptr);
    button->attachToLayout(nullptr, runningScene(), fire);
    button->onButtonTouch(nullptr, engine::TouchEventType::Ended);
    ASSERT_TRUE(LayerBoosterBall::isFireBall());
    EXPECT_EQ(ItemInventory::itemCount(fire), 2) << "paid when shot, not when armed";
    const int shots = layer_->shotsRing->bubblesLeft();
    ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
    ASSERT_TRUE(waitForTurn());
    // The turn can come back before the ball is disarmed, so the checks wait until it has gone.
    step(1.5);
    EXPECT_EQ(ItemInventory::itemCount(fire), 1);
    EXPECT_EQ(CoinCounter::count(), coins);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    EXPECT_FALSE(layer_->boosterBall->isVisible());
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots) << "a bought ball costs no shot";
    // The next shot is a colored one again, and nothing more is paid.
    ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
    ASSERT_TRUE(waitForTurn());
    step(1.5);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots - 1);
    EXPECT_EQ(ItemInventory::itemCount(fire), 1);
}

TEST_F(BoosterBallTest, CancelGoesWhenTheBallIsShotAndTheBoosterBarComesBack) {
    // Once the ball is shot there is nothing left to cancel: a tap on Cancel then would give
    // nothing back.
    ASSERT_TRUE(openBoard({"RRY.....", "Y......"}));
    game::LayerPlayHud* hud = game::PlayBoardScreen::hudOf(*layer_);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->cancelButton(), nullptr);
    ASSERT_NE(hud->boosterBar(), nullptr);
    game::BoosterButton* bird = hud->boosterButton(3);
    ASSERT_NE(bird, nullptr);
    // The HUD button is fetched by position, so its item is checked before the tap. A changed
    // order then fails here instead of arming another ball.
    ASSERT_EQ(bird->item(), GameItem::birdBall);
    setStock(GameItem::birdBall, 2);
    bird->onButtonTouch(nullptr, engine::TouchEventType::Ended);
    ASSERT_TRUE(LayerBoosterBall::isBirdBall());
    // Cancel and the booster bar take turns: while a ball is armed, the first is shown and the
    // second is hidden.
    EXPECT_TRUE(hud->cancelButton()->isVisible());
    EXPECT_FALSE(hud->boosterBar()->isVisible());

    ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
    // Checked straight after the release, before any wait for the turn, because Cancel must be
    // gone while the ball is still in flight.
    EXPECT_FALSE(hud->cancelButton()->isVisible()) << "as the ball leaves";
    ASSERT_TRUE(waitForTurn());
    step(1.5);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    // Asked a second time because the end of the turn brings the booster bar back, and Cancel must
    // not come back with it.
    EXPECT_FALSE(hud->cancelButton()->isVisible()) << "after the turn";
    EXPECT_TRUE(hud->boosterBar()->isVisible());
}

TEST_F(BoosterBallTest, ShotBallCannotBeShotAgainBeforeItLeavesTheShooter) {
    // The blue ball's line is removed and the turn handed back before the ball is disarmed;
    // a second release in between must not fire a second, unpaid ball.
    ASSERT_TRUE(openBoard({"RRY.....", "Y......"}));
    const GameItem blue = GameItem::undo;
    setStock(blue, 2);
    game::BoosterButton* button = game::BoosterButton::create();
    ASSERT_NE(button, nullptr);
    button->attachToLayout(nullptr, runningScene(), blue);
    button->onButtonTouch(nullptr, engine::TouchEventType::Ended);
    ASSERT_TRUE(LayerBoosterBall::isBlueBall());
    const int shots = layer_->shotsRing->bubblesLeft();
    // Taken after the tap and just before the shot, so the difference of one below belongs to the
    // shot alone.
    const int shotEffects = soundsPlayed(LayerBoosterBall::kShotSound);
    ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
    EXPECT_EQ(soundsPlayed(LayerBoosterBall::kShotSound), shotEffects + 1) << "the ball's own shot effect plays";
    ASSERT_TRUE(waitForTurn());
    // This is the moment the test is about: the turn is back but the ball is still armed. Without
    // this assertion, the refusal on the next line could have some other cause.
    ASSERT_TRUE(LayerBoosterBall::isBlueBall()) << "the turn came back while the ball was still leaving";
    EXPECT_FALSE(shootAt({6, 4}, BubbleColors::Red));
    step(1.5);
    EXPECT_EQ(ItemInventory::itemCount(blue), 1);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
    ASSERT_TRUE(waitForTurn());
    // The blue ball took no shot and the colored one took one, so the ring is down by one after
    // two releases. Stock is likewise down by one, from 2 to 1, for the blue ball alone.
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots - 1) << "the next shot is a colored one";
    EXPECT_EQ(ItemInventory::itemCount(blue), 1);
}

TEST_F(BoosterBallTest, BallArmedDuringAShotLeavesAShooterBubbleOnceItIsGone) {
    // A ball the board arms during a colored shot keeps that shot's empty stand-in in front
    // (no refill while armed); shot on a quick turn, it is disarmed after the turn has ended.
    ASSERT_TRUE(openBoard({"RRY.....", "Y......"}));
    ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Green));
    // A short step keeps the green bubble in flight, so the ball is armed in the middle of the
    // shot and not between two turns.
    step(0.05);
    layer_->useBooster(LayerBoosterBall::kFire);
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(LayerBoosterBall::isFireBall());
    // Leaving through the bottom gives the quick turn this case needs, one that ends before the
    // ball is disarmed.
    ASSERT_TRUE(shootOutOfTheBottom());
    ASSERT_TRUE(waitForTurn());
    step(1.5);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    // Calling front() on an empty queue is undefined, so an empty queue is turned into null here
    // and reported by the assertion below.
    const game::Bubble* front = layer_->shooterBubbles.empty() ? nullptr : layer_->shooterBubbles.front().get();
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(front->isEmpty()) << "the shooter is left without a bubble to shoot";
    // A colored bubble in front is not enough; the board must also accept a shot again.
    EXPECT_TRUE(shootAt({6, 4}, BubbleColors::Red));
}

TEST_F(BoosterBallTest, FreeBallStaysArmedAndTakesAShotEachTimeUntilTheShotsRunOut) {
    // Timed unlimited boosters; the fixture's clock stands still, so they stay so.
    ItemInventory::addUnlimitedSeconds(GameItem::undo, 3600);
    ItemInventory::addUnlimitedSeconds(GameItem::wildBubble, 3600);
    // Each item gets its own board with two shots, so the first shot can leave the ball armed and
    // the second can run the level out.
    for (const GameItem item : {GameItem::undo, GameItem::wildBubble}) {
        SCOPED_TRACE(static_cast<int>(item));
        ASSERT_TRUE(openBoard({"RRY.....", "Y......"}, kKeywordLevel, 2));
        // One in stock and ten coins more than the price are there to be taken. If they are
        // untouched at the end, it is because the ball is free and not because the player had
        // nothing.
        setStock(item, 1);
        setCoins(ItemInventory::coinPrice(item) + 10);
        game::BoosterButton* button = game::BoosterButton::create();
        ASSERT_NE(button, nullptr);
        button->attachToLayout(nullptr, runningScene(), item);
        button->onButtonTouch(nullptr, engine::TouchEventType::Ended);
        // Kept so that later checks can tell that the same ball is still armed. A value below 0
        // would mean that the tap armed nothing.
        const int slot = LayerBoosterBall::boosterIndex;
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(LayerBoosterBall::isArmedBallFree());
        game::NodeBubbleBottomRing* ring = layer_->shotsRing;
        // The ring has two labels for its count, plain and warning. This reads whichever is
        // visible and gives an empty string when neither is, which matches none of the counts
        // expected below.
        auto shownCount = [ring]() -> std::string {
            for (engine::Text* label : {ring->plainLabel(), ring->warningLabel()})
                if (label && label->isVisible()) return label->getString();
            return "";
        };
        EXPECT_EQ(shownCount(), "2") << "the count stays in sight while a free ball is armed";

        // Into an empty gap, then out of the bottom: neither takes anything, both end the turn.
        ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
        ASSERT_TRUE(waitForTurn());
        step(1.5);
        EXPECT_EQ(LayerBoosterBall::boosterIndex, slot) << "a free ball stays armed";
        EXPECT_TRUE(layer_->boosterBall->isVisible());
        EXPECT_EQ(ring->bubblesLeft(), 1);
        EXPECT_EQ(shownCount(), "1");
        EXPECT_FALSE(layer_->inputBlocked);
        EXPECT_FALSE(layer_->outOfShots);

        ASSERT_TRUE(shootOutOfTheBottom());
        ASSERT_TRUE(waitForTurn());
        // Two shots less one for the gap and one for the bottom leave 0. A free ball saves the
        // payment, not the shot, so the level runs out as it would with colored bubbles.
        EXPECT_EQ(ring->bubblesLeft(), 0);
        EXPECT_EQ(shownCount(), "0");
        EXPECT_TRUE(layer_->outOfShots);
        EXPECT_NE(runningScene()->getChildByName(game::layoutName(game::TurnEnd::kOfferNameEntry)), nullptr);
        EXPECT_FALSE(shootAt({6, 4}, BubbleColors::Red)) << "no shot is left for the free ball";
        EXPECT_EQ(ItemInventory::itemCount(item), 1) << "a free ball is not paid for";
        EXPECT_EQ(CoinCounter::count(), ItemInventory::coinPrice(item) + 10);

        // Shots bought at the offer go to the free ball; the queue stays behind it unseen.
        game::BoosterChain::addShooterBubbles(*layer_, 2);
        step(3.0);
        EXPECT_EQ(ring->bubblesLeft(), 2);
        EXPECT_EQ(shownCount(), "2");
        // The queue bubbles exist but are scaled to 0, so the free ball is what the player sees in
        // the shooter.
        for (const auto& b : layer_->shooterBubbles) EXPECT_EQ(b->getScale(), 0.0f);
        ASSERT_TRUE(shootAt({6, 4}, BubbleColors::Red));
        ASSERT_TRUE(waitForTurn());
        // Two shots were added to an empty ring and one has just been used, which leaves 1 with
        // the same ball still armed.
        EXPECT_EQ(ring->bubblesLeft(), 1);
        EXPECT_EQ(LayerBoosterBall::boosterIndex, slot);
        layer_->removeFromParent();
        // The offer hangs on the running scene and not on the layer, so removing the layer leaves
        // it behind. The next item would then find the old offer and pass its check without a new
        // one.
        if (engine::Node* offer = runningScene()->getChildByName(game::layoutName(game::TurnEnd::kOfferNameEntry)))
            offer->removeFromParent();
    }
}

// Both taps come before any shot. The second must neither switch the ball off nor add another
// payment: stock goes from 3 to 2, and the second consume returns 0.
TEST_F(BoosterBallTest, DoubleTapOnABoosterButtonIsPaidOnce) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    game::BoosterButton* button = game::BoosterButton::create();
    ASSERT_NE(button, nullptr);
    button->attachToLayout(nullptr, runningScene(), GameItem(12));  // fire ball
    setStock(GameItem(12), 3);
    button->onButtonTouch(nullptr, engine::TouchEventType::Ended);
    button->onButtonTouch(nullptr, engine::TouchEventType::Ended);
    EXPECT_TRUE(LayerBoosterBall::isFireBall());
    EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 1);
    EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 0);
    EXPECT_EQ(ItemInventory::itemCount(GameItem(12)), 2);
}

TEST_F(BoosterBallTest, ButtonWithoutStockOrCoinsArmsNothingAndOpensTheStore) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    game::BoosterButton* button = game::BoosterButton::create();
    ASSERT_NE(button, nullptr);
    const GameItem fire = GameItem::fireBall;
    button->attachToLayout(nullptr, runningScene(), fire);
    setStock(fire, 0);
    // With no stock and one coin less than the price, neither way of paying is open.
    setCoins(ItemInventory::coinPrice(fire) - 1);
    // The audio record lives for the whole process: count this test's sounds only.
    const int soundsBefore = soundsPlayed(game::BoosterButton::kNoStockSound);
    int storeOpened = 0;
    // The address of this local is the observer's key, so its value does not matter, but adding
    // and removing must use the same variable.
    const int observer = 0;
    engine::NotificationCenter::instance().addObserver(&observer, game::notify::kOpenCoinStore,
                                                       [&storeOpened] { ++storeOpened; });
    button->onButtonTouch(nullptr, engine::TouchEventType::Ended);
    // The callback holds a reference to storeOpened, a local of this test, so it has to be removed
    // before the test returns. Doing it ahead of the checks also keeps later notifications out of
    // the count.
    engine::NotificationCenter::instance().removeAllObservers(&observer);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    EXPECT_EQ(storeOpened, 1);
    EXPECT_EQ(soundsPlayed(game::BoosterButton::kNoStockSound) - soundsBefore, 1);
    EXPECT_EQ(CoinCounter::count(), ItemInventory::coinPrice(fire) - 1);
    EXPECT_EQ(ItemInventory::itemCount(fire), 0);
}

TEST_F(BoosterBallTest, EarnedBallsCostNothing) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    const int coins = CoinCounter::count();
    // Both balls below could be paid from stock, GameItem(0) for water and GameItem(12) for fire,
    // so a payment taken by mistake would show.
    setStock(GameItem(0), 2);
    setStock(GameItem(12), 2);

    // A full red gauge arms the fire ball.
    game::LevelDataStore::boosterFills = {1, 0, 0, 0};
    game::NodeBoosterCharge* gauges = game::NodeBoosterCharge::create();
    runningScene()->addChild(gauges);
    ASSERT_TRUE(gauges->fillGaugeByColor(BubbleColors::Red, {360, 600}));
    ASSERT_NE(gauges->button(0), nullptr);
    gauges->onButtonTouch(gauges->button(0), engine::TouchEventType::Ended);
    // The ball is looked for half a second after the tap, which gives the gauge time to arm it.
    step(0.5);
    ASSERT_TRUE(LayerBoosterBall::isFireBall());
    EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 0);

    // So does a water ball from a gauge, which would otherwise take a rainbow.
    game::InLevelBoosters::armEarnedBall(*layer_, LayerBoosterBall::kWater);
    EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 0);
    EXPECT_EQ(ItemInventory::itemCount(GameItem(0)), 2);
    EXPECT_EQ(ItemInventory::itemCount(GameItem(12)), 2);
    EXPECT_EQ(CoinCounter::count(), coins);
}

// Arms one ball straight over another, with no disarming in between, to check that nothing of the
// first stays behind.
TEST_F(BoosterBallTest, ArmingSwapsTheSkeletonAndDisarmingRemovesIt) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    LayerBoosterBall* ball = layer_->boosterBall;
    ball->useBooster(LayerBoosterBall::kMagic);
    EXPECT_TRUE(ball->isVisible());
    EXPECT_TRUE(LayerBoosterBall::isMagicBall());
    engine::SkeletonNode* magic = ball->skeleton();
    ball->useBooster(LayerBoosterBall::kBird);
    EXPECT_TRUE(LayerBoosterBall::isBirdBall());
    // The first ball may have no skeleton, and then there is nothing to compare. When it has one,
    // the second ball must not go on using it.
    if (magic) {
        EXPECT_NE(ball->skeleton(), magic);
    }
    // Swapping the skeleton is not enough: the node of the earlier slot has to be hidden too,
    // which leaves the bird's as the one on show.
    for (int k = 0; k < LayerBoosterBall::kSlotCount; ++k) {
        ASSERT_NE(ball->slotNode(k), nullptr) << k;
        EXPECT_EQ(ball->slotNode(k)->isVisible(), k == LayerBoosterBall::kBird) << k;
    }
    ball->useBooster(-1);
    EXPECT_EQ(ball->skeleton(), nullptr);
    EXPECT_FALSE(LayerBoosterBall::isAnyBoosterArmed());
    EXPECT_FALSE(LayerBoosterBall::isBirdBall());
}

TEST_F(BoosterBallTest, EggWhileABallIsArmedGivesACoinAndArmsNothing) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    layer_->useBooster(LayerBoosterBall::kBlue);
    // Every pool value would give a booster with no ball armed (r % 100 <= 24).
    game::LayerBoardPlay::rands.assign(10, 0);
    game::InLevelBoosters::openEgg(*layer_, {360, 600});
    step(1.0);
    EXPECT_TRUE(LayerBoosterBall::isBlueBall());

    // With the ball cancelled and the pool filled with zeros again, the second egg differs from
    // the first in one point: no ball is armed when it opens.
    layer_->cancelBooster();
    game::LayerBoardPlay::rands.assign(10, 0);
    game::InLevelBoosters::openEgg(*layer_, {360, 600});
    // The ball is claimed at once, so a second egg of the same pass gives a coin.
    EXPECT_TRUE(LayerBoosterBall::isAnyBoosterArmed());
    // Read before time moves on and compared a second later, so the slot claimed at opening must
    // be the one that stays armed.
    const int claimed = LayerBoosterBall::boosterIndex;
    step(1.0);
    EXPECT_EQ(LayerBoosterBall::boosterIndex, claimed);
    EXPECT_EQ(LayerBoosterBall::consumeArmedBooster(), 0) << "an egg's ball is earned";
}

TEST_F(BoosterBallTest, GaugeChargedPastFullShowsItsFullEffectOnce) {
    ASSERT_TRUE(openBoard({"RRYYGGBB"}));
    game::LevelDataStore::boosterFills = {1, 0, 0, 0};
    game::NodeBoosterCharge* g = game::NodeBoosterCharge::create();
    runningScene()->addChild(g);
    ASSERT_TRUE(g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 95));
    step(2);
    // Counted once the first charge has settled, so that what follows is the sound of passing full
    // and nothing earlier.
    const int before = soundsPlayed(game::NodeBoosterCharge::kFullSound);
    ASSERT_TRUE(g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 30));
    // 95 + 30 = 125: the value runs on past full and is not cut off there.
    EXPECT_FLOAT_EQ(g->value(0), 125);
    // A gauge that is already full refuses a charge with false, so three more charges must not
    // start the effect again.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(g->chargeGaugeByColor(BubbleColors::Red, {360, 600}, 30));
    step(3);
    EXPECT_EQ(soundsPlayed(game::NodeBoosterCharge::kFullSound), before + 1);
    engine::Node* full = g->gaugeNode(0)->getChildByName(game::layoutName(game::NodeBoosterCharge::kFullEffectEntry));
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isVisible());
}

TEST_F(BoosterBallTest, AddedShotsLandOneByOneAndLeaveTheWarning) {
    // Six shots are one more than the highest count that shows the warning, so the plain label is
    // visible at the start.
    ASSERT_TRUE(openBoard({"RRYYGGBB"}, kKeywordLevel, 6));
    game::NodeBubbleBottomRing* ring = layer_->shotsRing;
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->plainLabel(), nullptr);
    ASSERT_NE(ring->warningLabel(), nullptr);
    EXPECT_TRUE(ring->plainLabel()->isVisible());
    ring->addBubblesLeft(-3, false);  // 3 left: the warning pulses
    EXPECT_FALSE(ring->plainLabel()->isVisible());
    EXPECT_TRUE(ring->warningLabel()->isVisible());

    game::LayerExtraBubblesAward* award = game::LayerExtraBubblesAward::create();
    ASSERT_NE(award, nullptr);
    // The award takes itself out of the layer when it is done. This reference keeps it alive, so
    // that the parent check at the end does not read a deleted node.
    engine::RefPtr<game::LayerExtraBubblesAward> held(award);
    layer_->addChild(award);
    award->playAddBubbles(8);
    // Eight bubbles are awarded but there are five slots, so the landings below must be counted by
    // bubble and not by slot.
    EXPECT_EQ(award->slotCount(), 5);
    double clock = 0;
    // Steps in frames of 1/60 s until the clock reaches t, counted from the start of the award.
    // The 1e-9 keeps rounding in the summed clock from adding a frame.
    auto advanceTo = [&](double t) {
        while (clock + 1e-9 < t) {
            step(1.0 / 60.0);
            clock += 1.0 / 60.0;
        }
    };
    for (int i = 0; i < 8; ++i) {
        // The first bubble lands at frame 75 and the others follow 10 frames apart: bubble 0 at
        // 1.25 s, bubble 7 at frame 145, about 2.42 s.
        const double arrival = (10.0 * i + 75.0) / 60.0;
        // The margin of 0.02 s is 1.2 frames. For bubble 0 the checks therefore fall on frames 74
        // and 77, around the landing at 75.
        advanceTo(arrival - 0.02);
        EXPECT_EQ(ring->bubblesLeft(), 3 + i) << "bubble " << i << " early";
        advanceTo(arrival + 0.02);
        EXPECT_EQ(ring->bubblesLeft(), 4 + i) << "bubble " << i << " late";
        // Back to the plain count from six on.
        EXPECT_EQ(ring->warningLabel()->isVisible(), 4 + i <= 5) << i;
        // Starting from 3, bubble 1 makes 5 and keeps the warning, while bubble 2 makes 6 and
        // switches to the plain label. Exactly one of the two is visible after each landing.
        EXPECT_EQ(ring->plainLabel()->isVisible(), 4 + i > 5) << i;
    }
    // The last landing does not end the award at once, so it gets another second to finish and
    // leave the layer.
    advanceTo(clock + 1.0);
    EXPECT_EQ(held->getParent(), nullptr) << "the award removes itself";
}

}  // namespace
}  // namespace boardtest
