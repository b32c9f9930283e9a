// The special kinds in the generated levels, as the game reads them: every kind that level
// data can place appears in 1..3000, first on exactly the level the generator's curve names
// and never before; the modes with data of their own start on their levels too.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "game/bubbles/Bubble.h"
#include "game/level/LevelDataStore.h"
#include "tests/game/board/BoardTestFixture.h"
#include "tools/levels/KindCurve.h"

namespace boardtest {
namespace {

using game::Bubble;
using game::LevelDataStore;
using levelgen::KindCurve;

class GeneratedKindCurveTest : public BoardTest {
protected:
    // The kind the factory makes of a cell, remembered per code (the kind of a code never
    // depends on the random draws, only its color does).
    int keywordKind(int code, int extra) {
        return cached(keywordKinds_, {code, extra, 0}, [&] { return Bubble::createFromCellCode(code, extra, 0, 0); });
    }
    int textKind(const game::BubbleData& d) {
        return cached(textKinds_, {d.typeID, d.normalBubbleSubType, d.overlays}, [&] {
            return Bubble::createFromLevelRecord(d.typeID, d.normalBubbleSubType, d.dataValue, d.overlays,
                                                 d.randomBubbleId, d.grid_x, d.grid_y);
        });
    }

    // Notes every kind of the loaded level under `level`; returns its special cells.
    int survey(int level, int format) {
        int specials = 0;
        auto note = [&](int kind) {
            if (!firstSeen_.count(kind)) firstSeen_[kind] = level;
            specials += kind > 1;
        };
        if (format == LevelDataStore::kFormatKeyword) {
            for (size_t r = 0; r < LevelDataStore::bubbles.size(); ++r)
                for (size_t c = 0; c < LevelDataStore::bubbles[r].size(); ++c) {
                    const int code = LevelDataStore::bubbles[r][c];
                    const auto& extras = LevelDataStore::bubbleExtras;
                    const int extra = r < extras.size() && c < extras[r].size() ? extras[r][c] : 0;
                    note(keywordKind(code, extra));
                }
        } else if (format == LevelDataStore::kFormatText) {
            for (const auto& cell : LevelDataStore::bubbleDatas) note(textKind(cell));
        } else {
            for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) note(cell.type);
        }
        if (!modeSeen_.count(LevelDataStore::mode)) modeSeen_[LevelDataStore::mode] = level;
        return specials;
    }

    std::map<int, int> firstSeen_;  // kind -> first level
    std::map<int, int> modeSeen_;   // mode -> first level

private:
    template <typename Key, typename Make>
    static int cached(std::map<Key, int>& cache, const Key& key, Make make) {
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
        engine::RefPtr<Bubble> bubble(make());
        const int kind = bubble ? bubble->type : -1;
        cache.emplace(key, kind);
        return kind;
    }

    std::map<std::tuple<int, int, int>, int> keywordKinds_;
    std::map<std::tuple<int, int, int>, int> textKinds_;
};

TEST_F(GeneratedKindCurveTest, EveryPlaceableKindFirstAppearsOnItsCurveLevel) {
    for (int level = LevelDataStore::kMinLevel; level <= LevelDataStore::kMaxLevel; ++level) {
        const int format = LevelDataStore::formatForLevel(level);
        ASSERT_TRUE(LevelDataStore::loadLevel(format, level)) << level;
        survey(level, format);
        if (level > 10 && level % 10 != 0) continue;
        ASSERT_TRUE(LevelDataStore::loadLevel(LevelDataStore::kFormatJson, level)) << "json " << level;
        survey(level, LevelDataStore::kFormatJson);
    }

    for (const levelgen::CurveKind& k : KindCurve::kinds()) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        ASSERT_TRUE(firstSeen_.count(k.kind)) << "never placed";
        EXPECT_EQ(firstSeen_[k.kind], k.firstLevel);
    }
    for (int kind : KindCurve::playOnlyKinds()) EXPECT_FALSE(firstSeen_.count(kind)) << "kind " << kind;
    // Every kind is either on the curve or one that only play makes.
    for (int kind = 2; kind < game::BubbleKind::kCount; ++kind) {
        const bool onCurve = KindCurve::firstLevel(kind) > 0;
        const bool playOnly = std::count(KindCurve::playOnlyKinds().begin(), KindCurve::playOnlyKinds().end(), kind) > 0;
        EXPECT_TRUE(onCurve != playOnly) << "kind " << kind;
    }
    // The first levels stay plain: color bubbles (1), empty cells (0) and nothing else.
    for (const auto& [kind, level] : firstSeen_) {
        if (kind > 1) {
            EXPECT_GT(level, KindCurve::kLastPlainLevel) << "kind " << kind;
        }
    }

    EXPECT_EQ(modeSeen_[3], levelgen::ModeLevels::kFirstMirrorBoss);
    EXPECT_EQ(modeSeen_[7], levelgen::ModeLevels::kFirstVillain);
    EXPECT_EQ(modeSeen_[1], levelgen::ModeLevels::kFirstWalkingPath);
    EXPECT_EQ(modeSeen_[4], levelgen::ModeLevels::kFirstBoss);
}

TEST_F(GeneratedKindCurveTest, PlacedKindsGrowDenserWithTheLevelNumber) {
    // Plain clear-the-board levels across the formats: at least the curve's number of special
    // cells, and more later than earlier.
    int previous = 0;
    for (int level : {21, 42, 170, 770, 1520, 2600}) {
        const int format = LevelDataStore::formatForLevel(level);
        ASSERT_TRUE(LevelDataStore::loadLevel(format, level)) << level;
        const int specials = survey(level, format);
        EXPECT_GE(specials, KindCurve::density(level)) << level;
        EXPECT_GT(specials, previous) << level;
        previous = specials;
    }
    EXPECT_EQ(KindCurve::density(KindCurve::kLastPlainLevel), 0);
}

TEST_F(GeneratedKindCurveTest, IronChainsLockTheirLinks) {
    setLevel(levelgen::ModeLevels::kFirstIronChain);
    ASSERT_TRUE(LevelDataStore::loadLevel(LevelDataStore::kFormatText, levelgen::ModeLevels::kFirstIronChain));
    int locks = 0, links = 0;
    for (const auto& cell : LevelDataStore::bubbleDatas) {
        locks += cell.typeID == 19;
        links += cell.typeID == 16;
        if (cell.typeID == 19) {
            engine::RefPtr<Bubble> bubble(Bubble::createFromLevelRecord(cell.typeID, cell.normalBubbleSubType, cell.dataValue,
                                                                        cell.overlays, cell.randomBubbleId, 0, 0));
            ASSERT_TRUE(bubble);
            EXPECT_EQ(bubble->type, game::BubbleKind::kColor) << "a chain lock is a color bubble";
        }
    }
    EXPECT_GE(locks, 1);
    EXPECT_EQ(links, 2 * locks);
}

}  // namespace
}  // namespace boardtest
