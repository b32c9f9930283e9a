/*
 * Checks the table of layout names, whose entries are stored enciphered and looked up by number.
 * Looking a name up gives readable text without an explicit deciphering call in the test, and
 * asking for deciphering again must leave the names intact.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "game/base/LayoutNameCipher.h"
#include "game/base/LayoutNames.h"

namespace {

TEST(LayoutNames, EveryEntryHasOneUniqueNameOfAtMost63Bytes) {
    std::set<std::string> names;
    for (int n = 0; n < game::kLayoutNameCount; ++n) {
        const std::string name = game::layoutName(n);
        EXPECT_FALSE(name.empty()) << n;
        EXPECT_LT(name.size(), 64u) << n;
        names.insert(name);
    }
    // The set drops duplicates, so reaching 3800 shows that no two entries share a name.
    EXPECT_EQ(names.size(), 3800u);
    EXPECT_TRUE(game::layoutNamesDeciphered());
}

TEST(LayoutNames, ListedEntriesKeepTheirNamesAndTheOthersAreNumbered) {
    EXPECT_EQ(game::layoutName(1), "bg_dim");
    EXPECT_EQ(game::layoutName(5), "btn_close");
    EXPECT_EQ(game::layoutName(458), "body");
    EXPECT_EQ(game::layoutName(2), "entry2");
    EXPECT_EQ(game::layoutName(3799), "entry3799");
}

TEST(LayoutNames, NumbersOutsideTheTableGiveNoName) {
    // The last number is INT_MIN, written as a subtraction because 2147483648 does not fit an int
    // literal.
    for (int n : {-1, 3800, 100000, -2147483647 - 1}) EXPECT_EQ(game::layoutName(n), "") << n;
}

TEST(LayoutNames, DecipheringHappensOnceAndTheCipherIsItsOwnInverse) {
    game::decipherLayoutNames();
    game::decipherLayoutNames();  // a second call must not scramble the names again
    EXPECT_EQ(game::layoutName(17), "title");

    unsigned char entry[game::kLayoutNameEntryBytes] = "btn_ok";
    game::applyLayoutNameCipher(entry, 77);
    // Compares 7 bytes, the six letters and their terminating zero. The same number, 77, has to be
    // given both times for the second pass to undo the first.
    EXPECT_NE(std::memcmp(entry, "btn_ok", 7), 0);
    game::applyLayoutNameCipher(entry, 77);
    EXPECT_STREQ(reinterpret_cast<const char*>(entry), "btn_ok");
}

}  // namespace
