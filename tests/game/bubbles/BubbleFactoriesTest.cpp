// The factories: what every level code and record becomes, the random draws they take from the
// shared queue, and the bounded "draw again until it differs".
#include <gtest/gtest.h>

#include "engine/core/Label.h"
#include "engine/ui/TextAtlas.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/ColorChangingBubbles.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::Bubble;
using game::BubbleColors;
using game::BubbleTopKind;
using game::ColorBubble;
// One-letter names keep the tables below to one case per row. N stands for no color at all, S for
// the Special color; both are values a bubble can store.
constexpr BubbleColors R = BubbleColors::Red, Y = BubbleColors::Yellow, G = BubbleColors::Green,
                       B = BubbleColors::Blue, V = BubbleColors::Purple, P = BubbleColors::Pink,
                       O = BubbleColors::Orange, C = BubbleColors::Cyan, S = BubbleColors::Special,
                       N = BubbleColors::None;

// Adds nothing to the shared fixture; the name only groups these tests into a suite of their own.
class BubbleFactoriesTest : public BubbleTest {};

// Reads the stored second color. A null bubble also gives N, the same answer as a bubble with one
// color, so a test that must tell them apart has to check the pointer first.
BubbleColors second(Bubble* b) { return b ? b->storedSecondColor() : N; }

// The text of the code marker a factory puts on a cell it gives no meaning.
std::string markerText(Bubble* b) {
    // The marker is looked up by name among the direct children, and its text is read from either
    // node type a marker may use. An empty result means no bubble, no marker or a marker of some
    // other node type, so an expected "" stands for "this code has a meaning".
    engine::Node* marker = b ? b->getChildByName("CodeMarker") : nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(marker)) return label->getString();
    if (auto* atlas = dynamic_cast<engine::TextAtlas*>(marker)) return atlas->getString();
    return "";
}

// Walks known cell codes through the factory and compares the stored state, with no refresh asked
// for here. What the table can't hold, such as a flip, a sign or an angle, follows after the loop.
TEST_F(BubbleFactoriesTest, CellCodesMakeTheirKinds) {
    struct Case {
        int code;
        int type;
        BubbleColors color, color2;
        // Rows with -1 make no claim about the flags; a flag set on such a bubble would not fail
        // the row.
        int top;  // -1: no flag to check
    };
    // Converted to int once, because the column also has to hold -1.
    const int ES = static_cast<int>(BubbleTopKind::ExtraShots), GEM = static_cast<int>(BubbleTopKind::Gem);
    // Columns are code, type, first color, second color, top flag. Code 11 reads as type 1, Red,
    // one color, with the gem flag; code 30 as type 1, Red and Blue. Several codes may give the
    // same result: 46 and 70 both make Yellow with Green.
    const Case cases[] = {
        {0, 0, N, N, -1},   {1, 1, R, N, -1},    {5, 1, V, N, -1},     {6, 14, N, N, -1},    {11, 1, R, N, GEM},
        {15, 1, V, N, GEM}, {16, 17, N, N, -1},  {17, 2, N, N, -1},    {18, 18, N, N, -1},   {19, 20, N, N, -1},
        {20, 20, N, N, -1}, {23, 1, R, N, ES},   {25, 19, N, N, -1},   {26, 21, N, N, -1},   {27, 19, N, N, -1},
        {30, 1, R, B, -1},  {31, 1, R, G, -1},   {32, 1, Y, R, -1},    {33, 16, N, N, -1},   {34, 12, N, N, -1},
        {39, 1, B, N, ES},  {40, 1, G, N, ES},   {41, 1, Y, N, ES},    {42, 11, N, N, -1},   {43, 3, N, N, -1},
        {44, 1, B, G, -1},  {45, 1, Y, B, -1},   {46, 1, Y, G, -1},    {47, 7, N, N, -1},    {49, 1, V, R, -1},
        {52, 1, V, B, -1},  {59, 1, S, N, static_cast<int>(BubbleTopKind::Crown)},
        {62, 1, P, N, -1},  {64, 1, C, N, -1},   {66, 1, B, V, -1},    {67, 1, C, G, -1},    {70, 1, Y, G, -1},
        {72, 1, Y, C, -1},  {78, 1, Y, V, -1},   {89, 1, V, N, ES},    {92, 1, C, N, ES},    {93, 1, P, N, GEM},
        {95, 1, C, N, GEM}, {96, 10, N, N, -1},  {97, 50, N, N, -1},
    };
    for (const Case& c : cases) {
        // Column 4 and row 7 differ on purpose, so swapping the two arguments anywhere on the way
        // would show.
        Bubble* b = Bubble::createFromCellCode(c.code, 0, 4, 7);
        ASSERT_NE(b, nullptr) << c.code;
        EXPECT_EQ(b->type, c.type) << c.code;
        EXPECT_EQ(b->storedColor(), c.color) << c.code;
        EXPECT_EQ(second(b), c.color2) << c.code;
        if (c.top >= 0) {
            EXPECT_EQ(b->topFlags[size_t(c.top)], 1) << c.code;
        }
        EXPECT_EQ(b->column, 4);
        EXPECT_EQ(b->row, 7);
        // The bubble keeps the raw code it came from, even where several codes lead to the same
        // type.
        EXPECT_EQ(b->cellCode, c.code);
        // Code 96 makes type 10, the type that codes without meaning also get, so the missing
        // marker is what sets it apart.
        EXPECT_EQ(markerText(b), "") << c.code;
    }
    // Codes 19 and 20 share type 20 and differ only in the flip. The static_cast checks nothing at
    // run time, so these lines rely on the types confirmed by the table above; a code that changes
    // its kind must change here too.
    EXPECT_TRUE(static_cast<game::WormBubble*>(Bubble::createFromCellCode(20, 0, 0, 0))->flipped);
    EXPECT_FALSE(static_cast<game::WormBubble*>(Bubble::createFromCellCode(19, 0, 0, 0))->flipped);
    EXPECT_EQ(static_cast<game::SignBubble*>(Bubble::createFromCellCode(27, 0, 0, 0))->sign, -1);
    // The four codes don't run in order of angle: 34 and 35 are the 30 degree pair, 36 and 37 the
    // 90 degree pair, negative first in each.
    const std::pair<int, int> arrows[] = {{34, -30}, {35, 30}, {36, -90}, {37, 90}};
    for (auto [code, angle] : arrows)
        EXPECT_EQ(static_cast<game::DirectionBubble*>(Bubble::createFromCellCode(code, 0, 0, 0))->angle, angle);
    // An empty cell made from code 0 starts with -1 here rather than 0, which could be read as a
    // real angle.
    EXPECT_EQ(static_cast<game::EmptyCellBubble*>(Bubble::createFromCellCode(0, 0, 0, 0))->windAngle, -1);
}

// A code with no meaning must neither return null nor fail the load: it becomes a type 10 bubble
// that shows its number. The list mixes gaps between known codes with values beyond them and
// negative ones.
TEST_F(BubbleFactoriesTest, CellCodesWithoutMeaningShowAMarkedBubble) {
    for (int code : {8, 9, 10, 21, 22, 24, 28, 38, 48, 53, 58, 60, 61, 65, 68, 69, 71, 73, 88, 98, 1000, -1, -77}) {
        Bubble* b = Bubble::createFromCellCode(code, 0, 0, 0);
        ASSERT_NE(b, nullptr) << code;
        EXPECT_EQ(b->type, 10) << code;
        // The number is printed as it came, sign included, so -77 shows as "-77".
        EXPECT_EQ(markerText(b), std::to_string(code));
        // For cell codes the marker has to be a Label in particular, since its text color and font
        // size are checked below.
        auto* label = dynamic_cast<engine::Label*>(b->getChildByName("CodeMarker"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
        EXPECT_FLOAT_EQ(label->getFontSize(), 50);
    }
}

// The second argument of the cell factory adds an overlay or a state to the bubble that the first
// one makes. Each row holds a test for what its extra code should leave behind.
TEST_F(BubbleFactoriesTest, ExtraCodes) {
    struct Case {
        int extra;
        std::function<bool(Bubble&)> check;
    };
    // Comparing topFlags with a value-initialized array checks that all flags are zero at once.
    // Extras 3 and 4 set the same Cover flag and differ in coverState, 2 for closed and 1 for
    // open. Extras 2, -4 and 99 have no meaning and must leave the flags untouched.
    const Case cases[] = {
        {0, [](Bubble& b) { return b.topFlags == decltype(b.topFlags){} && !b.chained && b.coverState == -1; }},
        {1, [](Bubble& b) { return b.hasTop(BubbleTopKind::Shell); }},
        {3, [](Bubble& b) { return b.coverState == 2 && b.hasTop(BubbleTopKind::Cover); }},
        {4, [](Bubble& b) { return b.coverState == 1 && b.hasTop(BubbleTopKind::Cover); }},
        {5, [](Bubble& b) { return b.hasTop(BubbleTopKind::Net); }},
        {6, [](Bubble& b) { return b.hasTop(BubbleTopKind::Ice); }},
        {8, [](Bubble& b) { return b.hasTop(BubbleTopKind::Octopus); }},
        {10, [](Bubble& b) { return b.chained; }},
        {2, [](Bubble& b) { return b.topFlags == decltype(b.topFlags){}; }},
        {-4, [](Bubble& b) { return b.topFlags == decltype(b.topFlags){}; }},
        {99, [](Bubble& b) { return b.topFlags == decltype(b.topFlags){}; }},
    };
    for (const Case& c : cases) {
        // Code 1 is a plain Red bubble with no flags of its own, so whatever a row finds came from
        // the extra.
        Bubble* b = Bubble::createFromCellCode(1, c.extra, 0, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(c.check(*b)) << "extra " << c.extra;
        // The stored color is read because color() gives None under a closed cover, while the Red
        // underneath must survive every extra.
        EXPECT_EQ(b->storedColor(), R);
    }
    // A closed cover from an extra code survives the first refresh (it brings its cover).
    Bubble* covered = placed(Bubble::createFromCellCode(2, 3, 0, 0));
    EXPECT_EQ(covered->coverState, 2);
    // The color is hidden, not lost: color() answers None for as long as the cover is closed.
    EXPECT_EQ(covered->color(), N);
}

// With no color list for the level, code 7 falls back to five colors, picked by the remainder of
// the draw.
TEST_F(BubbleFactoriesTest, RandomColorCellWithEmptyList) {
    game::LevelDataStore::randomColors.clear();
    for (int r : {0, 3, 4, 7, 123456}) {
        // The cell takes two draws in this order: the color, then the chance of extra shots. 50
        // lies above the limit, so the color is tested alone.
        queueDraws({r, 50});
        Bubble* b = Bubble::createFromCellCode(7, 0, 0, 0);
        // A draw of 7 gives 7 % 5 + 1 = 3 and a draw of 4 gives 5, so the result stays within 1 to
        // 5 however large the draw is.
        EXPECT_EQ(b->storedColor(), game::toColor(r % 5 + 1));
        EXPECT_TRUE(b->hasTop(BubbleTopKind::RandomColor));
        EXPECT_FALSE(b->hasExtraShots());
    }
    queueDraws({0, 2});
    EXPECT_TRUE(Bubble::createFromCellCode(7, 0, 0, 0)->hasExtraShots()) << "extra shots at r mod 100 <= 2";
    // 103 leaves 3, the first value above the limit of 2.
    queueDraws({0, 103});
    EXPECT_FALSE(Bubble::createFromCellCode(7, 0, 0, 0)->hasExtraShots());
    // No queued draw may be left behind: the queue is shared, so a leftover would shift the random
    // results of whatever is made next.
    EXPECT_TRUE(game::LayerBoardPlay::rands.empty());
}

// Code 29 asks for two different random colors. The second is drawn again while it equals the
// first, and these cases cover the ways that can end: a different draw, no other color in the
// list, or the limit on redraws.
TEST_F(BubbleFactoriesTest, TwoColorCellNeverRepeatsAColorAndNeverHangs) {
    game::LevelDataStore::randomColors = {R, G, B};
    for (int seed = 0; seed < 200; ++seed) {
        std::srand(unsigned(seed));
        // Each value from 0 to 2 is an index into the three colors above, so about one draw in
        // three repeats the first color and the redraw path runs often over 200 seeds.
        for (int i = 0; i < 20; ++i) game::LayerBoardPlay::rands.push_back(std::rand() % 3);
        Bubble* b = Bubble::createFromCellCode(29, 0, 0, 0);
        EXPECT_NE(b->storedColor(), second(b)) << seed;
        EXPECT_NE(second(b), N) << seed;
        // A cell uses a varying number of draws, so the rest is dropped to start the next seed
        // with a queue of its own.
        game::LayerBoardPlay::rands.clear();
    }
    // Equal draws: drawn again.
    queueDraws({1, 1, 1, 2});
    // The first 1 picks Green, the next two repeat it and are thrown away, and the 2 picks Blue.
    Bubble* redrawn = Bubble::createFromCellCode(29, 0, 0, 0);
    EXPECT_EQ(redrawn->storedColor(), G);
    EXPECT_EQ(second(redrawn), B);
    // A one-color level: no second color, and the load goes on.
    game::LevelDataStore::randomColors = {G};
    Bubble* single = Bubble::createFromCellCode(29, 0, 0, 0);
    EXPECT_EQ(single->storedColor(), G);
    // No draw could ever differ here, so None is the answer that lets the factory return.
    EXPECT_EQ(second(single), N);
    // Always the same draw: after the bounded redraws the list's first other color.
    game::LevelDataStore::randomColors = {Y, C};
    // Five hundred zeros pick Yellow each time, far more than the limit allows, so only the
    // fallback can produce Cyan.
    game::LayerBoardPlay::rands.assign(500, 0);
    Bubble* stuck = Bubble::createFromCellCode(29, 0, 0, 0);
    EXPECT_EQ(stuck->storedColor(), Y);
    EXPECT_EQ(second(stuck), C);
    // The 102 is one draw for the first color, one for the second and up to 100 redraws, so at
    // least 398 of the 500 must remain.
    EXPECT_GE(game::LayerBoardPlay::rands.size(), 500u - 102u) << "at most 100 redraws";
}

// Ice blocks touches but, unlike a closed cover, leaves the color readable. The bubble is placed
// first because the test also looks for the ice node under viewRoot.
TEST_F(BubbleFactoriesTest, IcedRedFromCodeAndExtra) {
    Bubble* b = placed(Bubble::createFromCellCode(1, 6, 2, 3));
    EXPECT_EQ(b->color(), R);
    EXPECT_TRUE(b->hasTop(BubbleTopKind::Ice));
    EXPECT_TRUE(b->isTouchBlocked());
    EXPECT_NE(b->viewRoot->getChildByName("TopIce"), nullptr);
}

// Shortens the record factory's call. Here -1 stands for "not given", while subType uses 0 for
// that. The row is a parameter because vines and countdown locks start differently depending on
// it.
Bubble* record(int typeID, int subType = 0, int dataValue = -1, int overlays = -1, int randomId = -1, int row = 3) {
    return Bubble::createFromLevelRecord(typeID, subType, dataValue, overlays, randomId, 0, row);
}

// Record type IDs are a numbering of their own, apart from cell codes: type ID 8 makes type 3,
// while cell code 8 has no meaning.
TEST_F(BubbleFactoriesTest, LevelRecordsMakeTheirKinds) {
    struct Case {
        int typeID, subType, dataValue;
        int type;
        BubbleColors color, color2;
    };
    // The sub-type can decide the kind: type ID 70 with data value 3 is a Pink and Green bubble,
    // but with sub-type 157 it becomes type 39. The data value can supply a color: for 203 a 2
    // gives Yellow, while 8 gives no color.
    const Case cases[] = {
        {1, 0, -1, 1, R, N},   {0, 0, 3, 1, B, G},    {70, 0, 3, 1, P, G},   {69, 158, -1, 41, N, N},
        {70, 157, -1, 39, N, N}, {2, 132, -1, 34, Y, N}, {5, 0, -1, 4, N, N}, {6, 0, -1, 7, N, N},
        {7, 0, -1, 8, N, N},   {8, 0, -1, 3, N, N},   {10, 0, -1, 2, N, N},  {11, 0, -1, 23, N, N},
        {12, 0, -1, 22, N, N}, {13, 0, -1, 26, N, N}, {22, 0, -1, 24, N, N}, {43, 0, -1, 24, N, N},
        {63, 0, -1, 27, N, N}, {64, 0, -1, 28, N, N}, {68, 0, -1, 29, N, N}, {72, 0, -1, 30, N, N},
        {75, 0, -1, 40, N, N}, {83, 0, -1, 31, N, N}, {85, 0, -1, 32, N, N}, {115, 0, -1, 35, N, N},
        {126, 0, -1, 33, N, N}, {134, 0, -1, 36, N, N}, {140, 0, -1, 37, N, N}, {151, 0, -1, 38, N, N},
        {156, 0, -1, 16, N, N}, {178, 0, -1, 42, N, N}, {188, 0, -1, 43, N, N}, {192, 0, -1, 44, N, N},
        {201, 0, -1, 11, N, N}, {202, 0, 1, 46, R, N},  {203, 0, 2, 47, Y, N},  {203, 0, 8, 47, N, N},
        {205, 0, -1, 48, N, N}, {206, 0, -1, 49, N, N}, {207, 0, -1, 50, N, N}, {208, 0, -1, 51, N, N},
        {225, 0, -1, 17, N, N}, {16, 0, 3, 1, G, N},    {47, 0, 0, 1, B, N},
    };
    for (const Case& c : cases) {
        Bubble* b = record(c.typeID, c.subType, c.dataValue);
        ASSERT_NE(b, nullptr) << c.typeID;
        EXPECT_EQ(b->type, c.type) << c.typeID;
        EXPECT_EQ(b->storedColor(), c.color) << c.typeID;
        EXPECT_EQ(second(b), c.color2) << c.typeID;
        EXPECT_EQ(markerText(b), "") << c.typeID;
    }
    // When the sub-type picks the kind, the type ID still picks the color, which goes into a field
    // of that kind. Type ID 70 gives Pink in ownColor, while storedColor stays None as the table
    // shows.
    EXPECT_EQ(static_cast<game::ColorPadBubble*>(record(69, 158))->padColor, 5);
    EXPECT_EQ(static_cast<game::ColorChangeBubbleKind39*>(record(70, 157))->ownColor, P);
    EXPECT_TRUE(static_cast<game::BubbleType26*>(record(13))->flag26);
    // The type ID itself is kept as the chain code, while the data value 3 has already given the
    // bubble its Green.
    EXPECT_EQ(record(16, 0, 3)->ironChainCode, 16);
    // From here on, neighboring type IDs make the same kind with a different setting, such as 78
    // with three shots and 79 with two, so the type number alone can't tell them apart.
    EXPECT_EQ(static_cast<game::CannonBubble*>(record(78))->shotsToFire, 3);
    EXPECT_EQ(static_cast<game::CannonBubble*>(record(79))->shotsToFire, 2);
    EXPECT_TRUE(static_cast<game::ToggleBubble*>(record(84))->state);
    EXPECT_EQ(static_cast<game::GearBubble*>(record(135))->direction, 1);
    EXPECT_EQ(static_cast<game::GearBubble*>(record(134))->direction, -1);
    EXPECT_EQ(static_cast<game::RotatorBubbleKind48*>(record(204))->direction, -1);
    EXPECT_EQ(static_cast<game::RotatorBubbleKind48*>(record(205))->direction, 1);
    EXPECT_EQ(static_cast<game::BubbleType44*>(record(191))->variant, 1);
    EXPECT_EQ(static_cast<game::DirectionalBlastBubble*>(record(185))->angle, 240);
    EXPECT_EQ(static_cast<game::DirectionalBlastBubble*>(record(190))->angle, 300);
    // Columns are type ID, stage, angle. The rows fit runs of three IDs for each angle of -60, 0
    // and 60, with the stage falling from 2 to 0 inside a run: 137 starts the first run at stage
    // 2, 139 ends it at 0, and 141 is the middle of the second run at stage 1.
    const std::tuple<int, int, int> cracks[] = {{137, 2, -60}, {139, 0, -60}, {141, 1, 0}, {143, 2, 60}, {145, 0, 60}};
    for (auto [code, stage, angle] : cracks) {
        auto* crack = static_cast<game::CrackBubble*>(record(code));
        EXPECT_EQ(crack->crackStage, stage) << code;
        EXPECT_EQ(crack->angle, angle) << code;
    }
    // Both rows fit a count of 133 minus the type ID: 133 - 124 = 9 and 133 - 129 = 4.
    const std::tuple<int, int, bool> locks[] = {{124, 9, true}, {129, 4, true}};
    for (auto [code, count, active] : locks) {
        auto* lock = static_cast<game::CountdownLockBubble*>(record(code, 0, -1, -1, -1, 7));
        EXPECT_EQ(lock->count, count);
        EXPECT_EQ(lock->active, active);
    }
    // Only the row differs from the case above: at row 7 this lock starts active, at row 8 it does
    // not.
    EXPECT_FALSE(static_cast<game::CountdownLockBubble*>(record(124, 0, -1, -1, -1, 8))->active);
}

// An unknown record turns into a Cyan type 1 bubble with its number, not the type 10 bubble an
// unknown cell code gets. 14 has a meaning as a sub-type but none as a type ID.
TEST_F(BubbleFactoriesTest, UnknownRecordsShowTheirNumber) {
    for (int typeID : {4, 9, 14, 100, 999, -5}) {
        Bubble* b = record(typeID);
        ASSERT_NE(b, nullptr) << typeID;
        EXPECT_EQ(b->type, 1) << typeID;
        EXPECT_EQ(b->storedColor(), C) << typeID;
        EXPECT_EQ(markerText(b), std::to_string(typeID));
    }
}

TEST_F(BubbleFactoriesTest, VineGrowthByItsHeightOnTheBoard) {
    // With 12 rows counted from 0 the last one is 11, so row 3 lies 11 - 3 = 8 rows from it and
    // row 4 lies 7. The two checks sit on either side of that limit.
    game::LevelDataStore::cy = 12;
    EXPECT_EQ(static_cast<game::VineBubble*>(record(115, 0, -1, -1, -1, 3))->life, -2) << "eight rows up";
    EXPECT_EQ(static_cast<game::VineBubble*>(record(115, 0, -1, -1, -1, 4))->life, 1);
}

// Puts sub-types and overlays on a plain Red record. The two numbers share part of their range: 14
// and 86 have the same effect whichever of the two arguments carries them.
TEST_F(BubbleFactoriesTest, SubTypesAndOverlays) {
    struct Case {
        // Names the row in a failure message, since many rows share the same sub-type or overlay
        // value.
        const char* what;
        int subType, overlays;
        std::function<bool(Bubble&)> check;
        bool marker;
    };
    // A sub-type of 0 and an overlay of -1 mean nothing is asked for. The shot counter is checked
    // as a range because its value may be anything from -3 to 3 except 0. The iron chain row also
    // shows that the chain hides the color.
    const Case cases[] = {
        {"minus two", 14, -1, [](Bubble& b) { return b.minusTwo; }, false},
        {"minus two from the overlays", 0, 14, [](Bubble& b) { return b.minusTwo; }, false},
        {"plus two from the overlays", 0, 15, [](Bubble& b) { return b.plusTwo; }, false},
        {"gem", 51, -1, [](Bubble& b) { return b.hasGem(); }, false},
        {"booster fill", 62, -1, [](Bubble& b) { return static_cast<ColorBubble&>(b).fillsBooster; }, false},
        {"closed cover", 86, -1, [](Bubble& b) { return b.coverState == 2 && b.hasTop(BubbleTopKind::Cover); }, false},
        {"open cover", 87, -1, [](Bubble& b) { return b.coverState == 1; }, false},
        {"full vine", 88, -1, [](Bubble& b) { return b.vineCoverState == 2; }, false},
        {"dirt", 123, -1, [](Bubble& b) { return b.hasDirt; }, false},
        {"bright", 130, -1, [](Bubble& b) { return b.dimState == 1; }, false},
        {"dimmed", 131, -1, [](Bubble& b) { return b.dimState == 2; }, false},
        {"lantern", 133, -1, [](Bubble& b) { return b.hasLantern; }, false},
        {"extra shots", 200, -1, [](Bubble& b) { return b.hasExtraShots(); }, false},
        {"shot counter", 209, -1,
         [](Bubble& b) { return b.plusMinusValue != 0 && b.plusMinusValue >= -3 && b.plusMinusValue <= 3; }, false},
        {"unknown sub-type", 77, -1, [](Bubble&) { return true; }, true},
        {"negative sub-type", -3, -1, [](Bubble& b) { return !b.minusTwo; }, false},
        {"loose rope", 0, 159, [](Bubble& b) { return b.ropeStage == 1; }, false},
        {"tied rope", 0, 160, [](Bubble& b) { return b.ropeStage == 2; }, false},
        {"shift 161", 0, 161, [](Bubble& b) { return b.shiftDirection == 3; }, false},
        {"shift 166", 0, 166, [](Bubble& b) { return b.shiftDirection == 5; }, false},
        {"arrow 167", 0, 167, [](Bubble& b) { return b.arrowAngle == 0 && b.arrowStep == -1; }, false},
        {"arrow 168", 0, 168, [](Bubble& b) { return b.arrowAngle == 120 && b.arrowStep == -1; }, false},
        {"arrow 172", 0, 172, [](Bubble& b) { return b.arrowAngle == 60 && b.arrowStep == 1; }, false},
        {"cover overlay", 0, 86, [](Bubble& b) { return b.coverState == 2; }, false},
        {"vine chain", 0, 213, [](Bubble& b) { return b.vineChainValue == 213; }, false},
        {"fly", 0, 223, [](Bubble& b) { return b.hasTop(BubbleTopKind::Fly); }, false},
        {"chain", 0, 224, [](Bubble& b) { return b.chained; }, false},
        {"iron chain", 0, 38, [](Bubble& b) { return b.ironChainCode == 38 && b.color() == N; }, false},
        {"unknown overlay", 0, 300, [](Bubble&) { return true; }, true},
    };
    for (const Case& c : cases) {
        Bubble* b = record(1, c.subType, -1, c.overlays);
        ASSERT_NE(b, nullptr) << c.what;
        EXPECT_TRUE(c.check(*b)) << c.what;
        // The marker shows the number that was not understood: "77" from the sub-type, "300" from
        // the overlay. A negative sub-type counts as absent and gets no marker.
        EXPECT_EQ(markerText(b), c.marker ? std::to_string(c.subType > 0 ? c.subType : c.overlays) : "") << c.what;
        if (c.marker) {
            // The red is read from the node's color here, which works for either node type a
            // marker may be.
            EXPECT_EQ(b->getChildByName("CodeMarker")->getColor(), engine::Color3B(255, 0, 0)) << c.what;
        }
    }
    EXPECT_FALSE(static_cast<ColorBubble*>(record(2, 62))->fillsBooster) << "never on a yellow bubble";
    EXPECT_EQ(markerText(record(2, 132)), "") << "132 is the chameleon itself";
    EXPECT_EQ(markerText(record(5, 132)), "132") << "on another kind it means nothing";
}

// Data value 9 asks for a random second color, which must differ from the Yellow that type ID 2
// brings.
TEST_F(BubbleFactoriesTest, SecondColorFromGroupIsDrawnUntilItDiffers) {
    game::LevelDataStore::randomColors = {Y, B};
    // Yellow first; the group draws Yellow twice before Blue. The memory of code 9 must not
    // hand the same Yellow back on every redraw.
    queueDraws({0, 0, 1, 0});
    Bubble* b = record(2, 0, 9);
    // With this list 0 means Yellow and 1 means Blue, so two draws are rejected before the third
    // is accepted.
    EXPECT_EQ(b->storedColor(), Y);
    EXPECT_EQ(second(b), B);

    game::LevelDataStore::randomColors = {Y};
    Bubble* single = record(2, 0, 9);
    EXPECT_EQ(single->storedColor(), Y);
    EXPECT_EQ(second(single), N) << "no other color: no second color";
}

// A group marked global gives one color to records of its code that follow each other directly.
// Any other code between them ends the sharing, so the order of the calls below is part of the
// test.
TEST_F(BubbleFactoriesTest, GlobalGroupSharesItsColorUntilAnotherCodeComesBetween) {
    auto& groups = game::LevelDataStore::groupRandomColors;
    groups[1] = {R, G, B};  // group of code 28
    game::LevelDataStore::groupRandomIsGlobal[1] = true;
    // Each code-28 record draws its color, the extra-shots chance and one more group color.
    queueDraws({0, 50, 2});
    Bubble* first = record(28);
    queueDraws({1, 50, 2});
    // This local variable hides the helper function of the same name for the rest of the test.
    Bubble* second = record(28);
    EXPECT_EQ(first->storedColor(), R);
    // The queued 1 would pick Green, so Red can only come from the remembered color.
    EXPECT_EQ(second->storedColor(), R) << "the same global code shares the color";
    EXPECT_TRUE(second->hasTop(BubbleTopKind::RandomColor));
    queueDraws({3});
    record(1);  // another code in between
    queueDraws({1, 50, 2});
    Bubble* third = record(28);
    // The same draw of 1 now counts, because the record in between made the factory forget Red.
    EXPECT_EQ(third->storedColor(), G);
    EXPECT_TRUE(game::LayerBoardPlay::rands.empty());

    // Not global: every cell draws its own.
    game::Bubble::resetGroupColorMemory();
    game::LevelDataStore::groupRandomIsGlobal[1] = false;
    // Two records' worth of draws at once: the first record takes 0 and becomes Red, the second
    // takes 1 and becomes Green, where a global group would have repeated Red.
    queueDraws({0, 50, 2, 1, 50, 2});
    EXPECT_EQ(record(28)->storedColor(), R);
    EXPECT_EQ(record(28)->storedColor(), G);
}

// Builds one config cell at a fixed column 5 and row 9, which the tests check on the bubble. The
// default param of 0 is not neutral: it means an angle of -90 for type 12 and a closed cover for a
// Cover top.
game::BubbleConfigData config(int type, int param = 0, BubbleColors c = N, BubbleColors c2 = N,
                              std::vector<game::BubbleTopData> tops = {}) {
    game::BubbleConfigData cell;
    cell.column = 5;
    cell.row = 9;
    cell.type = type;
    cell.param = param;
    cell.color = c;
    cell.color2 = c2;
    cell.tops = std::move(tops);
    return cell;
}

TEST_F(BubbleFactoriesTest, ConfigCellsMakeTheirKinds) {
    // Every type this factory accepts is given the same Green and param 0, to show that a color on
    // a kind without one does no harm.
    const int served[] = {0, 1, 2, 3, 4, 6, 7, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 25, 52, 53,
                          54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};
    for (int type : served) {
        Bubble* b = Bubble::createFromConfig(config(type, 0, G, N));
        ASSERT_NE(b, nullptr) << type;
        EXPECT_EQ(b->type, type) << type;
        EXPECT_EQ(b->column, 5);
        EXPECT_EQ(b->row, 9);
    }
    // Here an unserved type gives null instead of a marked bubble, so callers must check the
    // result. Some of these kinds do exist, such as 8, 22 and 36, but are reached through level
    // records.
    for (int type : {5, 8, 9, 10, 13, 22, 24, 30, 36, 41, 45, 46, 47, 48, 51, 68, -1, 1000})
        EXPECT_EQ(Bubble::createFromConfig(config(type)), nullptr) << type;
    Bubble* twoColors = Bubble::createFromConfig(config(1, 0, P, O));
    EXPECT_EQ(twoColors->storedColor(), P);
    EXPECT_EQ(second(twoColors), O);
    // Params go up with the angle, from -90 to 90, unlike cell codes 34 to 37 with their own
    // order.
    const std::pair<int, int> arrows[] = {{0, -90}, {1, -30}, {2, 30}, {3, 90}};
    for (auto [param, angle] : arrows)
        EXPECT_EQ(static_cast<game::DirectionBubble*>(Bubble::createFromConfig(config(12, param)))->angle, angle);
    // A param outside 0 to 3 picks one of the four angles at random. Repeating it makes a stray
    // angle more likely to show up.
    for (int i = 0; i < 20; ++i) {
        const int angle = static_cast<game::DirectionBubble*>(Bubble::createFromConfig(config(12, 9)))->angle;
        EXPECT_TRUE(angle == 30 || angle == -30 || angle == 90 || angle == -90) << angle;
    }
    // The sign is 1 for param 0 and -1 for param 1; the worm is flipped for 3 as well, so its
    // param is not limited to 0 and 1.
    EXPECT_EQ(static_cast<game::SignBubble*>(Bubble::createFromConfig(config(19, 0)))->sign, 1);
    EXPECT_EQ(static_cast<game::SignBubble*>(Bubble::createFromConfig(config(19, 1)))->sign, -1);
    EXPECT_TRUE(static_cast<game::WormBubble*>(Bubble::createFromConfig(config(20, 3)))->flipped);
    EXPECT_FALSE(static_cast<game::WormBubble*>(Bubble::createFromConfig(config(20, 0)))->flipped);
}

// Tops are applied on top of the finished kind, and some bring state with them: a Cover reads the
// cell's param, and an AlienMonster starts its count at 1.
TEST_F(BubbleFactoriesTest, ConfigTops) {
    using K = BubbleTopKind;
    auto top = [](K kind) { return game::BubbleTopData{kind, -1}; };
    Bubble* closed = placed(Bubble::createFromConfig(config(1, 0, R, N, {top(K::Cover)})));
    EXPECT_EQ(closed->coverState, 2);
    EXPECT_EQ(closed->color(), N) << "param 0 gives a closed cover";
    EXPECT_EQ(Bubble::createFromConfig(config(1, 1, R, N, {top(K::Cover)}))->coverState, 1);
    // Param 4 leaves open or closed to chance, so either state is right, but not -1, which would
    // mean a flag without a cover.
    const int randomState = Bubble::createFromConfig(config(1, 4, R, N, {top(K::Cover)}))->coverState;
    EXPECT_TRUE(randomState == 1 || randomState == 2);
    EXPECT_EQ(Bubble::createFromConfig(config(1, 0, R, N, {top(K::AlienMonster)}))->alienCount, 1);
    Bubble* many = Bubble::createFromConfig(config(1, 0, R, N, {top(K::Ice), top(K::Net), top(K::Fly)}));
    EXPECT_TRUE(many->hasTop(K::Ice) && many->hasTop(K::Net) && many->hasTop(K::Fly));

    // Kinds outside the table of 23 are ignored, never written.
    Bubble* odd = Bubble::createFromConfig(
        config(1, 0, R, N, {top(static_cast<K>(23)), top(static_cast<K>(-1)), top(static_cast<K>(1 << 20))}));
    ASSERT_NE(odd, nullptr);
    // 23 is the first index past the table and -1 would land before it, so the flags must still be
    // all zero.
    EXPECT_EQ(odd->topFlags, decltype(odd->topFlags){});
}

// A RandomColor top replaces the cell's own color, here Green, with a draw from the level's list
// and then draws the chance of extra shots. The second color from the config stays and must not be
// matched.
TEST_F(BubbleFactoriesTest, ConfigRandomColorsAreBounded) {
    using K = BubbleTopKind;
    auto top = [](K kind) { return game::BubbleTopData{kind, -1}; };
    game::LevelDataStore::randomColors = {R, B};
    queueDraws({0, 0, 1, 50});  // Red equals the second color twice, then Blue; no extra shots
    Bubble* b = Bubble::createFromConfig(config(1, 0, G, R, {top(K::RandomColor)}));
    EXPECT_EQ(b->storedColor(), B);
    EXPECT_EQ(second(b), R);
    EXPECT_FALSE(b->hasExtraShots());
    // Without a second color nothing needs redrawing: 1 picks Blue and 2 is within the limit for
    // extra shots.
    queueDraws({1, 2});
    EXPECT_TRUE(Bubble::createFromConfig(config(1, 0, G, N, {top(K::RandomColor)}))->hasExtraShots());
    game::LevelDataStore::mode = 4;
    // The same draws as before, so only the mode can explain the different outcome.
    queueDraws({1, 2});
    EXPECT_FALSE(Bubble::createFromConfig(config(1, 0, G, N, {top(K::RandomColor)}))->hasExtraShots())
        << "boss levels: the chance grows with the plays of the level (none yet)";
    board.plays = 2;
    // A draw of 9 would miss the ordinary limit of 2; after two plays it is low enough.
    queueDraws({1, 9});
    EXPECT_TRUE(Bubble::createFromConfig(config(1, 0, G, N, {top(K::RandomColor)}))->hasExtraShots());
    game::LevelDataStore::mode = 0;

    // One color, the same as the second: the bubble keeps one color rather than two equal ones.
    game::LevelDataStore::randomColors = {R};
    Bubble* single = Bubble::createFromConfig(config(1, 0, G, R, {top(K::RandomColor)}));
    // Red is the only choice, so it is kept as the first color and the equal second one is
    // dropped.
    EXPECT_EQ(single->storedColor(), R);
    EXPECT_EQ(second(single), N);
    Bubble* noSecond = Bubble::createFromConfig(config(1, 0, R, N, {top(K::RandomSecondColor)}));
    EXPECT_EQ(noSecond->storedColor(), R);
    EXPECT_EQ(second(noSecond), N);
    // The flag stays set even though no second color could be found, so it does not prove that
    // there is one.
    EXPECT_TRUE(noSecond->hasTop(K::RandomSecondColor));
    game::LevelDataStore::randomColors = {R, V};
    // 0 repeats the bubble's own Red and is rejected, then 1 gives Purple.
    queueDraws({0, 1});
    EXPECT_EQ(second(Bubble::createFromConfig(config(1, 0, R, N, {top(K::RandomSecondColor)}))), V);
}

TEST_F(BubbleFactoriesTest, RandomPropsAndKindFactory) {
    // Pairs of draw and resulting type, placed mostly at the edges of the bands: 0 and 19 give
    // type 6, 60 and 79 type 4, 80 and 99 type 13. 150 fits a remainder of 50, which falls in the
    // band of 45 and gives type 8.
    const std::pair<int, int> draws[] = {{0, 6}, {19, 6}, {20, 7}, {45, 8}, {60, 4}, {79, 4}, {80, 13}, {99, 13}, {150, 8}};
    for (auto [r, type] : draws) {
        queueDraws({r});
        Bubble* b = Bubble::createRandomPropBubble();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->type, type) << r;
    }
    EXPECT_EQ(Bubble::createByType(2)->type, 2);
    // Type 3 does exist, as cell code 43 and config type 3 make it, but this factory returns null
    // for it and can't stand in for the others.
    EXPECT_EQ(Bubble::createByType(3), nullptr);
    EXPECT_EQ(Bubble::createByType(-1), nullptr);
}

}  // namespace
}  // namespace bubbletest
