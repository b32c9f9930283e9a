#pragma once
// The common popups on the game's own layouts and tables (the economy fixture), with the
// statics they read put back to their start values.
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "tests/game/app/EconomyFixture.h"

namespace popuptest {

class PopupTest : public economytest::EconomyTest {
protected:
    void SetUp() override;

    // Adds the panel to the running scene under `name` (it must have been made).
    template <class T>
    T* open(T* panel, const std::string& name = "") {
        EXPECT_NE(panel, nullptr);
        if (panel) runningScene()->addChild(panel, 0, name.empty() ? std::string(panel->typeName()) : name);
        return panel;
    }

    // Every child the panels looked up was there.
    static void expectFoundEveryChild();
    // Sound files asked for since the start (or the last clearSounds()).
    static std::vector<std::string> sounds();
    static int timesPlayed(const std::string& sound);
    static void clearSounds();
};

}  // namespace popuptest
