#pragma once
// A fresh application shell per test: an empty settings store in a temporary folder, a
// temporary resource root, a fixed clock (UTC), the recording host, a reset engine and
// notification centre. Restores the file utilities' folders afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/InProcessHost.h"
#include "game/base/StringTable.h"
#include "tests/support/TempDir.h"

namespace app_test {

// Seconds since the epoch of a UTC date and time.
int64_t epochSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the resource root.
    void writeResource(const std::string& relative, const std::string& bytes);
    // Writes a table in the scrambled format with the game's key.
    void writeTable(const std::string& relative, const std::vector<game::TableRow>& rows);
    void setClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Whole frames of engine time.
    static void step(double seconds);

    engine::InProcessHost host;
    testsupport::TempDir storeDir{"app-store"};
    testsupport::TempDir resources{"app-res"};

private:
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace app_test
