/*
 * Checks the engine's shared log: which lines it keeps, how repeated asset failures are held to
 * one line, and how a sink receives them. A sink set late is first given the lines already kept,
 * then each new one as it is written.
 */
#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::EngineLog;

class EngineLogTest : public ::testing::Test {
protected:
    void SetUp() override { log.clear(); }
    void TearDown() override {
        // The sinks capture locals or the fixture itself, so they must be gone before the next
        // test writes to the shared log.
        log.setSink({});
        log.clear();
    }
    EngineLog& log = EngineLog::instance();
};

TEST_F(EngineLogTest, AssetFailuresAreLoggedOncePerPathAndReachALateSink) {
    for (int frame = 0; frame < 3; ++frame) engine::logAssetFailure(engine::kAssetPicture, "bubble/red.png", "missing");
    engine::logAssetFailure(engine::kAssetLayout, "bubble/red.png", "missing");
    engine::logAssetFailure(engine::kAssetPicture, "bubble/blue.png", "unreadable");
    std::vector<std::string> seen;
    log.setSink([&seen](const std::string& line) { seen.push_back(line); });
    log.write("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"asset picture bubble/red.png: missing", "asset layout bubble/red.png: missing",
                                              "asset picture bubble/blue.png: unreadable", "after"}));
    EXPECT_TRUE(log.contains("blue.png"));
}

TEST_F(EngineLogTest, KeepsOnlyTheLatestLinesAndASinkMayLogAgain) {
    for (size_t i = 0; i < EngineLog::kKeptLines + 10; ++i) log.write("line " + std::to_string(i));
    const std::vector<std::string> kept = log.lines();
    ASSERT_EQ(kept.size(), EngineLog::kKeptLines);
    EXPECT_EQ(kept.front(), "line 10");
    log.clear();
    log.setSink([this](const std::string& line) {
        // The echoed line reaches the sink too; the test for "first" ends the recursion there.
        if (line == "first") log.writeOnce("echo", "echoed");
    });
    log.write("first");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"first", "echoed"}));
}

}  // namespace
