/*
 * Asks a series of loaders for assets that are missing or malformed and checks the lines they
 * leave in the engine log. Every case loads twice with the layout cache purged in between, so the
 * second attempt cannot just be answered from that cache. The log and the caches outlive a test,
 * so the fixture empties them on both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/services/AudioEngine.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/BitmapFont.h"
#include "game/base/StringTable.h"
#include "tests/engine/layout/LayoutFixture.h"

namespace {

class AssetFailureLogTest : public layout_test::LayoutTest {
protected:
    // The log is cleared last, so that anything written while the base fixture and the audio
    // engine are set up is not counted.
    void SetUp() override {
        layout_test::LayoutTest::SetUp();
        engine::AudioEngine::instance().reset();
        engine::BitmapFont::purgeCache();
        engine::EngineLog::instance().clear();
    }
    void TearDown() override {
        engine::EngineLog::instance().clear();
        engine::BitmapFont::purgeCache();
        layout_test::LayoutTest::TearDown();
    }
};

// Each loader names the file it could not use, once however often it is asked again.
TEST_F(AssetFailureLogTest, EveryKindOfAssetReportsItsPathOnce) {
    struct Case {
        const char* line;
        std::function<void()> load;
    } cases[] = {
        {"asset layout nowhere.layout.json: missing", [] { engine::LayoutReader::createNode("nowhere.layout.json"); }},
        {"asset layout malformed.layout.json: ", [] { engine::LayoutReader::createNode("malformed.layout.json"); }},
        {"asset skeleton art/nowhere.skel: missing",
         [] {
             engine::SkeletonData data;
             engine::SkeletonData::load("art/nowhere.skel", data);
         }},
        {"asset font nowhere.font.json: missing",
         [] {
             // Purged inside the function so that it happens before both loads; the loop itself
             // purges just the layout cache.
             engine::BitmapFont::purgeCache();
             engine::BitmapFont::describe("nowhere");
         }},
        {"asset particle effects/nowhere.plist: missing or unreadable",
         [] { engine::RefPtr<engine::ParticleSystem> p = engine::ParticleSystem::create("effects/nowhere.plist"); }},
        {"asset sound nowhere_click: missing", [] { engine::AudioEngine::instance().play("nowhere_click"); }},
        {"asset picture atlas/nowhere.atlas.json: atlas missing",
         [] { engine::SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/nowhere.atlas.json"); }},
        {"asset table fast/nowhere.csv: missing or empty", [] { game::loadScrambledTable("fast/nowhere.csv"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.load();
        engine::LayoutReader::purgeCache();
        c.load();
        const auto lines = engine::EngineLog::instance().lines();
        // Counts by substring, so the malformed layout's entry can leave the reason open. A count
        // of 1 rules out both silence and a repeat.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(c.line) != std::string::npos; }),
                  1);
    }
}

}  // namespace
