/*
 * Checks how a list of 37 numbers, stored as text joined by "*", is read, changed, saved and
 * counted. Most tests put raw text in the settings store, load a record from it and compare slots
 * or the answers derived from them. Saving is checked on the stored text as well as by loading it
 * again. Items of two areas fill slots 2 to 35, and the slots around them hold the area and guide
 * flags.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "game/base/BuildRecord.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using game::BuildRecord;

class BuildRecordTest : public app_test::AppTest {
protected:
    static void store(const std::string& text) { engine::SettingsStore::instance().setString(BuildRecord::kKey, text); }
    static std::string stored() { return engine::SettingsStore::instance().getString(BuildRecord::kKey); }
    // "v0*v1*..." of the given values.
    static std::string joined(const std::vector<int>& values) {
        // The separator goes before every value but the first: {1, 0, 2} gives "1*0*2", and an
        // empty list gives "".
        std::string text;
        for (size_t i = 0; i < values.size(); ++i) text += (i ? "*" : "") + std::to_string(values[i]);
        return text;
    }
};

TEST_F(BuildRecordTest, StoredListsReadAsThirtySevenSlots) {
    const std::vector<int> zeros(BuildRecord::kSlots, 0);
    std::vector<int> twoParts = zeros;
    twoParts[0] = 1;
    twoParts[1] = 1;
    // Each bad part costs only its own slot, and the parts after it keep their places. Numbers too
    // large for an int stop at its limits.
    std::vector<int> malformed = zeros;
    malformed[0] = 0;  // "x": no digits
    malformed[1] = 3;  // "3abc": its leading digits
    malformed[2] = 0;  // "": an empty part
    malformed[3] = -2;
    malformed[4] = INT_MAX;
    malformed[5] = INT_MIN;
    malformed[6] = 7;  // " 7": spaces before the number
    std::vector<int> full(BuildRecord::kSlots);
    for (int i = 0; i < BuildRecord::kSlots; ++i) full[static_cast<size_t>(i)] = i % 4;
    std::vector<int> longer = full;
    longer.insert(longer.end(), {9, 9, 9});

    struct Case {
        const char* what;
        std::string stored;
        std::vector<int> slots;
    };
    // Text without a separator isn't taken as a list, so "1" reads as all zeros while "1*1" fills
    // the first two slots. Slots the text doesn't reach are 0.
    const Case cases[] = {
        {"nothing stored", "", zeros},
        {"one part", "1", zeros},
        {"one part, a large number", "12345678901", zeros},
        {"separators only", "**", zeros},
        {"two parts", "1*1", twoParts},
        {"malformed parts", "x*3abc**-2*99999999999*-99999999999* 7", malformed},
        {"exactly 37", joined(full), full},
        {"longer: the first 37 kept", joined(longer), full},
    };
    for (const Case& c : cases) {
        store(c.stored);
        EXPECT_EQ(BuildRecord::load().values(), c.slots) << c.what;
    }
}

TEST_F(BuildRecordTest, ASavedRecordReadsBackTheSameAndDropsALongerTail) {
    std::vector<int> longer(BuildRecord::kSlots + 5, 2);
    store(joined(longer));
    BuildRecord record = BuildRecord::load();
    record.setSlot(BuildRecord::kButtonGuideSlot, 1);
    record.save();
    std::vector<int> expected(BuildRecord::kSlots, 2);
    // The button guide's slot is the last of the 37. The stored text had 42 values, and the five
    // beyond the record are gone after save().
    expected.back() = 1;
    EXPECT_EQ(stored(), joined(expected));
    EXPECT_EQ(BuildRecord::load().values(), expected);
}

TEST_F(BuildRecordTest, SlotsOutsideTheRecordReadZeroAndAreNeverWritten) {
    BuildRecord record = BuildRecord::load();
    for (int index : {-1, BuildRecord::kSlots, INT_MIN, INT_MAX}) {
        record.setSlot(index, 5);
        EXPECT_EQ(record.slot(index), 0) << index;
    }
    // Reading 0 back would not show a write that landed in another slot, so the whole record is
    // compared too.
    EXPECT_EQ(record.values(), std::vector<int>(BuildRecord::kSlots, 0));

    struct ItemCase {
        int area;
        int item;
        int slot;
    };
    // Area 0 maps item i to slot 2 + i for items 0 to 18, area 1 to 21 + i for items 0 to 14. One
    // step past either end, or another area, gives -1: item 19 of area 0 must not run into slot
    // 21, the first of area 1.
    const ItemCase items[] = {
        {0, 0, 2}, {0, 18, 20}, {1, 0, 21}, {1, 14, 35}, {0, 19, -1}, {1, 15, -1}, {0, -1, -1}, {2, 0, -1}, {-1, 0, -1},
    };
    for (const ItemCase& c : items) {
        EXPECT_EQ(BuildRecord::itemSlot(c.area, c.item), c.slot) << "area " << c.area << " item " << c.item;
    }
}

TEST_F(BuildRecordTest, BuiltItemsAreCountedPerAreaFromSlotValueOne) {
    std::vector<int> slots(BuildRecord::kSlots, 0);
    slots[BuildRecord::kAreaSlot] = 1;  // neither flag counts as an item
    slots[BuildRecord::kAreaGuideSlot] = 1;
    slots[BuildRecord::kButtonGuideSlot] = 1;
    slots[2] = 1;  // area 0: first and last item, and one damaged
    slots[20] = 3;
    // Negative, so not counted: area 0 has two built items, in slots 2 and 20.
    slots[10] = -4;
    for (int i = 21; i <= 35; ++i) slots[static_cast<size_t>(i)] = 1 + i % 3;  // area 1: all 15
    store(joined(slots));
    const BuildRecord record = BuildRecord::load();

    struct Case {
        int area;
        int built;
    };
    // Any area other than 0 in these cases is counted as area 1, hence 15 for 2, -1 and INT_MIN.
    const Case cases[] = {{0, 2}, {1, 15}, {2, 15}, {-1, 15}, {INT_MIN, 15}};
    for (const Case& c : cases) EXPECT_EQ(record.countBuiltItems(c.area), c.built) << "area " << c.area;
}

TEST_F(BuildRecordTest, TheCurrentAreaIsAlwaysAnAreaThatExists) {
    struct Case {
        const char* stored;
        int area;
    };
    // Stored areas are held to 0 and 1: 7 becomes 1 and -3 becomes 0. The lone "1" isn't a list,
    // so its area is 0.
    const Case cases[] = {{"0*0", 0}, {"1*0", 1}, {"7*0", 1}, {"-3*0", 0}, {"1", 0}};
    for (const Case& c : cases) {
        store(c.stored);
        EXPECT_EQ(BuildRecord::load().currentArea(), c.area) << c.stored;
    }
}

}  // namespace
