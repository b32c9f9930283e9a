// What the crash-consistency run relies on: a kill that lands right after the chosen store
// write or frame, and a store check that tells a whole database from a damaged one without
// moving the damaged one aside.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/SettingsStore.h"
#include "host/desktop/KillSwitch.h"
#include "host/desktop/Runner.h"
#include "host/desktop/RunnerOptions.h"
#include "host/desktop/StoreIntegrity.h"
#include "tests/support/TempDir.h"

namespace {

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

std::string storeCheckLine(const std::string& folder, int& exitCode) {
    testing::internal::CaptureStdout();
    exitCode = runner::printStoreCheck(folder);
    return testing::internal::GetCapturedStdout();
}

TEST(KillSwitchDeathTest, StopsRightAfterTheChosenStoreWrite) {
    testsupport::TempDir dir("kill-switch");
    const auto writeThree = [&dir] {
        store().open(dir.path());
        runner::killAfterStoreWrites(2);
        store().setInt("first", 1);
        store().setInt("second", 2);
        store().setInt("third", 3);
        std::exit(0);
    };
    EXPECT_EXIT(writeThree(), testing::KilledBySignal(SIGKILL), "killed after store write 2");

    ASSERT_TRUE(store().open(dir.path()));
    EXPECT_EQ(store().getInt("first", 0), 1);
    EXPECT_EQ(store().getInt("second", 0), 2);
    EXPECT_FALSE(store().hasKey("third"));
    store().close();
}

TEST(KillSwitchDeathTest, StopsOnceTheChosenFrameHasRun) {
    testsupport::TempDir dir("kill-frame");
    runner::RunnerOptions options;
    options.headless = true;
    options.skipDrawing = true;
    options.scene = "demo";
    options.dataDir = dir.path();
    options.frames = 10;
    options.killAtFrame = 3;
    EXPECT_EXIT(std::exit(runner::Runner().run(options)), testing::KilledBySignal(SIGKILL), "killed at frame 3");
    // A frame the run never reaches kills nothing.
    options.killAtFrame = 10;
    EXPECT_EXIT(std::exit(runner::Runner().run(options)), testing::ExitedWithCode(0), "");
}

TEST(StoreCheckTest, NamesTheLevelAndCoinsOfAWholeStore) {
    testsupport::TempDir dir("store-check");
    ASSERT_TRUE(store().open(dir.path()));
    store().setInt("levelId", 7);
    store().setInt("goldCount", 1234);
    store().close();
    int code = -1;
    EXPECT_EQ(storeCheckLine(dir.path(), code), "store ok levelId 7 goldCount 1234\n");
    EXPECT_EQ(code, 0);

    ASSERT_TRUE(store().open(dir.path()));
    store().remove("levelId");
    store().remove("goldCount");
    store().close();
    EXPECT_EQ(storeCheckLine(dir.path(), code), "store ok levelId none goldCount none\n");
    EXPECT_EQ(code, 0);
}

std::string storePassCheck(const std::string& folder, int& exitCode) {
    testing::internal::CaptureStdout();
    exitCode = runner::printStoreCheck(folder, true);
    return testing::internal::GetCapturedStdout();
}

// The passes' line: for each kind a claim pays, what the claimed marks paid and what is held.
TEST(StoreCheckTest, TheSecondLineSetsThePassesMarksPayAgainstTheGoodsHeld) {
    testsupport::TempDir dir("store-check-passes");
    ASSERT_TRUE(store().open(dir.path()));
    store().setInt("levelId", 70);
    store().setInt("goldCount", 6000);
    store().setString("monthly_collected", "1*0*1");       // 1000 coins, one of item 6
    store().setString("monthly_collected_vip", "0*1");     // five of item 0
    store().setInt("flower_collect_index", 3);             // stages 0 and 2: items 3 and 4
    store().setInt("flower_vcollect_index", 0);
    for (int k = 0; k <= 6; ++k) store().setInt("booster_count" + std::to_string(k), 10 + k);
    store().close();
    int code = -1;
    EXPECT_EQ(storePassCheck(dir.path(), code),
              "store ok levelId 70 goldCount 6000\n"
              "passes 0 5 10 1 0 11 2 0 12 3 1 13 4 1 14 5 0 15 6 1 16 14 1000 6000 15 0 3 33 0 0 34 0 0 35 0 0 36 0 0\n");
    EXPECT_EQ(code, 0);
    // Without the second line asked for, the check's line stays as it was.
    EXPECT_EQ(storeCheckLine(dir.path(), code), "store ok levelId 70 goldCount 6000\n");
}

TEST(StoreCheckTest, FailsOnAMissingOrDamagedFileAndLeavesItInPlace) {
    testsupport::TempDir dir("store-damaged");
    int code = -1;
    EXPECT_EQ(storeCheckLine(dir.path(), code).rfind("store missing ", 0), 0u);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file(engine::SettingsStore::kFileName)));

    // Enough rows for several pages, then one page in the middle overwritten.
    ASSERT_TRUE(store().open(dir.path()));
    for (int i = 0; i < 400; ++i) store().setString("key" + std::to_string(i), std::string(120, 'x'));
    store().close();
    const std::string file = dir.file(engine::SettingsStore::kFileName);
    ASSERT_GT(std::filesystem::file_size(file), 4u * 4096);
    {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(2 * 4096);
        const std::string junk(300, '\xA5');
        bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    const std::string line = storeCheckLine(dir.path(), code);
    EXPECT_EQ(code, 1) << line;
    EXPECT_EQ(line.rfind("store ok", 0), std::string::npos) << line;
    EXPECT_NE(line.find("levelId ? goldCount ?"), std::string::npos) << line;
    EXPECT_NE(storePassCheck(dir.path(), code).find("\npasses ?\n"), std::string::npos);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".broken"));
}

}  // namespace
