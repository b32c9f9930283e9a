/*
 * Checks the text splitter and the typed reads and writes laid over the settings store. The
 * splitter is driven by a table of inputs, with no fixture. The stored-value tests run on the app
 * fixture and look into the engine's store directly, so they show that the wrappers and the store
 * agree on what is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "game/base/StoredValues.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using Pieces = std::vector<std::string>;

// A separator always ends a piece, so "1*2*" has three pieces, the last one empty, and empty text
// still has one. With skipEmpty both empties vanish and the result may hold no pieces at all.
TEST(SplitString, CutsAtEverySeparatorAndKeepsEmptyPiecesUnlessAsked) {
    struct Case {
        const char* text;
        const char* delimiters;
        bool skipEmpty;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", "*", false, {""}},
        {"", "*", true, {}},
        {"a**b", "*", false, {"a", "", "b"}},
        {"a**b", "*", true, {"a", "b"}},
        {"1*2*", "*", false, {"1", "2", ""}},
        {"*", "*", false, {"", ""}},
        {"*", "*", true, {}},
        {"a,b;c", ",;", false, {"a", "b", "c"}},  // every delimiter counts as the first
        {"a;;b", ",;", false, {"a", "", "b"}},
        {"abc", "*", false, {"abc"}},
        {"abc", "", false, {"abc"}},  // no separator at all: the text whole
        {"", "", true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::splitString(c.text, c.delimiters, c.skipEmpty), c.pieces)
            << '"' << c.text << "\" by \"" << c.delimiters << "\" skip " << c.skipEmpty;
    }
}

class StoredValuesTest : public app_test::AppTest {};

TEST_F(StoredValuesTest, MissingKeysReadAsTheDefaultAndWritesAreSeenAtOnce) {
    EXPECT_EQ(game::getStoredInt("level_play_times", 7), 7);
    EXPECT_TRUE(game::getStoredBool("hasRun", true));
    game::setStoredInt("level_play_times", -3);
    // False is written against a default of true, so a stored false cannot be mistaken for a
    // missing key.
    game::setStoredBool("hasRun", false);
    EXPECT_EQ(game::getStoredInt("level_play_times", 7), -3);
    EXPECT_FALSE(game::getStoredBool("hasRun", true));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("level_play_times"), -3);

    // A key built at run time goes through the string forms.
    const std::string key = std::string("item_bought") + "12";
    game::setStoredInt(key, 2);
    EXPECT_EQ(game::getStoredInt(key, 0), 2);
}

TEST_F(StoredValuesTest, ANullKeyReadsTheDefaultAndWritesNothing) {
    // The cast selects the form that takes a C string, the one that can receive null.
    game::setStoredInt(static_cast<const char*>(nullptr), 5);
    game::setStoredBool(static_cast<const char*>(nullptr), true);
    EXPECT_EQ(game::getStoredInt(static_cast<const char*>(nullptr), 9), 9);
    EXPECT_FALSE(game::getStoredBool(static_cast<const char*>(nullptr), false));
    // A null key must not be turned into an entry under the empty name.
    EXPECT_FALSE(engine::SettingsStore::instance().hasKey(""));
}

}  // namespace
