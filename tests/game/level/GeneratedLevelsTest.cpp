// The levels the build generates: every one of 1 to 3000 loads through the reader its number
// selects, and follows the difficulty curve (few colors first, more later, shots enough).
#include <algorithm>

#include "tests/game/level/LevelTestFixture.h"

namespace leveltest {
namespace {

using game::LevelDataStore;

struct Loaded {
    int bubbles = 0;
    int gems = 0;
};

// Counts the cells of the level loaded last, from whichever of the three stores its format fills.
// Code or type 0 is an empty cell in the keyword and JSON formats, while each text record counts
// as a bubble. Gems are marked differently too: by cell code, by subtype 51, or by a gem top.
Loaded countBubbles(int format) {
    Loaded l;
    if (format == LevelDataStore::kFormatKeyword) {
        for (const auto& row : LevelDataStore::bubbles)
            for (int code : row) {
                l.bubbles += code != 0;
                l.gems += (code >= 11 && code <= 15) || (code >= 93 && code <= 95);
            }
    } else if (format == LevelDataStore::kFormatText) {
        l.bubbles = static_cast<int>(LevelDataStore::bubbleDatas.size());
        for (const auto& cell : LevelDataStore::bubbleDatas) l.gems += cell.normalBubbleSubType == 51;
    } else {
        for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) {
            l.bubbles += cell.type != 0;
            l.gems += cell.hasTop(game::BubbleTopKind::Gem);
        }
    }
    return l;
}

class GeneratedLevelsTest : public LevelTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the generated files' root set after it is the one in
        // force.
        LevelTest::SetUp();
        engine::FileUtils::instance().setDefaultResourceRoot(GAME_RUNTIME_DIR);
    }

    // An ASSERT here leaves only this helper, so callers must test HasFatalFailure() themselves.
    void checkLevel(int level, int format) {
        SCOPED_TRACE(testing::Message() << "level " << level << " format " << format);
        ASSERT_TRUE(LevelDataStore::loadLevel(format, level));
        Loaded l = countBubbles(format);
        EXPECT_GT(l.bubbles, 0);
        EXPECT_GE(LevelDataStore::bottomBubbleCounts, 15);
        // One shot per three bubbles at least: 40 shots cover up to 120 bubbles.
        EXPECT_GE(LevelDataStore::bottomBubbleCounts * 3, l.bubbles) << "shots enough for the goal";
        ASSERT_EQ(LevelDataStore::starScores.size(), 3u);
        EXPECT_GT(LevelDataStore::starScores[0], 0);
        EXPECT_LT(LevelDataStore::starScores[0], LevelDataStore::starScores[2]);
        // Clear the board, collect gems, and the modes of the special kinds: walking path (1),
        // mirror bosses (3), the boss (4, JSON only) and the villain (7).
        const int mode = LevelDataStore::mode;
        EXPECT_TRUE(mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 7 ||
                    (mode == 4 && format == LevelDataStore::kFormatJson))
            << mode;
        if (LevelDataStore::mode == 2) {
            EXPECT_GT(l.gems, 0);
        }
        EXPECT_GE(LevelDataStore::randomColors.size(), 3u);
        // One entry per level in the order checked, which the curve checks at the end rely on.
        colors_.push_back(static_cast<int>(LevelDataStore::randomColors.size()));
    }

    std::vector<int> colors_;
};

TEST_F(GeneratedLevelsTest, EveryLevelLoadsThroughTheReaderItsNumberSelects) {
    for (int level = LevelDataStore::kMinLevel; level <= LevelDataStore::kMaxLevel; ++level) {
        // levelFormat() takes no level, so the number has to be stored before it is asked.
        setStoredLevel(level);
        checkLevel(level, LevelDataStore::levelFormat());
        // Stopping here also keeps the checks after the loop from reading a list that is empty or
        // too short.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(colors_.front(), 3) << "few colors first";
    EXPECT_GE(colors_.back(), 5) << "more later";
    // Covers the first 850 entries; neighbours may be equal but never fall.
    EXPECT_TRUE(std::is_sorted(colors_.begin(), colors_.begin() + 850)) << "never fewer colors as the keyword levels go on";
}

TEST_F(GeneratedLevelsTest, JsonSampleLoads) {
    for (int level = 1; level <= LevelDataStore::kMaxLevel; ++level) {
        // Takes levels 1 to 10 and then every tenth: 11 is skipped, 20 is checked.
        if (level > 10 && level % 10 != 0) continue;
        checkLevel(level, LevelDataStore::kFormatJson);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace leveltest
