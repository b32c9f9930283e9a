/*
 * Gives layout tests a known resource root, search path and sprite atlas, with nothing carried
 * over from an earlier test. The settings and caches belong to process-wide singletons, so SetUp
 * saves what it replaces and TearDown puts it back.
 */
#pragma once
// Layout tests read the fixtures under tests/support/fixtures as their resource root and start
// with empty diagnostics and caches.
#include <string>
#include <vector>

#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace layout_test {

class LayoutTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        test_support::EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::instance();
        // Both values must be read before the setters below overwrite them.
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDefaultResourceRoot(std::string(GAME_TEST_FIXTURES) + "/");
        files.setSearchPaths({"layouts/"});
        // Purged after the paths change, so that no layout remembered under the old root answers
        // for a fixture of the same name.
        engine::LayoutReader::purgeCache();
        engine::SpriteFrameCache::instance().removeAll();
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/sheet.atlas.json");
        diagnostics().clear();
    }
    void TearDown() override {
        // Emptied here too, so that fixture entries do not reach tests that use another fixture
        // class.
        diagnostics().clear();
        engine::LayoutReader::purgeCache();
        engine::SpriteFrameCache::instance().removeAll();
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        test_support::EngineTest::TearDown();
    }
    static engine::LayoutDiagnostics& diagnostics() { return engine::LayoutDiagnostics::instance(); }

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace layout_test
