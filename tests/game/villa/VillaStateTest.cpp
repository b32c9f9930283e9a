/*
 * Checks the villa's rules in the store: which room shows, what a piece costs, what a purchase and
 * a completion write, and how the view table falls back. Tests write keys, call VillaState or
 * LayerVillaRoom and read the keys back, with damaged values among the cases. Completion tests
 * start from prepare, which leaves a room one piece short, and judge the result through account
 * and expectCompleted or expectUntouched. One of them repeats the purchase in a child process
 * killed at successive writes. The curve and table tests need no store.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/SettingsStore.h"
#include "game/base/GameItem.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaProgressItem.h"
#include "game/villa/VillaState.h"
#include "game/villa/VillaViewTable.h"
#include "tests/game/app/HudFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::LayerVillaRoom;
using game::VillaProgressItem;
using game::VillaState;
using Purchase = VillaState::Purchase;

std::string key(const char* format, int room) { return VillaState::roomKey(format, room); }

class VillaStateTest : public hudtest::HudTest {
protected:
    // The room-building record with `built` items of the second area built.
    void setSecondAreaBuilt(int built) const {
        // The record is 37 values joined by '*', with the second area in slots 21 to 35. With 14
        // built, slots 21 to 34 hold "2" and slot 35 holds "0"; with 15 the area is full.
        std::string record = "1";
        for (int slot = 1; slot < 37; ++slot)
            record += std::string("*") + (slot >= 21 && slot < 21 + built ? "2" : "0");
        store().setString("build_config", record);
    }
    // Forgets every villa key, as a fresh store has none.
    void clearVilla() const {
        // Cases share one store, so a key left by one would decide the next. The coin balance
        // isn't cleared here; prepare sets it itself.
        for (const char* k : {"build_config", "maxPetIndex", "villa2InIndex", "show_villa_red_dot", "firstClearHouse",
                              LayerVillaRoom::kStarCountKey})
            store().remove(k);
        for (int r = 0; r < VillaState::kRooms; ++r)
            for (const char* f : {"complete_pet_%d", "unlock_pet_%d", "furnitureIndex_%d", "villaCollectTimes_%d"})
                store().remove(key(f, r));
    }
    void setRoom(int room, int bought) const { setStored(key("furnitureIndex_%d", room), bought); }
    bool flag(const std::string& name) const { return store().getBool(name, false); }
};

TEST_F(VillaStateTest, TheVillaShowsFromTheFullSecondAreaUntilEveryRoomIsComplete) {
    struct Case {
        const char* what;
        int built;
        int maxPet;
        int requested;
        bool lastRoomComplete;
        bool show;
        int room;
    };
    // The villa needs 15 built items; -1 means no record under built and no request under
    // requested. A request is followed up to the newest room: 1 with newest 3 gives 1, but 3 with
    // newest 1 gives 1, and -7 counts as none. A newest room of 9 reads as 4. Once the last room
    // is complete, the villa shows again just for a request.
    const Case cases[] = {
        {"one item short", 14, 0, -1, false, false, 0},
        {"second area built", 15, 0, -1, false, true, 0},
        {"the newest room", 15, 3, -1, false, true, 3},
        {"a room the overview asked for", 15, 3, 1, false, true, 1},
        {"every room complete, nothing asked", 15, 4, -1, true, false, 4},
        {"every room complete, room 2 asked", 15, 4, 2, true, true, 2},
        {"a request beyond the newest room", 15, 1, 3, false, true, 1},
        {"a damaged request", 15, 2, -7, false, true, 2},
        {"a damaged newest room", 15, 9, -1, false, true, 4},
        {"no build record", -1, 0, -1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearVilla();
        if (c.built >= 0) setSecondAreaBuilt(c.built);
        setStored("maxPetIndex", c.maxPet);
        setStored("villa2InIndex", c.requested);
        store().setBool(key("complete_pet_%d", 4), c.lastRoomComplete);
        // Set beforehand so that the check below proves loading clears the red dot, not that it
        // was absent.
        store().setBool("show_villa_red_dot", true);
        LayerVillaRoom::loadVillaState();
        EXPECT_EQ(LayerVillaRoom::isShow(), c.show);
        EXPECT_EQ(LayerVillaRoom::m_petIndex, c.room);
        // Loading uses the request up even when it was damaged or out of range, so the next load
        // goes by the newest room.
        EXPECT_EQ(stored("villa2InIndex", -1), -1) << "a request is used once";
        EXPECT_TRUE(flag(key("unlock_pet_%d", 0)));
        EXPECT_FALSE(flag("show_villa_red_dot"));
    }
}

TEST_F(VillaStateTest, ThePieceCostAndTheGuideFollowTheRoomAndTheStars) {
    // Numbers outside 0 to 4 take the nearest room's price: -2 costs 3 like room 0, and 8 costs 6
    // like room 4.
    for (auto [room, cost] : {std::pair{0, 3}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {-2, 3}, {8, 6}})
        EXPECT_EQ(VillaState::pieceCost(room), cost) << "room " << room;

    setSecondAreaBuilt(15);
    struct Case {
        int stars;
        bool seen;
        bool due;
    };
    // The guide needs at least 3 stars, the price of a piece in room 0, and firstClearHouse still
    // false. 2 stars miss the first condition, 40 stars with the flag set miss the second.
    for (const Case& c : {Case{3, false, true}, Case{2, false, false}, Case{40, true, false}}) {
        LayerVillaRoom::setStarCount(c.stars);
        store().setBool("firstClearHouse", c.seen);
        LayerVillaRoom::loadVillaState();
        EXPECT_EQ(LayerVillaRoom::shouldShowGuide(), c.due) << c.stars << " stars";
    }
    // 30 stars and an unseen guide would do, so the area one item short is what holds the guide
    // back.
    setSecondAreaBuilt(14);
    LayerVillaRoom::setStarCount(30);
    store().setBool("firstClearHouse", false);
    LayerVillaRoom::loadVillaState();
    EXPECT_FALSE(LayerVillaRoom::shouldShowGuide()) << "no guide while the build areas show";
}

TEST_F(VillaStateTest, BuyingAPieceStoresItAndChargesItsStarsOrRefusesWhenShort) {
    struct Case {
        const char* what;
        int room;
        int bought;
        int stars;
        Purchase outcome;
        int boughtAfter;
        int starsAfter;
    };
    // A refusal leaves the stored count alone, even 90 in a room of 24. A negative count is taken
    // as 0, so -5 becomes 1 after the purchase, and a balance of -20 reads as 0 stars and buys
    // nothing.
    const Case cases[] = {
        {"the first piece at its price", 0, 0, 3, Purchase::bought, 1, 0},
        {"the first piece with stars left", 0, 0, 10, Purchase::bought, 1, 7},
        {"one star short", 1, 4, 5, Purchase::notEnoughStars, 4, 5},
        {"a dearer room at its price", 2, 10, 6, Purchase::bought, 11, 0},
        {"a complete room", 3, 26, 50, Purchase::roomComplete, 26, 50},
        {"a damaged count above the room", 0, 90, 50, Purchase::roomComplete, 90, 50},
        {"a damaged negative count", 0, -5, 3, Purchase::bought, 1, 0},
        {"a damaged negative balance", 0, 0, -20, Purchase::notEnoughStars, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearVilla();
        setStored("maxPetIndex", 4);
        setRoom(c.room, c.bought);
        setStored(LayerVillaRoom::kStarCountKey, c.stars);
        const VillaState::PurchaseResult r = VillaState::buyNextPiece(c.room);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(stored(key("furnitureIndex_%d", c.room)), c.boughtAfter);
        EXPECT_EQ(LayerVillaRoom::starCount(), c.starsAfter);
    }
}

// What a completion changes in the store.
struct RoomAccount {
    int bought = 0;
    int stars = 0;
    bool complete = false;
    int maxPet = 0;
    bool nextUnlocked = false;
    bool redDot = false;
    int giftMarks = 0;
    int coins = 0;
};

class VillaCompletionTest : public VillaStateTest {
protected:
    // 20 stars pay for one piece in any room, leaving 17 in room 0 and 14 in the others. Starting
    // from 100 coins, a paid gift shows as 5100 or more.
    static constexpr int kStars = 20;
    static constexpr int kCoins = 100;

    // The newest room one piece short.
    void prepare(int room) const {
        clearVilla();
        setStored("maxPetIndex", room);
        setRoom(room, VillaState::pieceCount(room) - 1);
        setStored(LayerVillaRoom::kStarCountKey, kStars);
        setStored(game::CoinCounter::kBalanceKey, kCoins);
    }
    RoomAccount account(int room) const {
        // Room 4 has no next room, so its own unlock flag is read, and expectCompleted wants it
        // set there too. The values below follow the order of RoomAccount's fields and must stay
        // in it.
        const int next = room < 4 ? room + 1 : 4;
        return {stored(key("furnitureIndex_%d", room)),    LayerVillaRoom::starCount(),
                flag(key("complete_pet_%d", room)),        stored("maxPetIndex"),
                flag(key("unlock_pet_%d", next)),          flag("show_villa_red_dot"),
                stored(key("villaCollectTimes_%d", room)), game::CoinCounter::count()};
    }
    void expectUntouched(int room, const RoomAccount& a) const {
        EXPECT_EQ(a.bought, VillaState::pieceCount(room) - 1);
        EXPECT_EQ(a.stars, kStars);
        EXPECT_FALSE(a.complete);
        EXPECT_EQ(a.maxPet, room);
        EXPECT_EQ(a.giftMarks, 0);
        EXPECT_EQ(a.coins, kCoins);
    }
    // The room complete, the next one open and, for rooms 0 to 3, the gift paid.
    void expectCompleted(int room, const RoomAccount& a) const {
        EXPECT_EQ(a.bought, VillaState::pieceCount(room));
        EXPECT_EQ(a.stars, kStars - VillaState::pieceCost(room));
        EXPECT_TRUE(a.complete);
        EXPECT_EQ(a.maxPet, room < 4 ? room + 1 : 4);
        EXPECT_TRUE(a.nextUnlocked);
        EXPECT_EQ(a.redDot, room < 4);
        EXPECT_EQ(a.giftMarks, room < 4 ? 1 : 0);
        // The gift is checked as at least 5000 coins, not as one exact sum. Room 4 pays none, so
        // there the balance must match exactly.
        if (room < 4) {
            EXPECT_GE(a.coins, kCoins + 5000);
        } else {
            EXPECT_EQ(a.coins, kCoins);
        }
    }
};

TEST_F(VillaCompletionTest, CompletingARoomUnlocksTheNextPetAndRoom) {
    for (int room = 0; room < VillaState::kRooms; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        prepare(room);
        const VillaState::PurchaseResult r = VillaState::buyNextPiece(room);
        EXPECT_EQ(r.outcome, Purchase::bought);
        EXPECT_TRUE(r.completed);
        expectCompleted(room, account(room));
        EXPECT_EQ(VillaState::buyNextPiece(room).outcome, Purchase::roomComplete) << "nothing more to buy";
        EXPECT_EQ(account(room).giftMarks, room < 4 ? 1 : 0);
    }
    // An older room completed late (a damaged store) opens nothing new.
    prepare(1);
    // prepare made room 1 the newest; raising that to 3 turns it into an older room. Its last
    // piece then reports no completion, and maxPetIndex stays 3.
    setStored("maxPetIndex", 3);
    EXPECT_FALSE(VillaState::buyNextPiece(1).completed);
    EXPECT_EQ(stored("maxPetIndex"), 3);
    EXPECT_FALSE(flag(key("complete_pet_%d", 1)));
}

// Whatever write the game dies after, the last piece is either not bought and nothing changed,
// or bought with its stars, the room's completion, the next room and the gift all stored.
TEST_F(VillaCompletionTest, AKillAtAnyWriteLeavesTheLastPurchaseWholeOrUndone) {
    for (int room : {1, 4}) {
        bool sawUndone = false;
        bool sawWhole = false;
        int killAt = 1;
        for (; killAt < 40; ++killAt) {
            SCOPED_TRACE("room " + std::to_string(room) + " killed after write " + std::to_string(killAt));
            // Each try needs a fresh start, because the child of the try before may have changed
            // the file.
            prepare(room);
            const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt,
                                                                   [room] { VillaState::buyNextPiece(room); });
            ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut) << code;
            // The child changed the file, not this process's memory, so the store is closed and
            // reopened to read what a restarted game would find.
            store().close();
            ASSERT_TRUE(store().open(settings_.path()));
            const RoomAccount a = account(room);
            if (a.bought == VillaState::pieceCount(room)) {
                expectCompleted(room, a);
                sawWhole = true;
            } else {
                expectUntouched(room, a);
                sawUndone = true;
            }
            // The child finished before reaching write killAt, so higher numbers would add
            // nothing. The break comes after the checks, so the undisturbed run is judged as well.
            if (code == testsupport::kPlayedOut) break;
        }
        // Both outcomes must have occurred, or the kills would have missed one side of the point
        // where the purchase takes hold. killAt below 40 shows the loop ended by the break, not by
        // running out of tries.
        EXPECT_TRUE(sawUndone && sawWhole);
        EXPECT_LT(killAt, 40);
    }
}

// Leaving the lobby while the purchase's animation runs (before the villa widget's delayed
// refresh) no longer loses the gift; the next lobby's widget neither pays it again nor misses
// it, and one popup shows it.
TEST_F(VillaCompletionTest, LeavingTheLobbyRightAfterTheLastPieceKeepsTheGift) {
    prepare(2);
    engine::Node* node = placeLayout(VillaProgressItem::kLayoutEntry, {500, 900});
    VillaProgressItem* villa = VillaProgressItem::create();
    ASSERT_TRUE(node && villa);
    villa->attachToLayout(node, 2, runningScene());
    ASSERT_EQ(VillaState::buyNextPiece(2).outcome, Purchase::bought);
    // The scene is replaced 0.5 s into this delayed refresh. The 6 s that follow give anything
    // still pending time to run before the account is taken.
    villa->refreshAfterDelay({0, 0});
    step(0.5);
    run(engine::Scene::create());  // the lobby is left
    step(6.0);
    const RoomAccount paid = account(2);
    expectCompleted(2, paid);

    engine::Node* again = placeLayout(VillaProgressItem::kLayoutEntry, {500, 900});
    VillaProgressItem* next = VillaProgressItem::create();
    ASSERT_TRUE(again && next);
    next->attachToLayout(again, 2, runningScene());
    next->refreshView(true);
    step(6.0);
    EXPECT_EQ(account(2).coins, paid.coins);
    EXPECT_EQ(account(2).giftMarks, 1);
}

// A store from before the gift came with the purchase: a full room without its gift mark is
// rewarded by the next refresh of its widget, once.
TEST_F(VillaCompletionTest, AFullRoomWithoutItsGiftIsRewardedOnceWhenNextShown) {
    prepare(0);
    // prepare left 23 of 24 pieces. Writing 24 directly bypasses buyNextPiece, so the room is full
    // without a gift mark.
    setRoom(0, 24);
    for (int i = 0; i < 2; ++i) {
        engine::Node* node = placeLayout(VillaProgressItem::kLayoutEntry, {500, 900});
        VillaProgressItem* villa = VillaProgressItem::create();
        ASSERT_TRUE(node && villa);
        villa->attachToLayout(node, 0, runningScene());
        // The first attach pays, without any step, and the second finds the mark. Two gifts of at
        // least 5000 would bring the balance to 10100 or more, above the upper bound of 8100.
        EXPECT_EQ(stored(key("villaCollectTimes_%d", 0)), 1);
        EXPECT_GE(game::CoinCounter::count(), kCoins + 5000);
        EXPECT_LE(game::CoinCounter::count(), kCoins + 8000) << "paid once";
    }
}

TEST(VillaCurve, ControlPointsLieTwoFifthsAlongAndAside) {
    // From (0, 0) to (10, 0) both points lie at x = 4, two fifths of 10, and 1.2 off the line: y
    // is -1.2 here and +1.2 for the left one.
    const engine::Vec2 right = LayerVillaRoom::curveControlPoint({0, 0}, {10, 0});
    const engine::Vec2 left = LayerVillaRoom::curveControlPointLeft({0, 0}, {10, 0});
    EXPECT_NEAR(right.x, 4.0f, 1e-4);
    EXPECT_NEAR(right.y, -1.2f, 1e-4);
    EXPECT_NEAR(left.x, 4.0f, 1e-4);
    EXPECT_NEAR(left.y, 1.2f, 1e-4);
    // Equal ends have no direction and zero length. The point itself is expected; dividing by that
    // length would give NaN, which fails these comparisons.
    const engine::Vec2 same = LayerVillaRoom::curveControlPoint({5, 5}, {5, 5});
    EXPECT_FLOAT_EQ(same.x, 5.0f);
    EXPECT_FLOAT_EQ(same.y, 5.0f);
}

}  // namespace

namespace {

// The authored view table read from good and damaged text: bad lines are skipped, a missing
// line reads as the room's middle, counts and rooms out of range fall back to the nearest.
TEST(VillaViewTableTest, ReadsGoodLinesAndFallsBackOnDamagedOnes) {
    const std::string text =
        "# comment\n"
        "0\t0\t800\t320\t-440\t0\t0\t1020\t240\n"
        "0\t1\t880\t780\t-520\t-140\t-60\t1100\t240\n"
        "0\t2\tx\t1\t2\t3\t4\t5\t6\n"                  // unreadable
        "0\t3\t1\t2\n"                                 // too short
        "7\t0\t1\t2\t3\t4\t5\t6\t7\n"                  // no such room
        "1\t30\t1\t2\t3\t4\t5\t6\t7\n"                 // past the room's pieces
        "2\t27\t800\t600\t-440\t-100\t0\t900\t240\n";  // the complete room
    const game::VillaViewTable table = game::VillaViewTable::parse(text);
    EXPECT_EQ(table.lineCount(), 3);
    struct Case {
        int room;
        int count;
        bool found;
        float hintX;
        float viewTallY;
    };
    const Case cases[] = {
        {0, 0, true, 800, 0},  {0, 1, true, 880, -60}, {0, 2, false, 800, 0},   {0, 3, false, 800, 0},
        {2, 27, true, 800, 0}, {2, 99, true, 800, 0},  {-3, 1, true, 880, -60}, {1, 5, false, 1200, 0},
    };
    for (const Case& c : cases) {
        const game::VillaView v = table.at(c.room, c.count);
        EXPECT_EQ(v.found, c.found) << c.room << "/" << c.count;
        EXPECT_FLOAT_EQ(v.hint.x, c.hintX) << c.room << "/" << c.count;
        EXPECT_FLOAT_EQ(v.viewTallY, c.viewTallY) << c.room << "/" << c.count;
    }
    EXPECT_EQ(game::VillaViewTable::parse("").lineCount(), 0);
}

}  // namespace
