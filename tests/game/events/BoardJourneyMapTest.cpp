// The journey's map as a player meets it: the tickets changed into dice at the opening, the path
// read from the map's layout, the bottom panel the record calls for, the landmark's look, the
// scrolling, a throw played back from what the rules stored, and the buttons held still while it
// plays, with a map gone mid-throw leaving nothing stuck and nothing lost.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerBoardJourney;
using Rules = game::BoardJourneyRules;
using Kind = game::BoardJourneyPointKind;
using Bottom = LayerBoardJourney::Bottom;

// Where the map's layout puts its first building and the points around it.
constexpr int kFirstBuildingIndex = 40;
constexpr int kChestIndex = 6;

class BoardJourneyMapTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        game::journey::busy = false;
        scene_ = game::SceneBase::createScene();
        run(scene_);
        host_ = engine::Node::create();
        scene_->addChild(host_);
        engine::LayoutDiagnostics::instance().clear();
    }
    void TearDown() override {
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    // The stored record with the given slots set, the others 0.
    void storeRecord(const std::map<int, int>& slots) const {
        std::string text;
        for (int s = 0; s < Rules::kConfigSize; ++s) {
            const auto it = slots.find(s);
            text += (s ? "*" : "") + std::to_string(it == slots.end() ? 0 : it->second);
        }
        store().setString(Rules::kConfigKey, text);
    }
    engine::RefPtr<LayerBoardJourney> openMap() {
        engine::RefPtr<LayerBoardJourney> map(LayerBoardJourney::create());
        if (map) host_->addChild(map.get(), 0, game::layoutName(game::journey::kMapEntry));
        stepFor(0.7);
        return map;
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    static void release(LayerBoardJourney* map, int tag) {
        engine::Widget* button = map->button(tag);
        ASSERT_NE(button, nullptr) << tag;
        map->onButtonTouch(button, engine::TouchEventType::Began);
        map->onButtonTouch(button, engine::TouchEventType::Ended);
    }
    // Every draw answers `n` (face n % 8, the first chest slot ...).
    static void drawAlways(int n) { game::RandomPool::numbers.assign(64, n); }
    engine::Vec2 pointAt(LayerBoardJourney* map, int index) const { return map->point(index)->getPosition(); }

    static constexpr double kFrame = 1.0 / 60.0;
    game::SceneBase* scene_ = nullptr;
    engine::Node* host_ = nullptr;
};

TEST_F(BoardJourneyMapTest, TicketsBecomeDiceWhenTheMapOpensAndTheBarShowsTheRest) {
    struct Case {
        int tickets, dice;
        int diceAfter, ticketsAfter;
        float bar;
    };
    const Case cases[] = {
        {27, 1, 7, 3, 25.0f},
        {11, 0, 0, 11, 91.0f},  // 11 / 12 of the bar, whole percents
        {12, 2, 5, 0, 0.0f},
    };
    for (const Case& c : cases) {
        storeRecord({{Rules::kTicketsSlot, c.tickets}, {Rules::kDiceSlot, c.dice}, {Rules::kPathIndexSlot, 1}});
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Rules::diceCount(), c.diceAfter) << c.tickets;
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter) << c.tickets;
        ASSERT_NE(map->diceLabel(), nullptr);
        EXPECT_EQ(map->diceLabel()->getString(), std::to_string(c.diceAfter));
        ASSERT_NE(map->ticketLabel(), nullptr);
        EXPECT_EQ(map->ticketLabel()->getString(), std::to_string(c.ticketsAfter) + "/12");
        ASSERT_NE(map->ticketBar(), nullptr);
        EXPECT_EQ(map->ticketBar()->getPercent(), c.bar) << c.tickets;
        host_->removeChild(map.get());
    }
}

TEST_F(BoardJourneyMapTest, ThePathAndItsKindsAreReadFromTheMapLayout) {
    storeRecord({});
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < Rules::kPathPoints; ++i) ASSERT_NE(map->point(i), nullptr) << i;
    const auto& kinds = map->kinds();
    EXPECT_EQ(kinds[0], Kind::start);
    EXPECT_EQ(kinds[Rules::kLandmarkIndex], Kind::landmark);
    EXPECT_EQ(kinds[kChestIndex], Kind::chest);
    // The seven buildings in order along the path, nothing else stops a walk before the end.
    std::vector<int> buildings;
    std::map<int, int> counts;
    for (int i = 1; i < Rules::kLandmarkIndex; ++i) {
        ++counts[kinds[static_cast<size_t>(i)]];
        if (Rules::isBuildingKind(kinds[static_cast<size_t>(i)])) buildings.push_back(kinds[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(buildings, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(kinds[kFirstBuildingIndex], Kind::firstBuilding);
    EXPECT_GT(counts[Kind::plain], counts[Kind::coins]);
    EXPECT_GT(counts[Kind::coins], counts[Kind::chest]);
    // The road climbs: every point lies above the one before it.
    for (int i = 1; i < Rules::kPathPoints; ++i) EXPECT_GT(pointAt(map.get(), i).y, pointAt(map.get(), i - 1).y) << i;
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(BoardJourneyMapTest, TheBottomPanelIsTheOneTheRecordCallsFor) {
    const int firstBuildingProgress = Rules::kFirstProgressSlot;
    struct Case {
        const char* what;
        int index, progress, dice;
        Bottom bottom;
    };
    const Case cases[] = {
        {"unfinished building, dice in hand", kFirstBuildingIndex, 59, 3, Bottom::building},
        {"finished building", kFirstBuildingIndex, 60, 3, Bottom::throwDie},
        {"finished building, no dice", kFirstBuildingIndex, 60, 0, Bottom::play},
        {"plain road, dice", 3, 0, 2, Bottom::throwDie},
        {"plain road, no dice", 3, 0, 0, Bottom::play},
        {"the landmark, no dice", Rules::kLandmarkIndex, 0, 0, Bottom::play},
    };
    for (const Case& c : cases) {
        storeRecord(
            {{Rules::kPathIndexSlot, c.index}, {firstBuildingProgress, c.progress}, {Rules::kDiceSlot, c.dice}});
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->bottom(), c.bottom) << c.what;
        host_->removeChild(map.get());
    }
}

TEST_F(BoardJourneyMapTest, OnTheLandmarkTheTravellerStepsAsideAndTheTipShowsUntilTheFirstProgress) {
    struct Case {
        int index, landmark;
        bool travellerShown, tipPops;
    };
    const Case cases[] = {
        {10, 0, true, false}, {Rules::kLandmarkIndex, 0, false, true}, {Rules::kLandmarkIndex, 40, false, false}};
    for (const Case& c : cases) {
        storeRecord({{Rules::kPathIndexSlot, c.index},
                     {Rules::kFirstProgressSlot + Rules::kLandmarkBuilding, c.landmark},
                     {Rules::kDiceSlot, 1}});
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->traveller(), nullptr);
        EXPECT_EQ(map->traveller()->isVisible(), c.travellerShown) << c.index;
        ASSERT_NE(map->landmarkTip(), nullptr);
        EXPECT_EQ(map->landmarkTip()->getScale() > 0, c.tipPops) << c.index << " " << c.landmark;
        host_->removeChild(map.get());
    }
}

TEST_F(BoardJourneyMapTest, TheMapScrollsToTheTravellerAndNeverDividesByAnEmptyScroll) {
    storeRecord({{Rules::kPathIndexSlot, 0}});
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->map(), nullptr);
    // At the start the map rests at its bottom; at the landmark near its top.
    EXPECT_EQ(map->travellerPercent(), 100.0f);
    storeRecord({{Rules::kPathIndexSlot, 200}});
    map->refreshView();
    const float middle = map->travellerPercent();
    EXPECT_GT(middle, 20.0f);
    EXPECT_LT(middle, 80.0f);
    EXPECT_NEAR(map->map()->getScrolledPercentVertical(), middle, 0.5f);
    storeRecord({{Rules::kPathIndexSlot, Rules::kLandmarkIndex - 1}});
    map->refreshView();
    EXPECT_GE(map->travellerPercent(), 0.0f);
    EXPECT_LT(map->travellerPercent(), 10.0f);
    // A map no taller than its view has nothing to scroll.
    map->map()->setInnerContainerSize(map->map()->getContentSize());
    EXPECT_EQ(map->travellerPercent(), 100.0f);
}

TEST_F(BoardJourneyMapTest, AThrowWalksTheStoredMoveAndOpensWhatItsArrivalCallsFor) {
    struct Case {
        const char* what;
        int from, draw;
        std::string panel;
    };
    const Case cases[] = {
        {"a twenty stops at the first building", kFirstBuildingIndex - 4, 7,
         game::layoutName(game::journey::kBuildingPanelEntry)},
        {"a one onto a chest", kChestIndex - 1, 0, game::journey::kChestPanelName},
    };
    for (const Case& c : cases) {
        // The guide is past its building step, so the building panel itself opens.
        storeRecord({{Rules::kPathIndexSlot, c.from}, {Rules::kDiceSlot, 3}, {Rules::kMapGuideSlot, 9}});
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        drawAlways(c.draw);
        release(map.get(), LayerBoardJourney::kThrowTag);
        const auto& thrown = map->shownThrow();
        ASSERT_TRUE(thrown.thrown) << c.what;
        EXPECT_TRUE(game::journey::busy);
        // Stored at the tap: the die spent and the traveller's last point.
        EXPECT_EQ(Rules::diceCount(), 2);
        EXPECT_EQ(Rules::pathIndex(), thrown.move.to);
        // The traveller still stands where the throw began while the die rolls.
        stepFor(0.3);
        EXPECT_EQ(map->traveller()->getPosition().y, pointAt(map.get(), c.from).y + 18.0f) << c.what;
        stepFor(thrown.move.jumps * 0.5 + thrown.move.slides * thrown.move.slideSeconds + 3.0);
        EXPECT_FALSE(game::journey::busy) << c.what;
        EXPECT_NEAR(map->traveller()->getPositionY(), pointAt(map.get(), thrown.move.to).y + 18.0f, 8.0f) << c.what;
        // The arrival's panel, by its name beside the map (once that screen is built: until
        // then its opener answers null).
        engine::RefPtr<engine::Node> probe(engine::Node::create());
        const bool built = c.panel == game::journey::kChestPanelName
                               ? game::journey::openChestPanel(*probe, thrown) != nullptr
                               : game::journey::openBuildingPanel(*probe, 0) != nullptr;
        if (built) {
            EXPECT_NE(host_->getChildByName(c.panel), nullptr) << c.what;
        }
        if (engine::Node* panel = host_->getChildByName(c.panel)) host_->removeChild(panel);
        host_->removeChild(map.get());
    }
}

TEST_F(BoardJourneyMapTest, EveryButtonWaitsWhileAThrowPlays) {
    storeRecord({{Rules::kPathIndexSlot, 3}, {Rules::kDiceSlot, 2}});
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    const std::string before = store().getString(Rules::kConfigKey);
    game::journey::busy = true;
    for (int tag : {LayerBoardJourney::kCloseTag, LayerBoardJourney::kThrowTag, LayerBoardJourney::kPlayTag,
                    LayerBoardJourney::kHelpTag}) {
        release(map.get(), tag);
        stepFor(1.0);
    }
    EXPECT_EQ(map->getParent(), host_);
    EXPECT_FALSE(map->isClosing());
    EXPECT_EQ(store().getString(Rules::kConfigKey), before);
    EXPECT_EQ(host_->getChildByName(game::journey::kHelpName), nullptr);
    // Once the throw is over the close button works again, and the lobby hears the map went.
    economytest::NotificationLog log({"check_show_layer"});
    game::journey::busy = false;
    release(map.get(), LayerBoardJourney::kCloseTag);
    stepFor(1.0);
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_EQ(log.count("check_show_layer"), 1);
}

TEST_F(BoardJourneyMapTest, AMapGoneMidThrowLeavesTheButtonsLiveAndTheOutcomeStored) {
    storeRecord({{Rules::kPathIndexSlot, kFirstBuildingIndex - 4}, {Rules::kDiceSlot, 3}});
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    drawAlways(7);
    release(map.get(), LayerBoardJourney::kThrowTag);
    const Rules::MapThrow thrown = map->shownThrow();
    ASSERT_TRUE(thrown.thrown);
    stepFor(1.0);  // mid-walk
    const std::string stored = store().getString(Rules::kConfigKey);
    host_->removeChild(map.get());
    map = nullptr;
    stepFor(2.0);
    EXPECT_FALSE(game::journey::busy);
    EXPECT_EQ(store().getString(Rules::kConfigKey), stored);
    EXPECT_EQ(Rules::pathIndex(), thrown.move.to);
    EXPECT_EQ(Rules::diceCount(), 2);
    // A new map stands the traveller on the stored point, ready to throw again.
    auto again = openMap();
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->traveller()->getPositionY(), pointAt(again.get(), thrown.move.to).y + 18.0f, 8.0f);
}

}  // namespace
