/*
 * Checks the parts of LevelDataStore that hang on the player's stored level, together with its
 * color maps, file names and scrambled file reading. The level lives in SettingsStore and is
 * clamped when read, so the raw stored number and currentLevel() can differ. Format, prices and
 * the odd-block test all follow from that level, and advanceAfterWin moves it forward. Tests
 * change the store first and then ask again, since an answer must reflect the latest write.
 */
#include <climits>
#include <functional>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/SettingsStore.h"
#include "tests/game/level/LevelTestFixture.h"
#include "tests/support/TempDir.h"

namespace leveltest {
namespace {

using game::BubbleColors;
using game::LevelDataStore;
using namespace std::string_literals;

// A separate class gives these tests their own suite name while keeping the shared setup of
// LevelTest.
class LevelDataStoreTest : public LevelTest {};

// INT_MIN and INT_MAX show that the clamp holds for the whole int range, and 2999 to 3001 that the
// upper limit is inclusive.
TEST_F(LevelDataStoreTest, CurrentLevelIsTheStoredLevelClampedTo1Through3000) {
    EXPECT_EQ(LevelDataStore::currentLevel(), 1) << "default";
    const struct {
        int stored, current;
    } cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {2999, 2999}, {3000, 3000}, {3001, 3000}, {3500, 3000}, {INT_MAX, 3000}};
    for (const auto& c : cases) {
        setStoredLevel(c.stored);
        EXPECT_EQ(LevelDataStore::currentLevel(), c.current) << "stored " << c.stored;
    }
}

// A level stored as text that is no number plays level 1, and the log names the key and the
// text once for each time it was written, however often the level is read.
TEST_F(LevelDataStoreTest, ALevelStoredAsTextThatIsNoNumberIsLoggedOnceAndPlaysLevel1) {
    // Counts the log lines that contain both the quoted key and the given text. An empty text is
    // found in every string, so linesNaming("") counts each line that names the key.
    auto linesNaming = [](const std::string& text) {
        size_t n = 0;
        for (const std::string& line : engine::EngineLog::instance().lines())
            n += line.find("\"levelId\"") != std::string::npos && line.find(text) != std::string::npos;
        return n;
    };
    // "30*30" starts like a number and the last entry is 5000 digits followed by a letter, so a
    // valid beginning must not be enough.
    const std::string damaged[] = {"level 30", "", "30*30", std::string(5000, '7') + "x"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 20));
        engine::EngineLog::instance().clear();
        engine::SettingsStore::instance().setString(LevelDataStore::kLevelKey, text);
        for (int read = 0; read < 3; ++read) EXPECT_EQ(LevelDataStore::currentLevel(), 1);
        // Just the first 20 characters are looked for, so the log may shorten the 5000-digit text.
        // For the empty text the search string is a lone quote, which the quoted key already
        // supplies.
        EXPECT_EQ(linesNaming("\"" + text.substr(0, 20)), 1u);
        // Writes the identical text again: the log count has to follow writes, not changes of
        // value.
        engine::SettingsStore::instance().setString(LevelDataStore::kLevelKey, text);
        EXPECT_EQ(LevelDataStore::currentLevel(), 1);
        EXPECT_EQ(linesNaming("\"" + text.substr(0, 20)), 2u) << "a new write is read anew";
    }
    // Text that is a number is no damage.
    engine::EngineLog::instance().clear();
    // Spaces around the digits are tolerated, and nothing is logged.
    engine::SettingsStore::instance().setString(LevelDataStore::kLevelKey, " 30 ");
    EXPECT_EQ(LevelDataStore::currentLevel(), 30);
    EXPECT_EQ(linesNaming(""), 0u);
}

// Clamping belongs to reading: 3001 stays in the store as it is, and currentLevel() answers 3000.
TEST_F(LevelDataStoreTest, SetCurrentLevelStoresTheValueUnclamped) {
    LevelDataStore::setCurrentLevel(3001);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("levelId", 0), 3001);
    EXPECT_EQ(LevelDataStore::currentLevel(), 3000);
}

// The level is clamped before it is raised: 0 counts as 1 and moves to 2, and INT_MAX becomes 3000
// without an overflowing addition. Going from 2999 to 3000 does not count as every level won, even
// with the flag set beforehand... only a win on 3000 does.
TEST_F(LevelDataStoreTest, AWinAdvancesUpToTheLastLevelWhichThenStaysAndCountsAsEveryLevelWon) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const struct {
        int stored;
        bool flagBefore;
        int next;
        bool everyWon;
    } cases[] = {{0, false, 2, false},     {1, false, 2, false},    {2998, true, 2999, false},
                 {2999, true, 3000, false}, {3000, false, 3000, true}, {3001, false, 3000, true},
                 {INT_MAX, false, 3000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setStoredLevel(c.stored);
        if (c.flagBefore) store.setBool(LevelDataStore::kEveryLevelWonKey, true);
        else store.remove(LevelDataStore::kEveryLevelWonKey);
        EXPECT_EQ(LevelDataStore::advanceAfterWin(), c.next);
        EXPECT_EQ(store.getInt("levelId", 0), c.next) << "never stored past the last level";
        EXPECT_EQ(LevelDataStore::everyLevelWon(), c.everyWon);
    }
}

// Level 3000 alone is ambiguous, because winning 2999 also leads there, so the flag must say
// whether the last level itself was won. A stored level above 3000 counts as won whatever the flag
// holds, and below 3000 a true flag is ignored. A flag that is no bool reads as false.
TEST_F(LevelDataStoreTest, EveryLevelWonNeedsTheLastLevelAndFallsBackOnABadFlag) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const char* flag = LevelDataStore::kEveryLevelWonKey;
    EXPECT_FALSE(LevelDataStore::everyLevelWon()) << "a new store";
    const struct {
        int level;
        std::function<void()> writeFlag;
        bool everyWon;
    } cases[] = {
        {3000, [&] { store.remove(flag); }, false},
        {3000, [&] { store.setBool(flag, true); }, true},
        {3000, [&] { store.setBool(flag, false); }, false},
        {3000, [&] { store.setString(flag, "garbage"); }, false},
        {2999, [&] { store.setBool(flag, true); }, false},
        {3001, [&] { store.remove(flag); }, true},
        {3500, [&] { store.setString(flag, "garbage"); }, true},
    };
    for (const auto& c : cases) {
        setStoredLevel(c.level);
        c.writeFlag();
        EXPECT_EQ(LevelDataStore::everyLevelWon(), c.everyWon) << "level " << c.level;
    }
}

// Levels up to 850 use format 1, 851 to 2000 format 0, and later ones format 4. levelFormat() also
// leaves its answer in the static format, which the second check reads.
TEST_F(LevelDataStoreTest, FormatFollowsTheStoredLevelAtTheBoundaries) {
    const struct {
        int stored, format;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {850, 1}, {851, 0}, {2000, 0}, {2001, 4}, {3000, 4}, {3500, 4}};
    for (const auto& c : cases) {
        setStoredLevel(c.stored);
        EXPECT_EQ(LevelDataStore::levelFormat(), c.format) << "stored " << c.stored;
        EXPECT_EQ(LevelDataStore::format, c.format);
    }
}

// The steps build on each other and cannot be reordered: 900 plus 1200 makes 2100, hence format 4.
// The 1500.7 written to the first store is still there when it is reopened at the end, which gives
// format 0 again.
TEST_F(LevelDataStoreTest, FormatSeesEveryChangeOfTheStoredLevelAfterARead) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::string path = store.databasePath();
    // Cuts the file name off the database path, because open() takes a folder.
    const std::string folder = path.substr(0, path.size() - std::string(engine::SettingsStore::kFileName).size());
    testsupport::TempDir other("level-format");
    ASSERT_TRUE(other.ok());
    const struct {
        const char* change;
        std::function<void()> apply;
        int format;
    } steps[] = {
        {"set as int", [] { setStoredLevel(2500); }, 4},
        {"set as text", [&] { store.setString("levelId", "900"); }, 0},
        {"incremented", [&] { store.increment("levelId", 1200); }, 4},
        {"removed", [&] { store.remove("levelId"); }, 1},
        {"set as double", [&] { store.setDouble("levelId", 1500.7); }, 0},
        {"another store opened", [&] { store.open(other.path()); }, 1},
        {"set there", [] { setStoredLevel(2200); }, 4},
        {"closed", [&] { store.close(); }, 1},  // a closed store opens the writable folder
        {"the first store reopened", [&] { store.open(folder); }, 0},
    };
    for (const auto& step : steps) {
        step.apply();
        // Asked twice: the second answer must not come from a read made before the change.
        EXPECT_EQ(LevelDataStore::levelFormat(), step.format) << step.change;
        EXPECT_EQ(LevelDataStore::levelFormat(), step.format) << step.change;
    }
}

// Parsing resets the level record but must leave format alone, since it describes the stored level
// and not the level just parsed.
TEST_F(LevelDataStoreTest, FormatIsKeptAcrossLevelLoads) {
    setStoredLevel(2500);
    LevelDataStore::levelFormat();
    ASSERT_TRUE(LevelDataStore::parseKeywordLevel(1, "1 1 1 1 1 1"));
    EXPECT_EQ(LevelDataStore::format, 4);
}

// The block is the level divided by 10, rounded down: 19 gives 1, odd, and 20 gives 2, even.
// Levels below 10 are in block 0.
TEST_F(LevelDataStoreTest, OddTenLevelBlocks) {
    const struct {
        int level;
        bool odd;
    } cases[] = {{9, false}, {10, true}, {19, true}, {20, false}, {30, true}, {0, false}};
    for (const auto& c : cases) {
        setStoredLevel(c.level);
        EXPECT_EQ(LevelDataStore::isOddTenLevelBlock(), c.odd) << c.level;
    }
}

// The tiers start at levels 1, 14, 66, 105, 149, 200, 404 and 625, and the cases sit on both sides
// of each limit. At level 13 the ladder is 1000, 1500, 2000; index 5 and index -1 both fall back
// to the last price, so a bad index never reads outside the list.
TEST_F(LevelDataStoreTest, AddFiveBubblesLadderByLevelTierWithLastPriceForOtherIndexes) {
    const struct {
        int level, i, price;
    } cases[] = {{13, 0, 1000}, {13, 1, 1500}, {13, 2, 2000}, {13, 5, 2000}, {13, -1, 2000},
                 {14, 0, 2000}, {14, 1, 3000}, {14, 2, 4000}, {14, 5, 4000}, {65, 0, 2000},
                 {66, 1, 4500}, {104, 2, 6000}, {105, 0, 4000}, {148, 1, 6000}, {149, 2, 10000},
                 {199, 0, 5000}, {200, 1, 9000}, {403, 2, 12000}, {404, 0, 7000}, {624, 1, 10500},
                 {625, 2, 16000}, {3000, 0, 8000}, {3000, 1, 12000}, {3000, 2, 16000}, {3000, 5, 16000}};
    for (const auto& c : cases) {
        setStoredLevel(c.level);
        EXPECT_EQ(LevelDataStore::addFiveBubblesPrice(c.i), c.price) << "level " << c.level << " i " << c.i;
        // The list is replaced on each call, not appended to; otherwise it would grow over the
        // loop.
        EXPECT_EQ(LevelDataStore::bottomCardCost.size(), 3u);
    }
}

// While cancelCost is empty, every index costs 3000. Once it has entries, an index outside it,
// negative included, gets the last price.
TEST_F(LevelDataStoreTest, UndoPriceIsFixedUntilACardLevelGivesAList) {
    EXPECT_EQ(LevelDataStore::undoPrice(7), 3000);
    LevelDataStore::cancelCost = {100, 200};
    EXPECT_EQ(LevelDataStore::undoPrice(0), 100);
    EXPECT_EQ(LevelDataStore::undoPrice(1), 200);
    EXPECT_EQ(LevelDataStore::undoPrice(7), 200);
    EXPECT_EQ(LevelDataStore::undoPrice(-1), 200);
}

// The three code systems disagree, so a code must go through the map of its own format: 2 is
// yellow as a level code but blue as a digit, and the letter B is green. Letters count in upper
// case only. Codes without a color give None.
TEST_F(LevelDataStoreTest, ColorCodeMaps) {
    const struct {
        int code;
        BubbleColors color;
    } level[] = {{0, BubbleColors::Blue},    {1, BubbleColors::Red},   {2, BubbleColors::Yellow},
                 {3, BubbleColors::Green},   {4, BubbleColors::None},  {69, BubbleColors::Purple},
                 {70, BubbleColors::Pink},   {-1, BubbleColors::None}, {71, BubbleColors::None}},
      digit[] = {{0, BubbleColors::None},   {1, BubbleColors::Red},   {2, BubbleColors::Blue},
                 {3, BubbleColors::Yellow}, {4, BubbleColors::Green}, {5, BubbleColors::Purple},
                 {6, BubbleColors::None}};
    for (const auto& c : level) EXPECT_EQ(LevelDataStore::colorFromLevelCode(c.code), c.color) << c.code;
    for (const auto& c : digit) EXPECT_EQ(LevelDataStore::colorFromDigitCode(c.code), c.color) << c.code;
    const struct {
        char letter;
        BubbleColors color;
    } letters[] = {{'A', BubbleColors::Red},  {'B', BubbleColors::Green},  {'C', BubbleColors::Blue},
                   {'D', BubbleColors::Pink}, {'E', BubbleColors::Yellow}, {'F', BubbleColors::None},
                   {'a', BubbleColors::None}};
    for (const auto& c : letters) EXPECT_EQ(LevelDataStore::colorFromLetterCode(c.letter), c.color) << c.letter;
}

TEST_F(LevelDataStoreTest, ReadLevelTextDescramblesAndStopsAtTheFirstZeroByte) {
    installLevel("cairo/cool_7.data", "MODE 3\nLIMIT 0/9\n");
    EXPECT_EQ(LevelDataStore::readLevelText("cairo/cool_7.data"), "MODE 3\nLIMIT 0/9\n");
    // The s suffix makes a std::string that keeps the bytes after the zero; a plain literal would
    // end there and the cut would go untested.
    installLevel("cairo/cool_8.data", "MODE 3\n\0LIMIT 0/9\n"s);
    EXPECT_EQ(LevelDataStore::readLevelText("cairo/cool_8.data"), "MODE 3\n");
    // A file that does not exist and an empty one both give "", so a caller cannot tell them apart
    // by the result.
    EXPECT_EQ(LevelDataStore::readLevelText("cairo/missing.data"), "");
    installPlain("empty", "");
    EXPECT_EQ(LevelDataStore::readLevelText("empty"), "");
}

// Scrambling is an XOR with a repeating key, so applying it twice restores the text. As the plain
// bytes are all equal, bytes 3 and 25, which are 22 apart, must also match once scrambled.
TEST_F(LevelDataStoreTest, ScramblingIsItsOwnInverseWithTheRepeatingKey) {
    ASSERT_EQ(game::LevelScrambler::key().size(), 22u);
    std::string plain(100, 'x');
    std::string stored = plain;
    game::LevelScrambler::apply(stored);
    // XOR with the known plain byte recovers the key byte. The cast is needed because ^ promotes
    // chars to int.
    EXPECT_EQ(static_cast<char>(stored[0] ^ 'x'), game::LevelScrambler::key()[0]);
    EXPECT_EQ(stored[3], stored[25]) << "the key repeats every 22 bytes";
    game::LevelScrambler::apply(stored);
    EXPECT_EQ(stored, plain);
}

// Each format has its own folder and name pattern, and just format 1 adds an extension. Format 5
// has no reader: its name is empty and loading it fails instead of falling back to another format.
TEST_F(LevelDataStoreTest, ReaderTableNamesTheFileOfEachFormat) {
    EXPECT_EQ(LevelDataStore::levelFileName(0, 851), "pen/deduction851");
    EXPECT_EQ(LevelDataStore::levelFileName(0, 2000), "pen/deduction2000");
    EXPECT_EQ(LevelDataStore::levelFileName(1, 12), "cairo/cool_12.data");
    EXPECT_EQ(LevelDataStore::levelFileName(2, 12), "interface/cover12");
    EXPECT_EQ(LevelDataStore::levelFileName(3, 5), "keep/scenery5");
    EXPECT_EQ(LevelDataStore::levelFileName(4, 2001), "flash/milk2001");
    EXPECT_EQ(LevelDataStore::levelFileName(5, 1), "");
    EXPECT_FALSE(LevelDataStore::loadLevel(5, 1));
}

// The tests use the store through static members. getInstance() returns null, so its result must
// not be dereferenced.
TEST_F(LevelDataStoreTest, NothingCreatesAnInstance) { EXPECT_EQ(LevelDataStore::getInstance(), nullptr); }

}  // namespace
}  // namespace leveltest
