// Runs that draw load SDL from the display module; runs that draw nothing never need it, and a
// run that draws without it ends with a message and exit code 1 instead of crashing. (The tests
// link the SDL backend themselves, so they never load the real module, which would be a second
// copy of it: the runner_libraries and screen runs show that one at work.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/desktop/DisplayModule.h"
#include "host/desktop/Runner.h"
#include "host/desktop/RunnerOptions.h"
#include "tests/support/TempDir.h"

namespace {

TEST(DisplayModuleTest, LooksBesideTheRunnerThenInTheInstalledFolderUnlessNamed) {
    struct Case {
        const char* override;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {nullptr, {"/opt/game/bin/game_runner_sdl.so", "/opt/game/lib/bubble-game/game_runner_sdl.so"}},
        {"", {"/opt/game/bin/game_runner_sdl.so", "/opt/game/lib/bubble-game/game_runner_sdl.so"}},
        {"/elsewhere/display.so", {"/elsewhere/display.so"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runner::displayModuleCandidates("/opt/game/bin/game_runner", c.override), c.expected)
            << (c.override ? c.override : "(none)");
}

// GAME_RUNNER_DISPLAY_MODULE for the scope of a test.
class ModuleOverride {
public:
    explicit ModuleOverride(const char* file) { setenv(runner::kDisplayModuleVariable, file, 1); }
    ~ModuleOverride() { unsetenv(runner::kDisplayModuleVariable); }
    ModuleOverride(const ModuleOverride&) = delete;
    ModuleOverride& operator=(const ModuleOverride&) = delete;
};

TEST(DisplayModuleTest, OnlyRunsThatSavePicturesNeedTheModuleAndFailCleanlyWithoutIt) {
    struct Case {
        const char* name;
        const char* module;
        bool screenshot;
        bool botScreens;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"undrawn, no module", "/nonexistent/game_runner_sdl.so", false, false, 0},
        {"screenshot, no module", "/nonexistent/game_runner_sdl.so", true, false, 1},
        {"bot screens, no module", "/nonexistent/game_runner_sdl.so", false, true, 1},
        {"screenshot, a module missing a symbol", UNBOUND_DISPLAY_MODULE, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir("display-module");
        const ModuleOverride module(c.module);
        runner::RunnerOptions options;
        options.headless = true;
        options.scene = "demo";
        options.frames = 3;
        options.dataDir = dir.path() + "/data";
        const std::string shot = dir.path() + "/shot.png";
        if (c.screenshot) options.screenshot = shot;
        if (c.botScreens) {
            options.botLevels = 1;
            options.botScreens = dir.path() + "/screens";
        }
        testing::internal::CaptureStderr();
        const int exitCode = runner::Runner().run(options);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.exitCode) << messages;
        EXPECT_FALSE(std::filesystem::exists(shot));
        const bool named = messages.find("cannot load the display module") != std::string::npos &&
                           messages.find(c.module) != std::string::npos;
        EXPECT_EQ(named, c.exitCode != 0) << messages;
    }
}

}  // namespace
