#include "game/level/LevelParsing.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

using game::levelparse::split;
using game::levelparse::splitFirst;

// Cutting in place gives the pieces the list gives, as many as there is room for, and counts
// them all, empty ones included.
TEST(LevelParsingTest, SplitFirstGivesTheListsFirstPiecesAndCountsThemAll) {
    const char* texts[] = {"", "a", "/", "a//b", "/a/", "1/2/3/4/5/6/7", "1/2/3/4/5/6/7/8/9", "3/5/1/0/0/-1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::vector<std::string_view> all = split(text, '/');
        std::array<std::string_view, 7> out;
        out.fill("unset");
        EXPECT_EQ(splitFirst(text, '/', out), all.size());
        for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], i < all.size() ? all[i] : "unset");
        EXPECT_EQ(splitFirst(text, '/', std::span<std::string_view>()), all.size());
    }
}

}  // namespace
