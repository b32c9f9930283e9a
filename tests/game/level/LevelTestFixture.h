#pragma once
// Test fixture for the level code: a temporary settings store, a temporary resource root that
// tests fill with scrambled level files, and a temporary writable folder. The engine's file
// and settings state is put back afterwards. The level record starts empty.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"
#include "tests/support/TempDir.h"

namespace game {
// Readable failure messages for cell records.
inline void PrintTo(const BubbleData& d, std::ostream* os) {
    *os << "B " << d.grid_x << "/" << d.grid_y << "/" << d.typeID << "/" << d.normalBubbleSubType << "/" << d.dataValue
        << "/" << d.overlays << "/" << d.randomBubbleId;
}
}  // namespace game

namespace leveltest {

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::FileUtils::instance();
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        savedWritable_ = files.getWritablePath();
        ASSERT_TRUE(resources_.ok() && writable_.ok() && settings_.ok());
        files.setDefaultResourceRoot(resources_.path());
        files.setSearchPaths({});
        files.setWritablePath(writable_.path());
        engine::SettingsStore::instance().open(settings_.path());
        game::LevelDataStore::resetRecord();
        game::LevelDataStore::format = 0;
    }

    void TearDown() override {
        engine::SettingsStore::instance().close();
        auto& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        files.setWritablePath(savedWritable_);
        game::LevelDataStore::resetRecord();
    }

    // Stores `plain` as the scrambled level file `name` under the resource root.
    void installLevel(const std::string& name, std::string plain) {
        game::LevelScrambler::apply(plain);
        ASSERT_TRUE(resources_.write(name, plain));
    }
    void installPlain(const std::string& name, const std::string& content) { ASSERT_TRUE(resources_.write(name, content)); }

    static void setStoredLevel(int level) { engine::SettingsStore::instance().setInt("levelId", level); }

    testsupport::TempDir resources_{"level-res"};
    testsupport::TempDir writable_{"level-out"};
    testsupport::TempDir settings_{"level-settings"};

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
};

// Color lists as plain numbers, for readable expectations.
template <typename Container>
std::vector<int> colorNumbers(const Container& colors) {
    std::vector<int> numbers;
    for (auto c : colors) numbers.push_back(game::toInt(c));
    return numbers;
}

std::string readFixture(const std::string& relative);

}  // namespace leveltest
