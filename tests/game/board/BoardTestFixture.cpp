/*
 * Gives board tests their level files and an open gameplay layer. SetUp puts a temporary folder on
 * the file search path, and installLevel writes scrambled levels into it. openLevel stores the
 * level number and then creates the layer, so a test's own level has to be installed first.
 */
#include "tests/game/board/BoardTestFixture.h"

#include <cstdio>
#include <memory>

#include "engine/services/FileUtils.h"
#include "game/board/LayerBoosterBall.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"
#include "game/play/PlayBoardScreen.h"

namespace boardtest {

void BoardTest::SetUp() {
    EconomyTest::SetUp();
    ASSERT_TRUE(levels_.ok());
    // The flag puts the folder ahead of the other search paths, so a test's level hides a
    // generated one of the same name.
    engine::FileUtils::instance().addSearchPath(levels_.path(), true);
}

void BoardTest::installLevel(int level, const std::string& plain) {
    const std::string name = game::LevelDataStore::levelFileName(game::LevelDataStore::formatForLevel(level), level);
    std::string stored = plain;
    game::LevelScrambler::apply(stored);
    ASSERT_TRUE(levels_.write(name, stored)) << name;
}

std::string BoardTest::fixture(const std::string& name) {
    std::string bytes;
    const std::string path = std::string(GAME_TEST_FIXTURES) + "/levels/" + name;
    // A fixture that cannot be opened gives an empty string, not a failed assertion.
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

void BoardTest::startEvent(const char* endTimeKey) { setStored(endTimeKey, now() + 3600); }

game::LayerBoardPlay* BoardTest::openLevel(int level) {
    setLevel(level);
    game::LayerBoardPlay* layer =
        game::LayerBoardPlay::create(playScreen_ ? std::make_unique<game::PlayBoardScreen>() : nullptr);
    if (layer) runningScene()->addChild(layer);
    return layer;
}

}  // namespace boardtest
