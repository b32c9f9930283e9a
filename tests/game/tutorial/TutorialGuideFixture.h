#pragma once
// The economy fixture (store, clock, the game's layouts and tables, a running scene) with a
// tutorial overlay over the running scene, buttons that record what reaches them, and taps
// in design points.
#include <vector>

#include "engine/ui/Button.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "tests/game/app/EconomyFixture.h"

namespace tutorialtest {

class TutorialGuideTest : public economytest::EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A 100 x 100 button whose centre is at `worldCentre`, under `parent` (the running scene
    // when null); each touch event it receives is appended to `log`.
    engine::Button* addButton(const engine::Vec2& worldCentre, std::vector<engine::TouchEventType>* log,
                              engine::Node* parent = nullptr);
    void tapAt(const engine::Vec2& designPoint);
    static engine::Vec2 worldAnchor(const engine::Node* node);
    bool hasChild(const char* name) const { return guide->getChildByName(name) != nullptr; }
    bool hasChild(const std::string& name) const { return guide->getChildByName(name) != nullptr; }

    game::LayerTutorialGuide* guide = nullptr;

private:
    game::GuideFeatureLinks launchLinks_;
};

// What a button should have seen after one tap.
inline const std::vector<engine::TouchEventType> kPressAndRelease = {engine::TouchEventType::Began,
                                                                      engine::TouchEventType::Ended};

}  // namespace tutorialtest
