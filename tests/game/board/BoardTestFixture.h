#pragma once
// A gameplay layer per test, on top of the economy fixture (temporary settings store, fixed
// clock, recording host, the game's layouts, seeded rand): level files the test writes are
// found before the generated ones, and the board's statics start clean.
#include <string>

#include "game/board/LayerBoardPlay.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/TempDir.h"

namespace boardtest {

class BoardTest : public economytest::EconomyTest {
protected:
    void SetUp() override;

    // Writes the plain level text as the scrambled file of that level's format.
    void installLevel(int level, const std::string& plain);
    // The level file of a fixture (tests/support/fixtures/levels/...).
    static std::string fixture(const std::string& name);
    // Lets an event with a stored end time run for another hour.
    void startEvent(const char* endTimeKey);
    // Makes the layer of the stored level and adds it to the running scene; null on failure.
    // The layer is on the play screen (HUD and level panels) unless `playScreen_` is false,
    // when it gets the quiet screen a board without a play scene has.
    game::LayerBoardPlay* openLevel(int level);

    bool playScreen_ = true;

    testsupport::TempDir levels_{"board-levels"};
};

}  // namespace boardtest
