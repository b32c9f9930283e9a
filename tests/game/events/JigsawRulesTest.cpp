// The jigsaw event's record and rules on the stored values alone: what short, long and damaged
// records read as, a new run with and without the guide's step, the run's window, the
// accessors' clamps, tickets to dice, each face's reward, pieces with their milestones, the
// full picture's conversion, a won level's tickets, and what a kill at any write leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/play/LevelWin.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/DrawQueue.h"
#include "tests/support/KillSweep.h"
#include "tests/support/SeededDraws.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using Rules = game::JigsawRules;
using testsupport::Draws;

constexpr GameItem kWatched[] = {GameItem::wildBubble,       GameItem::plusFiveBubbles,  GameItem::undo,
                                 GameItem::preLevelBoosterA, GameItem::preLevelBoosterB, GameItem::preLevelBoosterC,
                                 GameItem::preLevelBoosterD};

// The record and every count a throw may pay, in one comparable row.
struct Snapshot {
    std::string record;
    int coins = 0;
    std::vector<int> items;
    bool operator==(const Snapshot&) const = default;
};

std::string joined(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "*" : "") + std::to_string(values[i]);
    return text;
}

// A record of `pieces` collected pieces (the first ones), with the given dice and tickets.
std::vector<int> record(int tickets, int dice, int pieces, bool convertShown = false) {
    std::vector<int> values(Rules::kConfigSize, 0);
    values[Rules::kTicketsSlot] = tickets;
    values[Rules::kDiceSlot] = dice;
    for (int p = 0; p < pieces; ++p) values[static_cast<size_t>(Rules::kFirstPieceSlot + p)] = 1;
    values[Rules::kConvertShownSlot] = convertShown ? 1 : 0;
    return values;
}

class JigsawRulesTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setRunLeft(50000);
        setStored(game::CoinCounter::kBalanceKey, 500);
        Rules::resetStatics();
    }
    void setRunLeft(int left) const {
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + left);
    }
    void setRecord(const std::string& text) const { store().setString(Rules::kConfigKey, text); }
    void setRecord(const std::vector<int>& values) const { setRecord(joined(values)); }
    std::string storedRecord() const { return store().getString(Rules::kConfigKey); }
    int itemCount(GameItem item) const { return ItemInventory::itemCount(item); }
    Snapshot snapshot() const {
        Snapshot s{storedRecord(), game::CoinCounter::count(), {}};
        for (GameItem item : kWatched) s.items.push_back(itemCount(item));
        return s;
    }
};

TEST_F(JigsawRulesTest, ARecordLoadsFromShortLongAndDamagedTexts) {
    struct Case {
        const char* stored;
        std::vector<int> head;  // the first slots; the rest up to 21 are zeros
        size_t size;
    };
    const Case cases[] = {
        {"", {}, 21},
        {"7", {}, 21},  // a single value is no record
        {"7*3", {7, 3}, 21},
        {"1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18*19*20*21*22*23",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         23},
        {"x*-4*2y**99999999999", {0, -4, 2, 0, 2147483647}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
        setRecord(c.stored);
        std::vector<int> expected = c.head;
        expected.resize(c.size, 0);
        EXPECT_EQ(Rules::config(), expected);
    }
    // Extra stored values survive a change to the record.
    setRecord(cases[3].stored);
    Rules::addDice(1);
    EXPECT_EQ(storedRecord(), "1*3*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18*19*20*21*22*23");
}

TEST_F(JigsawRulesTest, DamagedSlotsReadAsRealCountsFacesAndPieces) {
    setRecord("-7*-3*9");
    EXPECT_EQ(Rules::ticketCount(), 0);
    EXPECT_EQ(Rules::diceCount(), 0);
    EXPECT_EQ(Rules::lastFace(), 5);
    setRecord("0*0*-2");
    EXPECT_EQ(Rules::lastFace(), 0);
    for (int piece : {-1, 16, 1000}) EXPECT_FALSE(Rules::hasPiece(piece)) << piece;

    setRecord(record(0, 3, 0));
    Rules::addDice(-5);
    EXPECT_EQ(Rules::diceCount(), 0);
    Rules::changeTickets(-1);
    EXPECT_EQ(Rules::ticketCount(), 0);
    // Out-of-range faces and pieces are not stored; the record is saved in any case.
    const std::string before = storedRecord();
    Rules::setLastFace(6);
    Rules::setLastFace(-1);
    Rules::setPiece(16, true);
    Rules::setPiece(-1, true);
    EXPECT_EQ(storedRecord(), before);
    Rules::setPiece(15, true);
    Rules::setLastFace(4);
    EXPECT_TRUE(Rules::hasPiece(15));
    EXPECT_EQ(Rules::lastFace(), 4);
    EXPECT_EQ(Rules::collectedPieceCount(), 1);
    // The current face is none or a real face, so the face table is never read outside.
    Rules::setRewardIndex(9);
    EXPECT_EQ(Rules::rewardIndex(), Rules::kNoFace);
    EXPECT_EQ(Rules::face(-1).item, GameItem::preLevelBoosterD);
    EXPECT_EQ(Rules::face(6).item, GameItem::jigsawPiece);
}

TEST_F(JigsawRulesTest, ANewRunKeepsOnlyTheGuidesStep) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"},
        {joined(record(9, 7, 16, true)) + "*44*55", "0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"},
        {"4*1*3*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*3*8", "0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*3"},
    };
    for (const auto& [stored, after] : cases) {
        SCOPED_TRACE("stored \"" + stored + "\"");
        setRecord(stored);
        Rules::reset();
        EXPECT_EQ(storedRecord(), after);
    }
}

TEST_F(JigsawRulesTest, TheRunLastsWhileItsEndIsAtMostADayAhead) {
    const std::pair<int, int> cases[] = {{86400, 86400}, {86401, -1}, {1, 1}, {0, -1}, {-5, -1}};
    for (const auto& [ahead, left] : cases) {
        SCOPED_TRACE("end " + std::to_string(ahead) + " s ahead");
        setRunLeft(ahead);
        EXPECT_EQ(Rules::remainingSeconds(), left);
    }
}

// The event introduces itself once a run: due on the first lobby visit of a run, not again in
// the same run, due again in the next run, and never outside a run.
TEST_F(JigsawRulesTest, TheArrivalIsDueOnceEachRun) {
    EXPECT_TRUE(Rules::shouldShow());
    Rules::markShown();
    EXPECT_FALSE(Rules::shouldShow());
    setRunLeft(80000);
    EXPECT_TRUE(Rules::shouldShow()) << "a new run";
    Rules::markShown();
    EXPECT_FALSE(Rules::shouldShow());
    setRunLeft(0);
    store().remove(Rules::kShownKey);
    EXPECT_FALSE(Rules::shouldShow()) << "no run";
}

TEST_F(JigsawRulesTest, TicketsBecomeTwoDicePerTenAtOpeningAsTheLobbyShowedThem) {
    struct Case {
        int tickets, dice, ticketsAfter, diceAfter, shownBefore;
    };
    const Case cases[] = {{25, 1, 5, 5, 5}, {9, 0, 9, 0, 0}, {10, 0, 0, 2, 2}, {23, 0, 3, 4, 4}, {0, 1, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.dice) + " dice");
        setRecord(record(c.tickets, c.dice, 0));
        EXPECT_EQ(Rules::shownDice(), c.shownBefore);
        Rules::exchangeTickets();
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter);
        EXPECT_EQ(Rules::diceCount(), c.diceAfter);
        EXPECT_EQ(Rules::shownDice(), c.shownBefore) << "the opening gives what the lobby showed";
    }
}

// Each face pays its own reward at the tap, and the die and the face are stored with it.
TEST_F(JigsawRulesTest, EachFacePaysItsRewardWhenThrown) {
    struct Case {
        int draw;
        int face;
        GameItem item;
        int amount;
    };
    const Case cases[] = {
        {0, 0, GameItem::preLevelBoosterD, 1}, {7, 1, GameItem::coins, 2000},       {2, 2, GameItem::preLevelBoosterA, 1},
        {-3, 3, GameItem::preLevelBoosterB, 1}, {4, 4, GameItem::jigsawPiece, 1}, {11, 5, GameItem::jigsawPiece, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        setRecord(record(0, 2, 3));
        const Snapshot before = snapshot();
        const int held = itemCount(c.item);
        Draws draws({c.draw, 0});
        const Rules::Throw thrown = Rules::throwDie(draws.source());
        EXPECT_EQ(thrown.outcome, Rules::ThrowOutcome::reward);
        EXPECT_EQ(thrown.face, c.face);
        EXPECT_EQ(thrown.shownFace, c.face);
        EXPECT_EQ(thrown.item, c.item);
        EXPECT_EQ(thrown.amount, c.amount);
        EXPECT_EQ(Rules::rewardIndex(), c.face);
        EXPECT_EQ(Rules::diceCount(), 1);
        EXPECT_EQ(Rules::lastFace(), c.face);
        const bool piece = c.item == GameItem::jigsawPiece;
        EXPECT_EQ(Rules::collectedPieceCount(), piece ? 4 : 3);
        EXPECT_EQ(thrown.piece, piece ? 3 : Rules::kNoPiece);
        EXPECT_EQ(game::CoinCounter::count(), before.coins + (c.item == GameItem::coins ? 2000 : 0));
        if (!piece && c.item != GameItem::coins) {
            EXPECT_EQ(itemCount(c.item), held + 1);
        }
    }
}

TEST_F(JigsawRulesTest, AThrowWithNoDieChangesNothingAndDrawsNothing) {
    setRecord(record(9, 0, 2));
    const Snapshot before = snapshot();
    Draws draws({1});
    EXPECT_FALSE(Rules::throwDie(draws.source()).thrown());
    EXPECT_EQ(draws.taken(), 0u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(Rules::rewardIndex(), Rules::kNoFace);
}

// A piece goes to the first missing place counting on from the draw, wrapping at 16, and the
// 5th, 11th and 16th pieces pay their milestone rewards in the same throw.
TEST_F(JigsawRulesTest, APieceFillsTheFirstMissingPlaceAndPaysItsMilestone) {
    struct Case {
        std::vector<int> held;
        int draw;
        int piece;
        std::vector<std::pair<GameItem, int>> milestone;
    };
    const Case cases[] = {
        {{}, 7, 7, {}},
        {{14, 15}, 14, 0, {}},
        {{2, 3, 4, 5}, 18, 6, {{GameItem::undo, 2}, {GameItem::plusFiveBubbles, 1}}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1, 15,
         {{GameItem::wildBubble, 1}, {GameItem::undo, 3}, {GameItem::preLevelBoosterC, 1}}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}, 3, 9,
         {{GameItem::wildBubble, 2}, {GameItem::plusFiveBubbles, 2}, {GameItem::preLevelBoosterC, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.size()) + " pieces, draw " + std::to_string(c.draw));
        std::vector<int> values = record(0, 1, 0);
        for (int p : c.held) values[static_cast<size_t>(Rules::kFirstPieceSlot + p)] = 1;
        setRecord(values);
        const Snapshot before = snapshot();
        Draws draws({4, c.draw});
        const Rules::Throw thrown = Rules::throwDie(draws.source());
        EXPECT_EQ(thrown.piece, c.piece);
        EXPECT_TRUE(Rules::hasPiece(c.piece));
        EXPECT_EQ(thrown.piecesAfter, static_cast<int>(c.held.size()) + 1);
        EXPECT_EQ(Rules::collectedPieceCount(), thrown.piecesAfter);
        EXPECT_EQ(thrown.milestone, c.milestone);
        const Snapshot after = snapshot();
        for (size_t k = 0; k < std::size(kWatched); ++k) {
            int paid = 0;
            for (const auto& [item, amount] : c.milestone)
                if (item == kWatched[k]) paid += amount;
            EXPECT_EQ(after.items[k], before.items[k] + paid) << static_cast<int>(kWatched[k]);
        }
        EXPECT_EQ(after.coins, before.coins);
    }
}

// Seeded throws until the picture is full: then a piece face converts once a run and pays the
// coins face's 2000 coins every time, never a seventeenth piece; a new run converts again.
TEST_F(JigsawRulesTest, AFullPictureConvertsOnceThenPaysCoins) {
    setRecord(record(0, 400, 0));
    auto draw = testsupport::seededDraws(17);
    int converts = 0;
    int fullPieceFaces = 0;
    bool sawMilestone16 = false;
    for (int n = 0; n < 300; ++n) {
        const bool wasFull = Rules::collectedPieceCount() == Rules::kPieces;
        const int coins = game::CoinCounter::count();
        const Rules::Throw thrown = Rules::throwDie(draw);
        ASSERT_TRUE(thrown.thrown());
        sawMilestone16 = sawMilestone16 || (!thrown.milestone.empty() && thrown.piecesAfter == 16);
        const bool pieceFace = Rules::face(thrown.face).item == GameItem::jigsawPiece;
        if (!(wasFull && pieceFace)) {
            EXPECT_EQ(thrown.outcome, Rules::ThrowOutcome::reward);
            continue;
        }
        ++fullPieceFaces;
        if (thrown.outcome == Rules::ThrowOutcome::convert) ++converts;
        EXPECT_EQ(thrown.outcome, fullPieceFaces == 1 ? Rules::ThrowOutcome::convert : Rules::ThrowOutcome::reward);
        EXPECT_EQ(thrown.piece, Rules::kNoPiece);
        EXPECT_EQ(thrown.shownFace, Rules::kCoinsFace);
        EXPECT_EQ(Rules::rewardIndex(), Rules::kCoinsFace);
        EXPECT_EQ(thrown.item, GameItem::coins);
        EXPECT_EQ(game::CoinCounter::count(), coins + 2000);
        EXPECT_EQ(Rules::collectedPieceCount(), 16);
        EXPECT_TRUE(Rules::isConvertShown());
    }
    EXPECT_TRUE(sawMilestone16);
    EXPECT_GE(fullPieceFaces, 2);
    EXPECT_EQ(converts, 1);
    Rules::reset();
    EXPECT_FALSE(Rules::isConvertShown());
}

TEST_F(JigsawRulesTest, AWonLevelsStarsBecomeTicketsWhileTheRunLasts) {
    setRecord(record(7, 1, 0));
    Rules::creditLevelTickets(41, 3);
    EXPECT_EQ(Rules::ticketCount(), 10);
    const Rules::Credit credit = Rules::lastCredit();
    EXPECT_TRUE(credit.made);
    EXPECT_EQ(credit.before, 7);
    EXPECT_EQ(credit.after, 10);
    EXPECT_EQ(credit.dice, 1);
    // The panel converts nothing: the dice wait for the layer.
    EXPECT_EQ(Rules::diceCount(), 1);
    Rules::creditLevelTickets(42, -2);
    EXPECT_EQ(Rules::ticketCount(), 10);

    setRunLeft(0);
    Rules::creditLevelTickets(43, 3);
    EXPECT_FALSE(Rules::lastCredit().made);
    EXPECT_EQ(Rules::ticketCount(), 10);
}

// A process killed after any write to the store keeps either nothing or the whole of a throw
// (its die, face, reward, piece and milestone) or of a won level's tickets with its paid mark.
TEST_F(JigsawRulesTest, AKillAtAnyWriteKeepsEachChangeWhole) {
    enum class Act { coinsFace, boosterFace, milestonePiece, convert, win };
    struct Case {
        const char* what;
        Act act;
        std::vector<int> record;
        int faceDraw;
    };
    const Case cases[] = {
        {"the coins face", Act::coinsFace, record(0, 2, 3), 1},
        {"a booster face", Act::boosterFace, record(0, 2, 3), 0},
        {"the 16th piece", Act::milestonePiece, record(0, 2, 15), 4},
        {"the convert of a full picture", Act::convert, record(0, 2, 16), 5},
        {"a won level", Act::win, record(4, 0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto prepare = [this, &c] {
            setStored(game::CoinCounter::kBalanceKey, 500);
            store().remove(game::LevelWin::kPaidKey);
            setRecord(c.record);
            for (GameItem item : kWatched) setStored(ItemInventory::countKey(item), 1);
        };
        auto act = [&c] {
            if (c.act == Act::win) {
                game::LevelWin::pay({41, 100, 3, 0});
                return;
            }
            Rules::throwDie([&c, n = 0]() mutable { return n++ == 0 ? c.faceDraw : 0; });
        };
        std::function<void(const Snapshot&, bool)> paidMark;
        if (c.act == Act::win) {
            paidMark = [](const Snapshot&, bool whole) {
                EXPECT_EQ(game::LevelWin::isPaid(41), whole) << "the tickets go with the paid mark";
            };
        }
        testsupport::expectEveryKillKeepsTheChangeWhole<Snapshot>(settings_.path(), prepare, act,
                                                                  [this] { return snapshot(); }, paidMark);
    }
}

}  // namespace
