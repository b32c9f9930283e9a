// The game registers its features and links the quit warning at launch; the tests that make
// a HUD, a board or a warning without launching the game find them registered the same way.
#include <gtest/gtest.h>

#include "game/app/FeatureList.h"
#include "game/play/QuitWarningLinks.h"

namespace {

class FeatureRegistration : public ::testing::Environment {
public:
    void SetUp() override {
        game::registerFeatures();
        game::linkQuitWarning();
    }
};

[[maybe_unused]] ::testing::Environment* const registration =
    ::testing::AddGlobalTestEnvironment(new FeatureRegistration);

}  // namespace
