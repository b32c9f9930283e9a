/*
 * Opens boards through the BoardTest fixture and checks what the layer builds, aims, swaps, counts
 * and draws by reading its fields directly. A test that needs a level first installs level data
 * under a number and then opens that number; saved values and running events are likewise set
 * before opening, since opening reads them. Much of the state is static, in LevelDataStore,
 * LayerBoardPlay and LayerBoosterBall, so it outlives a layer, and several tests overwrite it by
 * hand before they call the method under test. Cells are written column first, as {c, r}, while
 * the board itself is stored row by row.
 */
#include "game/board/LayerBoardPlay.h"
#include "game/events/magic_pair/MagicPairFeature.h"
#include "game/events/wish_wheel/WishWheelFeature.h"
#include "game/sales/treasure_express/TreasureExpressFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/base/TicketChannel.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/events/wish_wheel/LayerWishWheel.h"
#include "game/level/LevelDataStore.h"
#include "game/merge/LayerMerge.h"
#include "game/merge/MergeFeature.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardScreen.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "tests/game/board/BoardTestFixture.h"

namespace boardtest {
namespace {

using game::Bubble;
using game::BubbleColors;
using game::ColorBubble;
using game::GridIndex;
using game::LayerBoardPlay;
using game::LevelDataStore;

constexpr int kKeywordLevel = 5;   // keyword format (up to 850)
constexpr int kTextLevel = 900;    // level text format (851 to 2000)
constexpr int kXmlLevel = 2100;    // XML format (2001 and above)

// Every stored bubble knows its cell, sits at its cell centre and is on the board node.
void expectCellsConsistent(const LayerBoardPlay& layer) {
    // Fatal, because the loops below rely on the row count. A fatal failure in a helper returns
    // from the helper only; the calling test carries on.
    ASSERT_EQ(static_cast<int>(layer.board.size()), layer.rows);
    for (int r = 0; r < layer.rows; ++r)
        for (int c = 0; c < layer.cols; ++c) {
            const Bubble* b = layer.bubbleAt({c, r});
            // An empty cell still holds a bubble object that answers isEmpty(), so a null pointer
            // at a valid cell is an error and not a gap.
            ASSERT_NE(b, nullptr) << c << "," << r;
            EXPECT_EQ(b->column, c);
            EXPECT_EQ(b->row, r);
            EXPECT_EQ(b->getParent(), layer.boardNode);
            const engine::Vec2 centre = layer.cellPosition({c, r});
            EXPECT_NEAR(b->getPositionX(), centre.x, 1e-3);
            EXPECT_NEAR(b->getPositionY(), centre.y, 1e-3);
        }
}

// The last two rows of a built board hold nothing.
void expectTwoEmptyBottomRows(const LayerBoardPlay& layer) {
    // Only the contents of the rows are checked here, so callers compare the row count themselves
    // where it matters.
    for (int r = layer.rows - 2; r < layer.rows; ++r)
        for (int c = 0; c < layer.cols; ++c) EXPECT_TRUE(layer.bubbleAt({c, r})->isEmpty()) << c << "," << r;
}

BubbleColors colorAt(const LayerBoardPlay& layer, int c, int r) { return layer.bubbleAt({c, r})->color(); }

TEST_F(BoardTest, KeywordLevelPutsEachCodeInItsCell) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->cols, 12);
    EXPECT_EQ(layer->rows, 6);  // four level rows, then two empty ones
    expectCellsConsistent(*layer);
    expectTwoEmptyBottomRows(*layer);

    // The numbers are the color values of row 0 from left to right; 1 is red, the same color that
    // the codes "11/6" and "1/5" give below.
    const int firstRow[12] = {1, 1, 2, 2, 4, 4, 1, 1, 2, 2, 4, 4};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(game::toInt(colorAt(*layer, c, 0)), firstRow[c]) << c;
    const Bubble* gem = layer->bubbleAt({1, 1});  // "11/6": a red gem bubble under ice
    EXPECT_EQ(gem->color(), BubbleColors::Red);
    EXPECT_TRUE(gem->hasGem());
    EXPECT_TRUE(gem->hasTop(game::BubbleTopKind::Ice));
    EXPECT_TRUE(layer->bubbleAt({11, 1})->isEmpty());
    const Bubble* netted = layer->bubbleAt({3, 3});  // "1/5": red with a net
    EXPECT_EQ(netted->color(), BubbleColors::Red);
    EXPECT_TRUE(netted->hasTop(game::BubbleTopKind::Net));
    EXPECT_TRUE(layer->bubbleAt({1, 3})->isEmpty());
    // 48 cells, 5 of them empty codes.
    EXPECT_EQ(game::LayerLevelFailed::initialBubbleCount, 43);
}

TEST_F(BoardTest, TextLevelCountsRowsFromTheBottom) {
    installLevel(kTextLevel, fixture("text_basic.txt"));
    LayerBoardPlay* layer = openLevel(kTextLevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->cols, 12);
    // Five level rows; the last holds bubbles and the one above it does not: still two empty
    // rows follow it.
    EXPECT_EQ(layer->rows, 7);
    expectCellsConsistent(*layer);
    expectTwoEmptyBottomRows(*layer);
    // Row 4 is the last of the five level rows, so a record with grid_y g lands in row 4 - g:
    // grid_y 0 in row 4 and grid_y 2 in row 2. Rows 5 and 6 are the added empty ones.
    const BubbleColors expected[7] = {BubbleColors::Red,    BubbleColors::Yellow, BubbleColors::Blue, BubbleColors::Green,
                                      BubbleColors::Purple, BubbleColors::Pink,   BubbleColors::Red};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(colorAt(*layer, c, 4), expected[c]) << "grid_y 0 is the last level row, column " << c;
        EXPECT_EQ(colorAt(*layer, c, 2), expected[c]) << "grid_y 2, column " << c;
        EXPECT_TRUE(layer->bubbleAt({c, 3})->isEmpty());
        EXPECT_TRUE(layer->bubbleAt({c, 0})->isEmpty());
    }
    for (int c = 7; c < 12; ++c) EXPECT_TRUE(layer->bubbleAt({c, 4})->isEmpty()) << c;
}

TEST_F(BoardTest, XmlLevelPlacesEveryRecord) {
    installLevel(kXmlLevel, fixture("xml_basic.xml"));
    LayerBoardPlay* layer = openLevel(kXmlLevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->cols, 11);
    expectCellsConsistent(*layer);
    expectTwoEmptyBottomRows(*layer);
    int checked = 0;
    // The parsed records stay in the static store after opening, so the board can be compared with
    // the very data it was built from.
    for (const game::BubbleConfigData& cell : LevelDataStore::bubbleCoinfigDatas) {
        const Bubble* b = layer->bubbleAt({cell.column, cell.row});
        ASSERT_NE(b, nullptr);
        // Records without a color have no color to compare; they still had to resolve to a stored
        // cell above.
        if (cell.color == BubbleColors::None) continue;
        EXPECT_EQ(b->color(), cell.color) << cell.column << "," << cell.row;
        ++checked;
    }
    // Keeps the loop from passing without proof: with no records, or with colorless ones alone, it
    // would have compared nothing.
    EXPECT_GE(checked, 40);
    EXPECT_EQ(colorAt(*layer, 1, 0), BubbleColors::Green);  // "B"
    EXPECT_EQ(colorAt(*layer, 3, 0), BubbleColors::Yellow);  // "E"
    EXPECT_TRUE(layer->bubbleAt({10, 1})->isEmpty());         // the stored cell past a shifted row
}

// A level that does not load must not start the record of the level played before it (or,
// in a fresh process, an empty board that cannot be won); the failure names the file.
TEST_F(BoardTest, ALevelThatDoesNotLoadStartsNoBoardAndIsLogged) {
    // Taken from the same function that names level files, so that the log check below looks for
    // the exact name.
    const std::string file = LevelDataStore::levelFileName(LevelDataStore::kFormatKeyword, kKeywordLevel);
    struct Case {
        const char* name;
        const char* content;
    } cases[] = {
        {"out of range", "MODE 0\nSIZE 0/0\n"},
        {"empty", ""},
        {"not a level", "\x01\x02 binary junk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good level is opened first in each round, so the static store holds a complete record
        // that a failed load could wrongly reuse. Without it the test could not tell a refused
        // board from one built out of leftovers.
        installLevel(kXmlLevel, fixture("xml_basic.xml"));
        ASSERT_NE(openLevel(kXmlLevel), nullptr) << "the level played before";
        runningScene()->removeAllChildren();
        installLevel(kKeywordLevel, c.content);
        // Cleared after the good level was opened, so a matching entry can only come from the
        // failing load that follows.
        engine::EngineLog::instance().clear();
        EXPECT_EQ(openLevel(kKeywordLevel), nullptr);
        EXPECT_TRUE(engine::EngineLog::instance().contains("asset level " + file + ": unreadable or out of range"));
    }
}

// Counts the bubbles that carry tickets of each event, and checks no bubble carries two kinds.
struct TicketCount {
    int merge = 0, magicPair = 0, wishWheel = 0, treasureExpress = 0, bubbles = 0;
};
// Takes a const layer and changes nothing, so a test may call it at any point. The expectations
// inside report a broken limit, but counting goes on, and the caller still gets totals to compare.
TicketCount countTickets(const LayerBoardPlay& layer) {
    TicketCount n;
    for (const auto& row : layer.board)
        for (const auto& ref : row) {
            // Empty cells and other bubbles that are not color bubbles fail the cast and are
            // passed over.
            const auto* b = dynamic_cast<const ColorBubble*>(ref.get());
            if (!b) continue;
            // Each comparison counts as 0 or 1, so the sum is the number of different ticket kinds
            // on this bubble. A bubble with 3 merge tickets and nothing else gives 1, not 3.
            const int kinds = (b->ticketsOn(game::kMergeTicketCard) > 0) + (b->ticketsOn(game::kMagicPairTicketCard) > 0) + (b->ticketsOn(game::kWishWheelTicketCard) > 0) +
                              (b->ticketsOn(game::kTreasureExpressTicketCard) > 0);
            EXPECT_LE(kinds, 1) << "one ticket kind per bubble";
            if (b->ticketsOn(game::kMergeTicketCard) > 0) {
                ++n.merge;
                EXPECT_LE(b->ticketsOn(game::kMergeTicketCard), 4);
            }
            n.magicPair += b->ticketsOn(game::kMagicPairTicketCard) > 0;
            n.wishWheel += b->ticketsOn(game::kWishWheelTicketCard) > 0;
            n.treasureExpress += b->ticketsOn(game::kTreasureExpressTicketCard) > 0;
            EXPECT_LE(b->ticketsOn(game::kMagicPairTicketCard), 6);
            EXPECT_LE(b->ticketsOn(game::kWishWheelTicketCard), 6);
            EXPECT_LE(b->ticketsOn(game::kTreasureExpressTicketCard), 6);
            // Adds kinds, not tickets. As long as no bubble carries two kinds, this equals the
            // number of bubbles with tickets, and 0 means that no event placed one.
            n.bubbles += kinds;
        }
    return n;
}

constexpr int kMergeLevel = 30;  // the merge season needs level 23

TEST_F(BoardTest, NoTicketsWithoutRunningEvents) {
    // Uses the level at which the merge season is available, so a count of zero comes from the
    // events not running and not from too low a level.
    installLevel(kMergeLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kMergeLevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(countTickets(*layer).bubbles, 0);
}

TEST_F(BoardTest, RunningEventsPutUpToFiveTicketBubblesEach) {
    installLevel(kMergeLevel, fixture("keyword_basic.txt"));
    // The end times are stored before the level is opened, because the tickets are already on the
    // bubbles when the opened board is counted.
    startEvent(game::LayerMerge::kEndTimeKey);
    startEvent(game::LayerMagicPairEvent::kEndTimeKey);
    startEvent(game::LayerWishWheel::kEndTimeKey);
    startEvent(game::TreasureExpressRules::kEndTimeKey);
    LayerBoardPlay* layer = openLevel(kMergeLevel);
    ASSERT_NE(layer, nullptr);
    const TicketCount n = countTickets(*layer);
    EXPECT_EQ(n.merge, 5);  // merge tickets are never 0, and the board has plenty of plain bubbles
    EXPECT_LE(n.magicPair, 5);
    EXPECT_LE(n.wishWheel, 5);
    EXPECT_LE(n.treasureExpress, 5);
    // A single one of these three events may end up with no ticket bubble, so just their sum has
    // to be positive.
    EXPECT_GT(n.magicPair + n.wishWheel + n.treasureExpress, 0);
}

TEST_F(BoardTest, TicketsReachEveryPlainBubbleOfASmallBoard) {
    // The single row has three codes other than 0 (1, 2 and 4). That is fewer than the five
    // bubbles an event may use, so each of the three gets merge tickets and the count stops at 3.
    installLevel(kMergeLevel, "MODE 0\nSIZE 12/1\nLIMIT 0/25\nSTARS 0/0/3000\n1 0 2 0 0 4 0 0 0 0 0 0\n");
    startEvent(game::LayerMerge::kEndTimeKey);
    LayerBoardPlay* layer = openLevel(kMergeLevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(countTickets(*layer).merge, 3);
}

TEST_F(BoardTest, ModeFourLevelsCarryNoTickets) {
    // The two rows hold 12 + 11 = 23 bubbles and the merge event is running, so neither a lack of
    // bubbles nor a missing event can explain a count of zero; what remains is the mode.
    installLevel(kMergeLevel, "MODE 4\nSIZE 12/2\nLIMIT 0/25\nSTARS 0/0/3000\n1 1 2 2 4 4 1 1 2 2 4 4\n"
                              "1 1 2 2 4 4 1 1 2 2 4 0\n");
    startEvent(game::LayerMerge::kEndTimeKey);
    LayerBoardPlay* layer = openLevel(kMergeLevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(countTickets(*layer).bubbles, 0);
}

TEST_F(BoardTest, PoppedTicketBubbleHandsItsTicketsToTheHud) {
    installLevel(kMergeLevel, fixture("keyword_basic.txt"));
    startEvent(game::LayerMerge::kEndTimeKey);
    LayerBoardPlay* layer = openLevel(kMergeLevel);
    ASSERT_NE(layer, nullptr);
    int carried = 0;
    for (auto& row : layer->board)
        for (auto& ref : row)
            if (auto* b = dynamic_cast<ColorBubble*>(ref.get()); b && b->ticketsOn(game::kMergeTicketCard) > 0) {
                // Added up before the flight, because flyEventTicket leaves the bubble with no
                // merge tickets.
                carried += b->ticketsOn(game::kMergeTicketCard);
                layer->flyEventTicket(b);
                EXPECT_EQ(b->ticketsOn(game::kMergeTicketCard), 0);
            }
    EXPECT_GT(carried, 0);
    // The channel must have received the exact sum over the bubbles: a ticket lost or handed over
    // twice would make the two numbers differ.
    EXPECT_EQ(game::TicketChannel::count(game::kMergeTicketChannel), carried);
}

TEST_F(BoardTest, ReplaysTurnRandomColorsTowardsTheirNeighbours) {
    // The code 7 in the second row makes cell (1, 1) the random color bubble. It is the one cell
    // this test looks at, and the cells around it are red and blue.
    installLevel(kKeywordLevel, "MODE 0\nSIZE 12/2\nLIMIT 0/25\nSTARS 0/0/3000\n"
                                "1 1 1 4 4 4 2 2 2 2 2 2\n1 7 4 4 4 4 2 2 2 2 2 0\n");
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    auto* random = dynamic_cast<ColorBubble*>(layer->bubbleAt({1, 1}));
    ASSERT_NE(random, nullptr);
    ASSERT_TRUE(random->hasTop(game::BubbleTopKind::RandomColor));
    // Neighbours of (1, 1): red (0, 1), blue (2, 1), red (1, 0), red (2, 0) and empty below.
    random->setColor(BubbleColors::Green);
    LayerBoardPlay::levelPlayTimes = 5;
    LayerBoardPlay::rands = {0};  // the chance roll: 0 is below any chance
    layer->tuneColorsForDifficulty();
    EXPECT_EQ(random->color(), BubbleColors::Red);
    // A first entry of an easy level leaves the colors alone and draws nothing.
    random->setColor(BubbleColors::Green);
    // The color is set back to green first, and the pool is refilled because the first run may
    // have used its entry. A pool that still holds one entry afterwards shows that no roll was
    // made.
    LayerBoardPlay::levelPlayTimes = 1;
    LayerBoardPlay::rands = {0};
    layer->tuneColorsForDifficulty();
    EXPECT_EQ(random->color(), BubbleColors::Green);
    EXPECT_EQ(LayerBoardPlay::rands.size(), 1u);
}

TEST_F(BoardTest, InvalidAimHidesTheAimAndClearsEveryMark) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->aimTargetMarker, nullptr);

    // A valid aim straight up comes first. It fills the path, the target cell, the marker and the
    // first segment, so the invalid aims below have something to clear.
    EXPECT_GE(layer->updateAimDisplay({0, 500}), 0);
    EXPECT_TRUE(layer->aimTargetMarker->isVisible());
    ASSERT_GE(layer->aimPath.size(), 2u);
    ASSERT_TRUE(layer->isValidCell(layer->aimTargetCell));
    EXPECT_TRUE(layer->bubbleAt(layer->aimTargetCell)->isLandingCell());
    EXPECT_TRUE(layer->aimSegments[0]->isVisible());

    // Marks are planted by hand on four bubbles, so the later check for cleared marks does not
    // depend on which bubbles the valid aim happened to mark.
    for (int c = 0; c < 4; ++c) {
        layer->bubbleAt({c, 0})->markDistance = 2;
        layer->bubbleAt({c, 0})->markKind = game::kMarkColorMatch;
    }
    // The first offset points below the shooter. The other two point upwards but are too flat: 100
    // up for 300 across is about 18 degrees, and 50 up for 400 across is about 7 degrees.
    for (const engine::Vec2 offset : {engine::Vec2(0, -10), engine::Vec2(300, 100), engine::Vec2(-400, 50)}) {
        EXPECT_EQ(layer->updateAimDisplay(offset), 0);
        EXPECT_FALSE(layer->aimTargetMarker->isVisible());
        EXPECT_TRUE(layer->aimTargetCell.isNone());
        EXPECT_TRUE(layer->leafStopCell.isNone());
        EXPECT_TRUE(layer->aimPath.empty());
        EXPECT_TRUE(layer->aimPathToLeaf.empty());
        // An invalid aim parks the end point at this fixed spot, and -1 is the distance of an
        // unmarked bubble. The loop below covers the whole board, not just the planted marks.
        EXPECT_EQ(layer->aimEndPoint, engine::Vec2(-1000, -100));
        for (const auto& row : layer->board)
            for (const auto& b : row) {
                EXPECT_EQ(b->markDistance, -1.0f);
                EXPECT_EQ(b->markKind, game::kMarkNone);
            }
    }
}

TEST_F(BoardTest, TouchBelowTheShooterFiresNothing) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    step(2.0);  // the shooter appears and the board takes touches
    const engine::Vec2 shooter = LayerBoardPlay::bottomBubblePoses[0];
    auto& touches = director()->getEventDispatcher();
    // The touch starts 60 below the shooter, moves to 300 above it and returns before it ends. The
    // middle step proves that the same touch can aim, so the hidden marker at the end comes from
    // the return below the shooter. All calls use touch id 1, since they form one gesture.
    touches.dispatchTouchBegan(1, shooter + engine::Vec2(40, -60));
    EXPECT_FALSE(layer->aimTargetMarker->isVisible());
    touches.dispatchTouchMoved(1, shooter + engine::Vec2(40, 300));
    EXPECT_TRUE(layer->aimTargetMarker->isVisible());
    touches.dispatchTouchMoved(1, shooter + engine::Vec2(40, -60));
    touches.dispatchTouchEnded(1, shooter + engine::Vec2(40, -60));
    EXPECT_TRUE(layer->aimTargetCell.isNone());
    EXPECT_FALSE(layer->aimTargetMarker->isVisible());
}

TEST_F(BoardTest, ShotsRingGivesShooterPlacesAndShotCount) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    ASSERT_GE(LayerBoardPlay::bottomBubblePoses.size(), 2u);
    // Index 0 is the place of the bubble to be shot next, and index 1 the place of the one waiting
    // behind it.
    EXPECT_EQ(LayerBoardPlay::bottomBubblePoses[0], engine::Vec2(360, 150));
    EXPECT_EQ(LayerBoardPlay::bottomBubblePoses[1], engine::Vec2(248, 110));
    ASSERT_NE(layer->shotsRing, nullptr);
    // Before the first shot the ring must show the full count that the level store holds.
    EXPECT_EQ(layer->shotsRing->bubblesLeft(), LevelDataStore::bottomBubbleCounts);
}

TEST_F(BoardTest, ShooterTakesTheOrderColorsAndAppears) {
    const std::string level = fixture("keyword_basic.txt");
    // The level is parsed once on its own to learn the expected colors, and the deque is copied.
    // Opening the level fills the same static deque again and uses it up, so afterwards there
    // would be nothing left to compare with.
    ASSERT_TRUE(LevelDataStore::parseKeywordLevel(kKeywordLevel, level));
    const std::deque<BubbleColors> order = LevelDataStore::orderColors;
    ASSERT_EQ(order.size(), 2u);
    installLevel(kKeywordLevel, level);
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->shooterBubbles.size(), 2u);
    EXPECT_EQ(layer->shooterBubbles[0]->color(), order[0]);
    EXPECT_EQ(layer->shooterBubbles[1]->color(), order[1]);
    EXPECT_TRUE(LevelDataStore::orderColors.empty());
    // Right after opening the bubbles have scale 0 and the blocker is on. Both change only as time
    // passes, which is why these checks stand before the two second step.
    EXPECT_EQ(layer->shooterBubbles[0]->getScale(), 0.0f);
    ASSERT_NE(layer->touchBlocker, nullptr);
    EXPECT_TRUE(layer->touchBlocker->isEnabled());
    step(2.0);
    EXPECT_FLOAT_EQ(layer->shooterBubbles[0]->getScale(), layer->bubbleScale);
    // The waiting bubble is shown at 85 percent of the board's bubble scale, the current one at
    // full scale.
    EXPECT_FLOAT_EQ(layer->shooterBubbles[1]->getScale(), layer->bubbleScale * 0.85f);
    EXPECT_FALSE(layer->touchBlocker->isEnabled());
}

TEST_F(BoardTest, TapOnTheShooterSwapsItsBubbles) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    step(2.0);
    // Plain pointers are kept because the swap exchanges the entries of shooterBubbles; going by
    // index later would no longer tell which bubble is which.
    Bubble* first = layer->shooterBubbles[0].get();
    Bubble* second = layer->shooterBubbles[1].get();
    layer->trySwapShooterBubbles({10, -20});
    // The order changes at once, while the bubbles need the following half second to reach each
    // other's places.
    EXPECT_EQ(layer->shooterBubbles[0].get(), second);
    step(0.5);
    EXPECT_EQ(second->getPosition(), LayerBoardPlay::bottomBubblePoses[0]);
    EXPECT_EQ(first->getPosition(), LayerBoardPlay::bottomBubblePoses[1]);
    // No swap with a ball armed, or with a single shot left.
    game::LayerBoosterBall::boosterIndex = game::LayerBoosterBall::kFire;
    layer->trySwapShooterBubbles({0, 0});
    EXPECT_EQ(layer->shooterBubbles[0].get(), second);
    // The index is static and would otherwise stay armed, so the next refusal could come from the
    // ball instead of the shot count.
    game::LayerBoosterBall::boosterIndex = -1;
    // The large negative step runs the counter down to its floor of zero, whatever the level gave,
    // and adding 1 then leaves exactly one shot.
    layer->shotsRing->addBubblesLeft(-1000, true);
    layer->shotsRing->addBubblesLeft(1, true);
    layer->trySwapShooterBubbles({0, 0});
    EXPECT_EQ(layer->shooterBubbles[0].get(), second);
    // The layout follows the shots left: with one left the waiting bubble shrinks to 0 and the
    // current one keeps full scale; with none left, further down, the current one goes to 0 as
    // well.
    layer->layoutShooterQueue();
    EXPECT_FLOAT_EQ(second->getScale(), layer->bubbleScale);
    EXPECT_EQ(first->getScale(), 0.0f);
    layer->shotsRing->addBubblesLeft(-1, true);
    layer->layoutShooterQueue();
    EXPECT_EQ(second->getScale(), 0.0f);
}

TEST_F(BoardTest, QueuedBubblesFollowTheBoardColors) {
    installLevel(kKeywordLevel, "MODE 0\nSIZE 12/1\nLIMIT 0/25\nSTARS 0/0/3000\n2 2 2 2 2 2 2 2 2 2 2 2\n");
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    auto* current = dynamic_cast<ColorBubble*>(layer->shooterBubbles[0].get());
    ASSERT_NE(current, nullptr);
    // Purple does not occur on this board of twelve yellow bubbles. The check has to replace it,
    // and yellow is the only color it can choose, so the result does not depend on chance.
    current->setColor(BubbleColors::Purple);
    layer->checkShooterColors();
    EXPECT_EQ(current->color(), BubbleColors::Yellow);
}

TEST_F(BoardTest, OnlyTheLayerBeingDestroyedGivesUpTheInstance) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    setLevel(kKeywordLevel);
    engine::RefPtr<LayerBoardPlay> older = LayerBoardPlay::create();
    ASSERT_TRUE(older);
    EXPECT_EQ(LayerBoardPlay::instance, older.get());
    engine::RefPtr<LayerBoardPlay> newer = LayerBoardPlay::create();
    ASSERT_TRUE(newer);
    EXPECT_EQ(LayerBoardPlay::instance, newer.get());
    // The pool still holds a reference to each created layer. Without draining it, the resets
    // below would drop one owner but destroy nothing, and the instance pointer would not be
    // tested.
    engine::AutoreleasePool::instance().drain();  // the RefPtrs are now the only owners
    // The older layer goes while the newer one is registered; if its destructor cleared the
    // pointer without comparing, the newer layer would be lost here.
    older.reset();
    EXPECT_EQ(LayerBoardPlay::instance, newer.get());
    newer.reset();
    EXPECT_EQ(LayerBoardPlay::instance, nullptr);
}

TEST_F(BoardTest, LevelStartMessagesAndAnalytics) {
    struct Case {
        int level;
        bool message;
        const char* event;
        const char* params;
    };
    // The digit at the end of the event name is the level divided by 50, rounded down: 9 and 10
    // give 0, 50 gives 1 and 499 gives 9. The parameters are the level padded to three digits and
    // the play number. From level 500 on the table expects no such event, while message 201 starts
    // at level 10.
    const Case cases[] = {
        {9, false, "a_enter_play_times0", "009@1"},
        {10, true, "a_enter_play_times0", "010@1"},
        {50, true, "a_enter_play_times1", "050@1"},
        {499, true, "a_enter_play_times9", "499@1"},
        {500, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        installLevel(c.level, fixture("keyword_basic.txt"));
        // Records pile up in the host, so they are cleared before each opening; otherwise the
        // count of message 201 would include earlier levels.
        host().clearRecords();
        LayerBoardPlay* layer = openLevel(c.level);
        ASSERT_NE(layer, nullptr);
        const std::vector<int> messages = host().messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), 201), c.message ? 1 : 0) << c.level;
        const auto events = host().events();
        const auto it = std::find_if(events.begin(), events.end(), [](const auto& e) {
            // rfind with start position 0 can match only at the beginning, so this tests for the
            // prefix and accepts whatever digit follows.
            return e.name.rfind("a_enter_play_times", 0) == 0;
        });
        if (!c.event) {
            EXPECT_EQ(it, events.end()) << c.level;
        } else {
            ASSERT_NE(it, events.end()) << c.level;
            EXPECT_EQ(it->name, c.event);
            EXPECT_EQ(it->params, c.params);
        }
        layer->removeFromParent();
    }
}

TEST_F(BoardTest, PlayTimesCountThisEntry) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    // A damaged negative count is a first play; the top of the range stays there.
    const struct {
        // Plays are the stored count plus one, so 3 becomes 4. Adding one to INT_MAX would
        // overflow, so that count is kept as it is, and INT_MIN is treated like any other negative
        // count.
        int stored, plays;
    } cases[] = {{3, 4}, {0, 1}, {-5, 1}, {INT_MIN, 1}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setStored(LayerBoardPlay::kPlayTimesKey, c.stored);
        LayerBoardPlay* layer = openLevel(kKeywordLevel);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(LayerBoardPlay::levelPlayTimes, c.plays);
        EXPECT_EQ(stored(LayerBoardPlay::kPlayTimesKey), c.stored);  // written back by the landing, not here
        layer->removeFromParent();
    }
}

TEST_F(BoardTest, TargetCounterByMode) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(game::PlayBoardScreen::hudOf(*layer), nullptr);
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer)->targetCount(), layer->targetCount);
    EXPECT_GT(layer->targetCount, 30);  // the color bubbles of the board
    // The sources get different values (4, 6 and 8, with targetCount above 30), so a mode that
    // reads the wrong one shows a wrong number.
    layer->secondTargetCount = 4;
    LevelDataStore::bossSettings.lives = 6;
    layer->villainThrow.bossTarget = 8;
    // Modes 3 and 5 show 0. Mode 6 shows 1 as long as the level is not finished; the end of the
    // test covers the finished case.
    const std::pair<int, int> cases[] = {{0, layer->targetCount}, {2, 4}, {3, 0}, {4, 6}, {5, 0}, {6, 1}, {7, 8}};
    for (const auto& [mode, expected] : cases) {
        LevelDataStore::mode = mode;
        layer->refreshTargetCounter();
        EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer)->targetCount(), expected) << "mode " << mode;
    }
    // The loop above left mode 7 in the static store, so mode 6 has to be set again.
    LevelDataStore::mode = 6;
    layer->levelFinished = true;
    layer->refreshTargetCounter();
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer)->targetCount(), 0);
}

TEST_F(BoardTest, RotatingBoardSpinsDownFromAKick) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    // The geometry holds its own copy of the mode, so the store and the geometry are both switched
    // to 6.
    LevelDataStore::mode = 6;
    layer->geometry.mode = 6;
    layer->rotationCentreCell = {5, 1};
    layer->rotationSpeed = 0.9f;  // less than a degree pending: nothing moves
    layer->update(1 / 60.0f);
    EXPECT_EQ(layer->rotationAngle, 0.0f);
    // The speed acts as the degrees still to turn, and what has been turned moves into the angle.
    // After 600 updates, ten seconds, a kick of 30 has at most one degree left, so the angle lies
    // between 28 and 30.
    layer->rotationSpeed = 30;
    for (int i = 0; i < 600; ++i) layer->update(1 / 60.0f);
    EXPECT_NEAR(layer->rotationAngle, 29.0f, 1.0f);  // all but the last degree of the kick
    EXPECT_LE(std::fabs(layer->rotationSpeed), 1.0f);
    const Bubble* b = layer->bubbleAt({0, 0});
    EXPECT_NEAR(b->getPositionX(), layer->cellPosition({0, 0}).x, 1e-3);
    // The bubble moves with the board to its cell's new position and takes the board angle with
    // the opposite sign.
    EXPECT_FLOAT_EQ(b->getRotation(), -layer->rotationAngle);
}

// The layer's own layouts are all there, readable, and have the children it looks up.
TEST_F(BoardTest, LayerLayoutsHoldWhatTheLayerLooksUp) {
    installLevel(kKeywordLevel, fixture("keyword_basic.txt"));
    // Set before the level is opened, so that the four booster gauges and buttons checked at the
    // end are filled from known values.
    LevelDataStore::boosterFills = {1, 1, 1, 1};
    // Cleared so that the diagnostics describe this opening and not layouts loaded earlier.
    engine::LayoutDiagnostics::instance().clear();
    LayerBoardPlay* layer = openLevel(kKeywordLevel);
    ASSERT_NE(layer, nullptr);
    const int entries[] = {1577, 113, 156, 1619, 1621, 1639, 1641, 1651, 1657, 1658, 122, 131};
    const auto& d = engine::LayoutDiagnostics::instance();
    for (int entry : entries) {
        const std::string name = game::layoutName(entry);
        // Opening a level may load other layouts too, so the diagnostics are filtered: only
        // entries that contain the name of one of the listed layouts count as failures.
        auto mentions = [&name](const std::string& s) { return s.find(name) != std::string::npos; };
        for (const auto& f : d.missingFiles()) EXPECT_FALSE(mentions(f)) << f;
        for (const auto& f : d.malformedFiles()) EXPECT_FALSE(mentions(f)) << f;
        for (const auto& t : d.unknownTypes()) EXPECT_FALSE(mentions(t)) << t;
        for (const auto& c : d.missingChildren()) EXPECT_FALSE(mentions(c.layout)) << c.layout << ": " << c.name;
    }
    EXPECT_NE(layer->touchBlocker, nullptr);
    EXPECT_NE(layer->launcherNode, nullptr);
    EXPECT_NE(layer->currentBubbleMarker, nullptr);
    EXPECT_NE(layer->aimPointer, nullptr);
    EXPECT_EQ(layer->aimLineImages.size(), 4u);
    EXPECT_EQ(layer->aimDotImages.size(), 8u);
    EXPECT_EQ(layer->aimBounceImages.size(), 8u);
    for (engine::Node* marker : layer->aimEndMarkers) EXPECT_NE(marker, nullptr);
    EXPECT_NE(layer->boosterPreview, nullptr);
    ASSERT_NE(layer->boosterCharge, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(layer->boosterCharge->gaugeNode(i), nullptr) << i;
        EXPECT_NE(layer->boosterCharge->button(i), nullptr) << i;
    }
}

TEST_F(BoardTest, RandomPoolIsDrawnFromTheBack) {
    // The last entry leaves first: 13, then 9, and 5 stays behind. Tests that fill the pool by
    // hand therefore have to list their values in reverse order of use.
    LayerBoardPlay::rands = {5, 9, 13};
    EXPECT_EQ(LayerBoardPlay::nextRandom(), 13);
    EXPECT_EQ(LayerBoardPlay::nextRandom(), 9);
    EXPECT_EQ(LayerBoardPlay::rands.size(), 1u);
    LayerBoardPlay::rands.clear();
    EXPECT_GE(LayerBoardPlay::nextRandom(), 0);  // an empty pool falls back to the C generator
}

}  // namespace
}  // namespace boardtest
