// The property board's layer as a player meets it: a throw is stored whole at the tap, while the
// token walks the ring hop by hop and each hop's cash shows only once the token stands on its
// cell; a throw tapped twice throws once; the buttons follow the dice and the cash held; the
// lobby icon opens the board once; with every building standing the big reward's popup pays its
// coins and starts a new board once, however often it is tapped; a box pick owed from the box
// cell opens three boxes and pays them once, and stays owed when the board closes before; each
// other landing reward shows once after the token lands (the cash rising, the coins or the item
// flying, the random reward's popup) and pays nothing more, closed mid-walk or tapped twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dev/bot/PanelAnswer.h"
#include "engine/core/EngineLog.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/property_board/LayerPropertyBoardBigReward.h"
#include "game/events/property_board/LayerPropertyBoardBoxPick.h"
#include "game/events/property_board/LayerPropertyBoardBuildReward.h"
#include "game/events/property_board/LayerPropertyBoardHelp.h"
#include "game/events/property_board/LayerPropertyBoardRandomReward.h"
#include "game/events/property_board/PropertyBoardEffects.h"
#include "game/events/property_board/PropertyBoardIcon.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/lobby/SceneLobby.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::PropertyBoardRules;
using game::LayerPropertyBoard;

class PropertyBoardLayerTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        scene_ = game::SceneBase::createScene();
        run(scene_);
        engine::LayoutDiagnostics::instance().clear();
    }
    LayerPropertyBoard* openBoard(int cell, int dice, int cash) {
        setStored(Rules::kCellKey, cell);
        setStored(Rules::kDiceKey, dice);
        setStored(Rules::kCashKey, cash);
        auto* board = LayerPropertyBoard::create();
        if (board) scene_->addChild(board);
        stepFor(0.5);
        return board;
    }
    // Small frames, so each hop's end runs in its own frame as on a device.
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    // The throw's draws in the order the rules take them: the two dice, then one per hop.
    static void queueDraws(int die1, int die2, const std::vector<int>& rest) {
        std::vector<int> draws = {die1 - 1, die2 - 1};
        draws.insert(draws.end(), rest.begin(), rest.end());
        game::RandomPool::numbers.assign(draws.rbegin(), draws.rend());
    }
    static std::string label(const engine::Text* text) { return text ? text->getString() : "(none)"; }
    static int hopCashLabels(const LayerPropertyBoard* board) {
        const engine::Node* ring = board->token() ? board->token()->getParent() : nullptr;
        if (!ring) return 0;
        const auto& kids = ring->getChildren();
        return static_cast<int>(std::count_if(kids.begin(), kids.end(), [](const engine::Node* n) {
            return n->getName() == LayerPropertyBoard::kHopCashName;
        }));
    }
    static bool at(const LayerPropertyBoard* board, int cell) {
        return board->token() && board->cell(cell) &&
               board->token()->getPosition().distance(board->cell(cell)->getPosition()) < 0.5f;
    }
    static int boards(const engine::Node* lobby) {
        const auto& kids = lobby->getChildren();
        return static_cast<int>(std::count_if(
            kids.begin(), kids.end(), [](engine::Node* n) { return dynamic_cast<LayerPropertyBoard*>(n) != nullptr; }));
    }
    static void tapBuild(LayerPropertyBoard* board) {
        board->onButtonTouch(board->buildButton(), engine::TouchEventType::Began);
        board->onButtonTouch(board->buildButton(), engine::TouchEventType::Ended);
    }
    static game::LayerPropertyBoardBuildReward* buildReward(const LayerPropertyBoard* board) {
        return dynamic_cast<game::LayerPropertyBoardBuildReward*>(
            board->getChildByName(game::LayerPropertyBoardBuildReward::kNodeName));
    }
    void collectBuildReward(LayerPropertyBoard* board) {
        stepFor(0.5);
        game::LayerPropertyBoardBuildReward* popup = buildReward(board);
        ASSERT_NE(popup, nullptr);
        game::LayerPanel* panel = popup;
        panel->onButtonTouch(popup->content()->getChildByName("btn_collect"), engine::TouchEventType::Began);
        panel->onButtonTouch(popup->content()->getChildByName("btn_collect"), engine::TouchEventType::Ended);
        stepFor(1.0);
    }
    static constexpr double kFrame = 1.0 / 60.0;
    game::SceneBase* scene_ = nullptr;
};

TEST_F(PropertyBoardLayerTest, TheTokenWalksToTheCellTheTableGivesAndEachHopsCashShowsAfterItLands) {
    struct Case {
        int from, die1, die2;
        int walkEnd;  // where the dice's hops stop
        int cell;     // where the token finally stands
        int landingCash;
        bool throwAfter;  // false: the cash now buys a building, which comes first
    };
    const Case cases[] = {
        {0, 1, 1, 2, 2, 0, true},   {22, 1, 2, 1, 1, 0, true},      // wraps past cell 0, which pays only the hop's cash
        {3, 6, 6, 15, 15, 0, true}, {20, 2, 2, 0, 0, 3000, false},  // stops on the cash cell
        {4, 1, 1, 6, 18, 0, true},                                  // the ride cell takes the token twelve cells on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " throw " + std::to_string(c.die1) + "+" +
                     std::to_string(c.die2));
        LayerPropertyBoard* board = openBoard(c.from, 2, 0);
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        const int hops = c.die1 + c.die2 + (c.walkEnd != c.cell ? Rules::kRideHops : 0);
        // Hop draws 0, 1, 2, ...: hop k pays 185 + k.
        std::vector<int> hopDraws;
        int hopCash = 0;
        for (int k = 0; k < hops; ++k) {
            hopDraws.push_back(k);
            hopCash += Rules::kHopCashLeast + k;
        }
        queueDraws(c.die1, c.die2, hopDraws);
        board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
        board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);

        // Stored whole at the tap; shown not yet.
        EXPECT_EQ(Rules::cell(), c.cell);
        EXPECT_EQ(Rules::cash(), hopCash + c.landingCash);
        EXPECT_EQ(Rules::diceCount(), 1);
        EXPECT_TRUE(at(board, c.from));
        EXPECT_EQ(label(board->cashLabel()), "0");
        EXPECT_FALSE(board->throwButton()->isEnabled());

        // Just before the first hop ends nothing is paid on screen; just after, its cash shows.
        stepFor(LayerPropertyBoard::kFirstHopDelay + LayerPropertyBoard::kHopSeconds - 0.05);
        EXPECT_EQ(hopCashLabels(board), 0);
        EXPECT_EQ(label(board->cashLabel()), "0");
        stepFor(0.1);
        EXPECT_EQ(board->shownCell(), (c.from + 1) % Rules::kCells);
        EXPECT_EQ(hopCashLabels(board), 1);
        EXPECT_EQ(board->shownCash(), Rules::kHopCashLeast);

        stepFor(LayerPropertyBoard::kHopSeconds * hops + 0.5);
        EXPECT_FALSE(board->isWalking());
        EXPECT_TRUE(at(board, c.cell));
        EXPECT_EQ(board->shownCash(), Rules::cash());
        EXPECT_EQ(board->throwButton()->isEnabled(), c.throwAfter);
        EXPECT_EQ(board->buildButton()->isEnabled(), !c.throwAfter);
        board->removeFromParent();
    }
}

TEST_F(PropertyBoardLayerTest, AThrowTappedTwiceThrowsOnce) {
    LayerPropertyBoard* board = openBoard(0, 3, 0);
    ASSERT_NE(board, nullptr);
    queueDraws(2, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int tap = 0; tap < 2; ++tap) {
        board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
        board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
        stepFor(0.3);
    }
    EXPECT_EQ(Rules::diceCount(), 2);
    EXPECT_EQ(Rules::cell(), 5);
    stepFor(4.0);
    EXPECT_TRUE(at(board, 5));
    EXPECT_EQ(label(board->diceLabel()), "2");
}

TEST_F(PropertyBoardLayerTest, TheHelpTappedTwiceOpensOnceAndItsTextFillsItsLines) {
    LayerPropertyBoard* board = openBoard(0, 1, 0);
    ASSERT_NE(board, nullptr);
    engine::Node* button = board->content()->getChildByName("top_bar")->getChildByName("btn_help");
    ASSERT_NE(button, nullptr);
    for (int tap = 0; tap < 2; ++tap) {
        board->onButtonTouch(button, engine::TouchEventType::Began);
        board->onButtonTouch(button, engine::TouchEventType::Ended);
    }
    stepFor(0.5);
    int helps = 0;
    for (engine::Node* child : board->getChildren())
        if (dynamic_cast<game::LayerPropertyBoardHelp*>(child)) ++helps;
    EXPECT_EQ(helps, 1);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(PropertyBoardLayerTest, ClosedMidWalkTheBoardGoesOnceAndTheLobbyShowsItsNextPopup) {
    int posted = 0;
    engine::NotificationCenter::instance().addObserver(&posted, game::notify::kCheckShowLayer, [&posted] { ++posted; });
    // Held here too, so the board can be asked where it went after it removed itself.
    const engine::RefPtr<LayerPropertyBoard> board(openBoard(0, 1, 0));
    ASSERT_NE(board.get(), nullptr);
    queueDraws(6, 6, {});
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
    stepFor(2.0);
    engine::Node* close = board->content()->getChildByName("top_bar")->getChildByName("btn_close");
    for (int tap = 0; tap < 2; ++tap) {
        board->onButtonTouch(close, engine::TouchEventType::Began);
        board->onButtonTouch(close, engine::TouchEventType::Ended);
    }
    stepFor(1.0);
    EXPECT_EQ(board->getParent(), nullptr);
    EXPECT_EQ(posted, 1);
    // The whole throw was stored at the tap.
    EXPECT_EQ(Rules::cell(), 12);
    engine::NotificationCenter::instance().removeObserver(&posted, game::notify::kCheckShowLayer);
}

TEST_F(PropertyBoardLayerTest, TheButtonsFollowTheDiceAndTheCashHeld) {
    struct Case {
        int dice, cash;
        bool throwShown, throwEnabled, buildEnabled, tipShown;
    };
    const int price = Rules::buildCost(0);
    const Case cases[] = {
        {2, 0, true, true, false, false},
        {0, 0, false, false, false, true},
        // With a building affordable the player builds before throwing again.
        {2, price, true, false, true, false},
        {2, price - 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dice " + std::to_string(c.dice) + " cash " + std::to_string(c.cash));
        LayerPropertyBoard* board = openBoard(0, c.dice, c.cash);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->throwButton()->isVisible(), c.throwShown);
        EXPECT_EQ(board->throwButton()->isEnabled(), c.throwEnabled);
        EXPECT_EQ(board->buildButton()->isEnabled(), c.buildEnabled);
        EXPECT_EQ(board->noDiceTip()->isVisible(), c.tipShown);
        board->removeFromParent();
    }
}

TEST_F(PropertyBoardLayerTest, TheLobbyIconCountsTheDiceAndItsTapOrTheArrivalOpensOneBoard) {
    struct Case {
        int dice, tickets;
        const char* badge;  // nullptr: hidden
    };
    const Case cases[] = {{0, 11, nullptr}, {0, 12, "3"}, {2, 25, "8"}, {1, 0, "1"}};
    game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    ASSERT_NE(lobby, nullptr);
    run(lobby);
    step(0.5);
    auto* icon = dynamic_cast<game::PropertyBoardIcon*>(lobby->getChildByName(game::PropertyBoardIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->badge(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dice) + " dice, " + std::to_string(c.tickets) + " tickets");
        setStored(Rules::kDiceKey, c.dice);
        setStored(Rules::kTicketsKey, c.tickets);
        step(1.0);
        EXPECT_EQ(icon->badge()->isVisible(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(label(game::textChild(icon->badge())), c.badge);
        }
    }
    for (int i = 0; i < 2; ++i) icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
    step(0.5);
    EXPECT_EQ(boards(lobby), 1);
    // The arrival, while the board is up, only marks the showing.
    const game::FeatureDescriptor* board =
        game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::propertyBoard));
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->arrivals.size(), 1u);
    board->arrivals[0].open(*lobby);
    step(0.5);
    EXPECT_EQ(boards(lobby), 1);
    EXPECT_NE(store().getInt(Rules::kShownKey), 0);
}

TEST_F(PropertyBoardLayerTest, TheBigRewardShowsWithEveryBuildingAndPaysOnceForANewBoard) {
    // Opened with twelve buildings, or reached by building the twelfth.
    for (const bool buildLast : {false, true}) {
        SCOPED_TRACE(buildLast ? "the twelfth built" : "opened with twelve");
        setStored(game::CoinCounter::kBalanceKey, 100);
        setStored(Rules::kExtraCoinsKey, 10000);
        const int built = buildLast ? Rules::kBuildings - 1 : Rules::kBuildings;
        setStored(Rules::kBuildingsKey, built);
        const int cash = buildLast ? Rules::buildCost(built) : 0;
        LayerPropertyBoard* board = openBoard(7, 1, cash);
        ASSERT_NE(board, nullptr);
        if (buildLast) {
            EXPECT_EQ(board->bigReward(), nullptr);
            tapBuild(board);
            // The building's own reward comes first.
            EXPECT_EQ(board->bigReward(), nullptr);
            collectBuildReward(board);
        }
        auto* popup = dynamic_cast<game::LayerPropertyBoardBigReward*>(board->bigReward());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(label(popup->amountLabel()), "50,000");
        const int coins = game::CoinCounter::count();
        for (int tap = 0; tap < 2; ++tap) {
            popup->onButtonTouch(popup->collectButton(), engine::TouchEventType::Began);
            popup->onButtonTouch(popup->collectButton(), engine::TouchEventType::Ended);
        }
        EXPECT_EQ(game::CoinCounter::count(), coins + 50000);
        EXPECT_EQ(Rules::buildingCount(), 0);
        EXPECT_EQ(Rules::cell(), 0);
        EXPECT_EQ(Rules::extraCoins(), 0);
        stepFor(1.0);
        EXPECT_EQ(board->bigReward(), nullptr);
        EXPECT_TRUE(at(board, 0));
        EXPECT_EQ(label(board->cashLabel()), "0");
        board->removeFromParent();
    }
}

TEST_F(PropertyBoardLayerTest, ABuildTappedTwiceBuildsOnceAndItsPopupShowsTheThreeRewards) {
    setStored(game::CoinCounter::kBalanceKey, 0);
    const int price = Rules::buildCost(0);
    LayerPropertyBoard* board = openBoard(3, 2, 2 * price);
    ASSERT_NE(board, nullptr);
    game::RandomPool::numbers = {2, 2};
    tapBuild(board);
    tapBuild(board);
    EXPECT_EQ(Rules::buildingCount(), 1);
    EXPECT_EQ(Rules::cash(), price);
    EXPECT_EQ(game::CoinCounter::count(), Rules::kBuildRewardCoins);
    EXPECT_EQ(Rules::diceCount(), 2 + Rules::kBuildRewardDice);
    stepFor(0.5);
    game::LayerPropertyBoardBuildReward* popup = buildReward(board);
    ASSERT_NE(popup, nullptr);
    for (int s = 0; s < game::LayerPropertyBoardBuildReward::kSlots; ++s) {
        ASSERT_NE(popup->slot(s), nullptr);
        EXPECT_EQ(popup->slot(s)->getChildren().size(), 1u) << "slot " << s;
    }
    EXPECT_EQ(label(board->cashLabel()), game::FeatureStrings::formatThousands(price));
    collectBuildReward(board);
    EXPECT_EQ(buildReward(board), nullptr);
    EXPECT_EQ(Rules::buildingCount(), 1) << "the popup pays nothing more";
}

TEST_F(PropertyBoardLayerTest, ALandingOnTheBoxCellOpensThreeBoxesAndPaysThemOnce) {
    using BoxPick = game::LayerPropertyBoardBoxPick;
    LayerPropertyBoard* board = openBoard(10, 1, 0);
    ASSERT_NE(board, nullptr);
    queueDraws(1, 1, {0, 0});
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
    ASSERT_EQ(Rules::cell(), 12);
    EXPECT_TRUE(Rules::isBoxPickOwed());
    stepFor(3.0);
    auto* pick = dynamic_cast<BoxPick*>(board->getChildByName(BoxPick::kNodeName));
    ASSERT_NE(pick, nullptr);
    // What the opened boxes 1, 0 and 3 hold, counted before the pick pays it.
    std::map<game::GameItem, int> expected;
    for (int b : {1, 0, 3}) {
        const auto& [item, amount] = pick->contents()[static_cast<size_t>(b)];
        if (!expected.count(item)) expected[item] = game::ItemInventory::itemCount(item);
        expected[item] += amount;
    }
    auto tap = [pick](engine::Widget* button) {
        pick->onButtonTouch(button, engine::TouchEventType::Began);
        pick->onButtonTouch(button, engine::TouchEventType::Ended);
    };
    tap(pick->box(1));
    tap(pick->collectButton());
    EXPECT_TRUE(Rules::isBoxPickOwed()) << "collected before three boxes are open";
    for (int b : {1, 0, 3, 2}) tap(pick->box(b));
    EXPECT_EQ(pick->opened(), BoxPick::kPicks);
    for (int i = 0; i < 2; ++i) tap(pick->collectButton());
    EXPECT_FALSE(Rules::isBoxPickOwed());
    for (const auto& [item, count] : expected)
        EXPECT_EQ(game::ItemInventory::itemCount(item), count) << "item " << static_cast<int>(item);
    stepFor(1.0);
    EXPECT_EQ(board->getChildByName(BoxPick::kNodeName), nullptr);
}

TEST_F(PropertyBoardLayerTest, ABoxPickLeftUnopenedIsOfferedAgainAtTheNextOpening) {
    using BoxPick = game::LayerPropertyBoardBoxPick;
    setStored(Rules::kBoxPickKey, 1);
    LayerPropertyBoard* board = openBoard(12, 1, 0);
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->getChildByName(BoxPick::kNodeName), nullptr);
    board->removeFromParent();
    EXPECT_TRUE(Rules::isBoxPickOwed());
    board = openBoard(12, 1, 0);
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->getChildByName(BoxPick::kNodeName), nullptr);
}

// The ring's tiles are pictures in the layout while what a cell does comes from the rules'
// table: a cell whose tile shows another kind (a card on a coins cell, no bus on the ride)
// tells the player a wrong reward. The corner without a reward shows the park.
TEST_F(PropertyBoardLayerTest, EveryCellsTileShowsWhatLandingOnItDoes) {
    using Kind = Rules::CellKind;
    const std::map<Kind, std::string> tiles = {
        {Kind::cash, "property_board/corner_start.png"}, {Kind::item, "property_board/tile_reward.png"},
        {Kind::coins, "property_board/tile_reward.png"}, {Kind::randomReward, "property_board/tile_random.png"},
        {Kind::ride, "property_board/corner_ride.png"},  {Kind::boxPick, "property_board/corner_box.png"},
        {Kind::nothing, "property_board/tile_cash.png"}};
    constexpr int kCornerPitch = Rules::kCells / 4;
    LayerPropertyBoard* board = openBoard(0, 1, 0);
    ASSERT_NE(board, nullptr);
    for (int c = 0; c < Rules::kCells; ++c) {
        const Kind kind = Rules::cellAction(c).kind;
        const bool park = kind == Kind::nothing && c % kCornerPitch == 0;
        const auto* tile = dynamic_cast<const engine::Layout*>(board->cell(c));
        ASSERT_NE(tile, nullptr) << "cell " << c;
        EXPECT_EQ(tile->getBackgroundImage(), park ? "property_board/corner_park.png" : tiles.at(kind)) << "cell " << c;
    }
}

// What a landing shows, by the cell's kind: the cash rising over the cell, coins or an item on
// their way, or the random reward's popup.
struct LandingCase {
    const char* what;
    int from, die1, die2, cell;
    std::vector<int> afterHops;  // draws after the hops' (the random reward's kind)
};
const LandingCase kLandings[] = {
    {"cash", 20, 2, 2, 0, {}},        {"coins", 7, 1, 1, 9, {}},       {"item", 23, 1, 1, 1, {}},
    {"random cash", 1, 1, 1, 3, {0}}, {"random die", 1, 1, 1, 3, {1}}, {"random extra coins", 12, 1, 1, 14, {2}},
};

// Taps the throw with the case's dice, every hop paying the least cash, then its later draws.
void throwFor(LayerPropertyBoard* board, const LandingCase& c) {
    std::vector<int> draws = {c.die1 - 1, c.die2 - 1};
    draws.resize(draws.size() + static_cast<size_t>(c.die1 + c.die2), 0);
    draws.insert(draws.end(), c.afterHops.begin(), c.afterHops.end());
    game::RandomPool::numbers.assign(draws.rbegin(), draws.rend());
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
}

int landingDisplays(const LayerPropertyBoard* board) {
    int shown = 0;
    if (const engine::Node* ring = board->token() ? board->token()->getParent() : nullptr)
        for (const engine::Node* n : ring->getChildren()) shown += n->getName() == LayerPropertyBoard::kLandingCashName;
    for (const engine::Node* n : board->getChildren()) {
        shown += std::string(n->typeName()) == "NodeFlyingReward";
        shown += n->getName() == game::LayerPropertyBoardRandomReward::kNodeName;
    }
    return shown;
}

// Everything a landing can pay, as stored.
std::vector<int> paid() {
    std::vector<int> values = {Rules::cash(), Rules::diceCount(), Rules::extraCoins(), game::CoinCounter::count()};
    for (game::GameItem item : {game::GameItem::preLevelBoosterA, game::GameItem::wildBubble})
        values.push_back(game::ItemInventory::itemCount(item));
    return values;
}

TEST_F(PropertyBoardLayerTest, EachLandingRewardShowsOnceAfterTheTokenLandsAndPaysNothingMore) {
    for (const LandingCase& c : kLandings) {
        SCOPED_TRACE(c.what);
        LayerPropertyBoard* board = openBoard(c.from, 2, 0);
        ASSERT_NE(board, nullptr);
        const int coinsBefore = game::CoinCounter::count();
        throwFor(board, c);
        ASSERT_EQ(Rules::cell(), c.cell);
        const std::vector<int> atTap = paid();
        const bool random = !c.afterHops.empty();

        // Nothing of the landing shows while the token walks.
        const double walk = LayerPropertyBoard::kFirstHopDelay + LayerPropertyBoard::kHopSeconds * (c.die1 + c.die2);
        stepFor(walk - 0.1);
        EXPECT_TRUE(board->isWalking());
        EXPECT_EQ(landingDisplays(board), 0);
        stepFor(0.2);
        EXPECT_FALSE(board->isWalking());
        EXPECT_GE(landingDisplays(board), 1);
        if (random) {
            auto* popup = dynamic_cast<game::LayerPropertyBoardRandomReward*>(board->randomReward());
            ASSERT_NE(popup, nullptr);
            const auto kind = static_cast<Rules::RandomReward>(c.afterHops[0]);
            EXPECT_EQ(label(popup->amountLabel()), game::LayerPropertyBoardRandomReward::amountText(kind));
            // The counters leave the reward out until the popup closes.
            const int cashDrawn = kind == Rules::RandomReward::cash ? Rules::kRandomRewardCash : 0;
            EXPECT_EQ(board->shownCash(), Rules::cash() - cashDrawn);
            const int diceDrawn = kind == Rules::RandomReward::die ? 1 : 0;
            EXPECT_EQ(label(board->diceLabel()), std::to_string(Rules::diceCount() - diceDrawn));
            for (int tap = 0; tap < 2; ++tap) {
                popup->onButtonTouch(popup->collectButton(), engine::TouchEventType::Began);
                popup->onButtonTouch(popup->collectButton(), engine::TouchEventType::Ended);
            }
            stepFor(1.0);
            EXPECT_EQ(board->randomReward(), nullptr);
            EXPECT_EQ(board->shownCash(), Rules::cash());
            EXPECT_EQ(label(board->diceLabel()), std::to_string(Rules::diceCount()));
        } else {
            // One flight or one rising label, and none more once it is on its way.
            const int shown = landingDisplays(board);
            stepFor(0.1);
            EXPECT_LE(landingDisplays(board), shown);
            if (std::string(c.what) == "coins") {
                EXPECT_LT(game::CoinCounter::shownCount(), game::CoinCounter::count()) << "the coins are on their way";
            }
            stepFor(2.0);
            EXPECT_EQ(landingDisplays(board), 0);
            EXPECT_EQ(game::CoinCounter::shownCount(), game::CoinCounter::count());
        }
        EXPECT_EQ(paid(), atTap) << "the display pays nothing";
        if (std::string(c.what) == "coins") {
            EXPECT_EQ(game::CoinCounter::count(), coinsBefore + 1000);
        }
        board->removeFromParent();
    }
}

TEST_F(PropertyBoardLayerTest, ABoardClosedMidWalkPaysEachLandingRewardOnceAndShowsItNoMore) {
    for (const LandingCase& c : kLandings) {
        SCOPED_TRACE(c.what);
        // Held here too, so the board can be asked where it went after it closed.
        engine::RefPtr<LayerPropertyBoard> board = openBoard(c.from, 2, 0);
        ASSERT_NE(board.get(), nullptr);
        const std::vector<int> before = paid();
        throwFor(board.get(), c);
        const std::vector<int> atTap = paid();
        EXPECT_NE(atTap, before);
        stepFor(LayerPropertyBoard::kFirstHopDelay + 0.1);
        engine::Node* close = board->content()->getChildByName("top_bar")->getChildByName("btn_close");
        board->onButtonTouch(close, engine::TouchEventType::Began);
        board->onButtonTouch(close, engine::TouchEventType::Ended);
        stepFor(4.0);
        EXPECT_EQ(board->getParent(), nullptr);
        EXPECT_EQ(paid(), atTap);
        // The next opening stands on the landed cell and owes nothing to show.
        board = openBoard(c.cell, Rules::diceCount(), Rules::cash());
        ASSERT_NE(board.get(), nullptr);
        stepFor(1.0);
        EXPECT_EQ(landingDisplays(board.get()), 0);
        EXPECT_EQ(paid(), atTap);
        board->removeFromParent();
    }
}

TEST_F(PropertyBoardLayerTest, TheRandomRewardPopupFitsEachKindsTextsInEveryLanguage) {
    using Popup = game::LayerPropertyBoardRandomReward;
    for (int language = 0; language < game::kLanguageCount; ++language) {
        game::setLanguage(language);
        for (int kind = 0; kind < Popup::kKinds; ++kind) {
            SCOPED_TRACE("language " + std::to_string(language) + " kind " + std::to_string(kind));
            engine::EngineLog::instance().clear();
            Popup* popup = Popup::create(static_cast<Rules::RandomReward>(kind), [] {});
            ASSERT_NE(popup, nullptr);
            scene_->addChild(popup);
            for (int k = 0; k < Popup::kKinds; ++k) {
                ASSERT_NE(popup->picture(k), nullptr);
                EXPECT_EQ(popup->picture(k)->isVisible(), k == kind);
            }
            EXPECT_FALSE(engine::EngineLog::instance().contains("text too long"));
            popup->removeFromParent();
        }
    }
    game::setLanguage(0);
}

TEST_F(PropertyBoardLayerTest, TheBotOpensThreeOwedBoxesThenCollectsAndCollectsARandomReward) {
    using BoxPick = game::LayerPropertyBoardBoxPick;
    // Answers the panel on top until `done` holds, as the runner's bot does between frames.
    auto answerUntil = [this](const std::function<bool()>& done) {
        for (int answer = 0; answer < 8 && !done(); ++answer) {
            engine::Widget* button = bot::answerButton(bot::topPanel(scene_));
            ASSERT_NE(button, nullptr) << "the bot waits on " << bot::topPanel(scene_)->typeName();
            tap(button);
            stepFor(0.5);
        }
        EXPECT_TRUE(done());
    };
    setStored(Rules::kBoxPickKey, 1);
    LayerPropertyBoard* board = openBoard(12, 1, 0);
    ASSERT_NE(board, nullptr);
    auto* pick = dynamic_cast<BoxPick*>(board->getChildByName(BoxPick::kNodeName));
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(bot::topPanel(scene_), pick);
    answerUntil([pick] { return pick->opened() == BoxPick::kPicks; });
    EXPECT_TRUE(Rules::isBoxPickOwed());
    answerUntil([board] { return board->getChildByName(BoxPick::kNodeName) == nullptr; });
    EXPECT_FALSE(Rules::isBoxPickOwed());
    EXPECT_EQ(bot::topPanel(scene_), board);

    const LandingCase& random = kLandings[3];
    board->removeFromParent();
    board = openBoard(random.from, 1, 0);
    ASSERT_NE(board, nullptr);
    throwFor(board, random);
    stepFor(4.0);
    ASSERT_NE(board->randomReward(), nullptr);
    ASSERT_EQ(bot::topPanel(scene_), board->randomReward());
    answerUntil([board] { return board->randomReward() == nullptr; });
    EXPECT_EQ(board->shownCash(), Rules::cash());
}

// The slot of the die's face in its skeleton (the shadow is drawn first).
constexpr size_t kDieFaceSlot = 1;

int particleSystems(const engine::Node* node) {
    int systems = 0;
    for (const engine::Node* child : node->getChildren())
        systems += dynamic_cast<const engine::ParticleSystem*>(child) != nullptr;
    return systems;
}

// The roll, the sparkles and a rising building only show: they draw nothing from the game's
// random pool (so the throw's draws stay the rules') and store nothing beyond the tap's batch.
TEST_F(PropertyBoardLayerTest, TheDiceRollToTheirFacesAndABuildingRisesDrawingAndStoringNothing) {
    namespace effects = game::property_board_effects;
    // Held here too, so the board can be asked where it went after it closed.
    engine::RefPtr<LayerPropertyBoard> board = openBoard(0, 2, 0);
    ASSERT_NE(board.get(), nullptr);
    const std::vector<int> spare = {5, 5, 5};
    std::vector<int> draws = {2, 3, 0, 0, 0, 0, 0, 0, 0};  // a 3 and a 4, then seven hops
    draws.insert(draws.end(), spare.begin(), spare.end());
    game::RandomPool::numbers.assign(draws.rbegin(), draws.rend());
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Began);
    board->onButtonTouch(board->throwButton(), engine::TouchEventType::Ended);
    EXPECT_EQ(game::RandomPool::numbers.size(), spare.size()) << "the roll drew from the pool";
    EXPECT_EQ(particleSystems(board->throwButton()), 2);
    // The die's bone turns and the face picture the slot shows, as posed.
    auto dieTurn = [board](int d) {
        engine::Vec2 position;
        float rotation = 0;
        board->die(d)->getBoneWorld("die", position, rotation);
        return rotation;
    };
    auto dieFace = [board](int d) {
        const engine::SkeletonSkinEntry* face = board->die(d)->getPose().attachment(kDieFaceSlot);
        return face ? face->data.image : std::string("(none)");
    };
    stepFor(effects::kRollSeconds / 2);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE("die " + std::to_string(d + 1));
        ASSERT_NE(board->die(d), nullptr);
        EXPECT_TRUE(board->die(d)->isVisible());
        EXPECT_FALSE(board->die(d)->isDescriptionMissing());
        EXPECT_EQ(board->die(d)->getCurrentAnimationName(), "dice_throw" + std::to_string(3 + d));
        EXPECT_NE(dieTurn(d), 0.0f) << "tumbling";
    }
    stepFor(effects::kRollSeconds);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE("die " + std::to_string(d + 1));
        EXPECT_NEAR(std::fmod(dieTurn(d), 360.0f), 0.0f, 0.01f) << "standing upright";
        EXPECT_EQ(dieFace(d), "sus_young/sus_though/dice_white/face_" + std::to_string(3 + d) + ".png");
    }
    stepFor(3.0);
    ASSERT_TRUE(at(board.get(), 7));
    EXPECT_TRUE(engine::ParticleSystem::missingFiles().empty());
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());

    // A building: stored at the tap, rising before its reward shows; closed meanwhile, the
    // next opening shows it standing and no reward to collect.
    setStored(Rules::kCashKey, Rules::buildCost(0));
    board->refreshView();
    game::RandomPool::numbers = {1};
    tapBuild(board.get());
    EXPECT_EQ(Rules::buildingCount(), 1);
    const std::vector<int> atTap = paid();
    stepFor(LayerPropertyBoard::kConstructionSeconds / 2);
    EXPECT_LT(board->building(0)->getScaleX(), 1.0f);
    EXPECT_EQ(buildReward(board.get()), nullptr);
    EXPECT_FALSE(board->throwButton()->isEnabled());
    engine::Node* close = board->content()->getChildByName("top_bar")->getChildByName("btn_close");
    board->onButtonTouch(close, engine::TouchEventType::Began);
    board->onButtonTouch(close, engine::TouchEventType::Ended);
    stepFor(1.0);
    EXPECT_EQ(board->getParent(), nullptr);
    EXPECT_EQ(paid(), atTap);
    board = openBoard(7, Rules::diceCount(), Rules::cash());
    ASSERT_NE(board.get(), nullptr);
    EXPECT_TRUE(board->building(0)->isVisible());
    EXPECT_FLOAT_EQ(board->building(0)->getScaleX(), 1.0f);
    EXPECT_EQ(buildReward(board.get()), nullptr);
    EXPECT_EQ(Rules::buildingCount(), 1);
}

}  // namespace
