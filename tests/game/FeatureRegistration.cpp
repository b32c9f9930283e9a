// The game makes its launch registrations before the first scene; the tests that make a HUD,
// a board or a warning without launching the game find them made the same way.
#include <gtest/gtest.h>

#include "game/app/GameApplication.h"

namespace {

class LaunchRegistrations : public ::testing::Environment {
public:
    void SetUp() override { game::GameApplication::registerLaunchHooks(); }
};

[[maybe_unused]] ::testing::Environment* const registrations =
    ::testing::AddGlobalTestEnvironment(new LaunchRegistrations);

}  // namespace
