#pragma once
// A level-40 player inside a board journey run of 100000 s, on an empty scene standing for the
// lobby's panel host; the journey's record is written slot by slot; frames of 1/60 s.
#include <map>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/scene/SceneBase.h"
#include "game/ui/LayerPanel.h"
#include "tests/game/app/EconomyFixture.h"

namespace journeytest {

using Rules = game::BoardJourneyRules;

class JourneyPanelsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::resetStatics();
        Rules::runEnd.store(now() + 100000);
        game::journey::busy = false;
        scene_ = game::SceneBase::createScene();
        run(scene_);
        engine::LayoutDiagnostics::instance().clear();
        // The panels play what the rules stored; a build without the rules has nothing to show.
        setRecord({{Rules::kDiceSlot, 1}});
        if (Rules::diceCount() != 1) GTEST_SKIP() << "the journey's rules are not in this build";
    }
    // Every node the panels look for is in their layouts.
    static void expectLayoutsWhole() {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }
    void TearDown() override {
        game::RandomPool::numbers.clear();
        game::journey::busy = false;
        EconomyTest::TearDown();
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    // Takes away what an earlier case of a table left open (the journey's panels, popups).
    void clearPanels() {
        std::vector<engine::Node*> opened;
        for (engine::Node* child : scene_->getChildren())
            if (dynamic_cast<game::LayerPanel*>(child)) opened.push_back(child);
        for (engine::Node* child : opened) scene_->removeChild(child);
    }
    // The record with the given slots set and every other slot 0.
    void setRecord(const std::map<int, int>& slots) const {
        std::vector<int> values(Rules::kConfigSize, 0);
        for (const auto& [slot, value] : slots) values[static_cast<size_t>(slot)] = value;
        Rules::saveConfig(values);
    }
    int slot(int index) const {
        const std::vector<int> values = Rules::config();
        return index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
    }
    // The next draws, first listed first.
    static void queueDraws(std::vector<int> draws) { game::RandomPool::numbers.assign(draws.rbegin(), draws.rend()); }

    static constexpr double kFrame = 1.0 / 60.0;
    game::SceneBase* scene_ = nullptr;
};

}  // namespace journeytest
