/*
 * Points the shared FileUtils at the test fixtures while a test runs and puts the former root and
 * search paths back afterwards, so that later tests find files where they did before.
 */
#pragma once
// Effects tests read their plists, images and shaders from the test fixtures.
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace effects_test {

class EffectsTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::instance();
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDefaultResourceRoot(GAME_TEST_FIXTURES);
        // With no search paths, a file of the same name elsewhere cannot stand in for a fixture.
        files.setSearchPaths({});
    }
    void TearDown() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        EngineTest::TearDown();
    }

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace effects_test
