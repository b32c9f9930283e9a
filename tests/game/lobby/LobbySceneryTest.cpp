// The lobby shows behind its map whatever scenery the registry gives it: a fake feature stands
// in for the villa here (under its name, so the registry keeps one of each), and the lobby
// must show, bind, forward to and switch sceneries without naming any of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/building/LayerBuildArea.h"
#include "game/lobby/ArrivalQueue.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelStart.h"
#include "game/rewards/LayerDailyReward.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::FeatureDescriptor;
using game::FeatureRegistry;
using game::SceneLobby;

// The registry keeps one feature per name, so adding the fake under this name replaces the real
// entry, and adding the saved entry again brings it back.
constexpr const char* kStandIn = "villa";
constexpr int kLayerEntry = 3254;

// What the fake scenery saw.
struct Seen {
    // Read each time the registry asks whether the fake shows. A test can therefore switch
    // sceneries in the middle of a run without registering anything again.
    bool shows = false;
    int layers = 0;
    int slots = 0;
    int began = 0, moved = 0, ended = 0;
} seen;

// Has a type name of its own, by which the tests find and count the fake's slot controller among
// the lobby's children.
class MarkerNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MarkerNode)
    const char* typeName() const override { return "MarkerNode"; }
};

// The callbacks only count into the shared `seen` and make the plainest nodes that will do. What
// the tests read there is thus what the lobby called, and how often.
FeatureDescriptor fakeScenery() {
    FeatureDescriptor d;
    d.name = kStandIn;
    d.kind = game::FeatureKind::lobbyPanel;
    game::LobbyScenery& s = d.scenery;
    // Lower ranks are asked first, so -1 puts the fake ahead of the building. The rank test also
    // tries 99, which puts it behind.
    s.rank = -1;
    s.isShown = [] { return seen.shows; };
    s.layerEntry = kLayerEntry;
    // A plain engine layer, so behindMap lists it as "Layer" and it cannot be mistaken for the
    // building's LayerBuildArea.
    s.createLayer = [] {
        ++seen.layers;
        return static_cast<engine::Node*>(engine::Layer::create());
    };
    // The marker is added to the lobby, not to the slot, and returned as the slot's controller.
    // Binding twice therefore leaves two markers unless the lobby removes the earlier one, which
    // the first test checks.
    s.bindSlot = [](engine::Node& slot, engine::Node& lobby) {
        ++seen.slots;
        MarkerNode* marker = MarkerNode::create();
        lobby.addChild(marker);
        (void)slot;
        return static_cast<engine::Node*>(marker);
    };
    s.touchBegan = [](const engine::Vec2&) { ++seen.began; };
    s.touchMoved = [](const engine::Vec2&, engine::Touch*) { ++seen.moved; };
    s.touchEnded = [](const engine::Vec2&) { ++seen.ended; };
    return d;
}

class LobbySceneryTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        game::LayerDailyReward::hasShow = true;
        setLevel(5);
        // Copied by value before the fake goes in, because the registry's entry of this name is
        // about to be replaced. The pointer is dereferenced at once, so the feature must already
        // be registered.
        original_ = *FeatureRegistry::named(kStandIn);
        // `seen` is shared by all tests in the file. Clearing it sets the counts to zero and hides
        // the fake; a test that wants it shown from the start sets `shows` before it calls enter.
        seen = {};
        FeatureRegistry::add(fakeScenery());
    }
    void TearDown() override {
        // The registry outlives the test, and later tests expect the game's own entry under this
        // name.
        FeatureRegistry::add(original_);
        EconomyTest::TearDown();
    }

    SceneLobby* enter() {
        SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (!lobby) return nullptr;
        run(lobby);
        // An empty queue keeps arrival popups and guides out of the lobby, where they could cover
        // the map and take the touches meant for the scenery.
        lobby->arrivalQueue().setCandidates({});
        step(0.6);
        return lobby;
    }

    // The lobby's children behind its map (z -2), by type name.
    static std::vector<std::string> behindMap(SceneLobby* lobby) {
        std::vector<std::string> names;
        for (engine::Node* child : lobby->getChildren())
            if (child->getLocalZOrder() == -2) names.push_back(child->typeName());
        return names;
    }
    static bool hasLevelStart(SceneLobby* lobby) {
        return dynamic_cast<game::LayerLevelStart*>(
                   lobby->getChildByName(game::layoutName(SceneLobby::kLevelStartEntry))) != nullptr;
    }

    FeatureDescriptor original_;
};

TEST_F(LobbySceneryTest, TheLobbyShowsBindsAndForwardsToTheSceneryThatShows) {
    // Must come before enter, as the lobby picks its scenery while it is being set up.
    seen.shows = true;
    SceneLobby* lobby = enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->buildSlot(), nullptr);
    EXPECT_EQ(behindMap(lobby), std::vector<std::string>{"Layer"}) << "the fake's layer alone, not the building's";
    engine::Node* layer = lobby->getChildByName(game::layoutName(kLayerEntry));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(lobby->sceneryLayer(kStandIn), layer);
    ASSERT_NE(lobby->buildSlotController(), nullptr);
    EXPECT_STREQ(lobby->buildSlotController()->typeName(), "MarkerNode");

    // A touch of the map goes to the scenery; began, moved and ended each once.
    engine::EventDispatcher& touches = engine::Director::getInstance()->getEventDispatcher();
    // The same touch number in all three calls makes them one gesture: down on the map, ten points
    // to the right, up.
    touches.dispatchTouchBegan(0, {360, 700});
    touches.dispatchTouchMoved(0, {370, 700});
    touches.dispatchTouchEnded(0, {370, 700});
    EXPECT_EQ(seen.began, 1);
    EXPECT_EQ(seen.moved, 1);
    EXPECT_EQ(seen.ended, 1);

    // Leaving build mode binds the slot again but keeps the one layer.
    engine::NotificationCenter::instance().post(game::notify::kLeaveBuildMode);
    // The layer was made on entering and is reused. The slot was bound on entering and again on
    // leaving build mode, which makes two.
    EXPECT_EQ(seen.layers, 1);
    EXPECT_EQ(seen.slots, 2);
    int markers = 0;
    // Each comparison adds 0 or 1, so the sum is the number of markers still in the lobby.
    for (engine::Node* child : lobby->getChildren()) markers += std::string(child->typeName()) == "MarkerNode";
    EXPECT_EQ(markers, 1) << "the controller before is gone";
    EXPECT_FALSE(hasLevelStart(lobby)) << "the fake is not built in, so its lobby does not open the level start";
}

TEST_F(LobbySceneryTest, BuildModeEndsOnTheSceneryThatShowsThen) {
    SceneLobby* lobby = enter();
    ASSERT_NE(lobby, nullptr);
    // Hidden fake: the next scenery by rank (the room-building area) shows.
    EXPECT_EQ(behindMap(lobby), std::vector<std::string>{"LayerBuildArea"});
    ASSERT_NE(lobby->buildSlotController(), nullptr);
    EXPECT_STREQ(lobby->buildSlotController()->typeName(), "NodeBuildButton");
    // A hidden scenery is not even built: its layer is made only when it is the one to show.
    EXPECT_EQ(seen.layers, 0);

    // Held: the lobby lets the area go once the other scenery shows.
    engine::RefPtr<game::LayerBuildArea> area = dynamic_cast<game::LayerBuildArea*>(lobby->sceneryLayer("building"));
    ASSERT_NE(area, nullptr);
    engine::NotificationCenter::instance().post(game::notify::kEnterBuildMode);
    EXPECT_TRUE(area->isEditing());

    // Building opened the other scenery: leaving build mode shows it, and the build button goes.
    seen.shows = true;
    // The lobby chooses the scenery again at this point, not when `shows` changes. The area has to
    // end its editing first and then go, together with its button.
    engine::NotificationCenter::instance().post(game::notify::kLeaveBuildMode);
    EXPECT_FALSE(area->isEditing());
    EXPECT_EQ(seen.layers, 1);
    EXPECT_EQ(lobby->sceneryLayer("building"), nullptr) << "the area goes once the other scenery shows";
    for (engine::Node* child : lobby->getChildren()) EXPECT_STRNE(child->typeName(), "LayerBuildArea");
    ASSERT_NE(lobby->buildSlotController(), nullptr);
    EXPECT_STREQ(lobby->buildSlotController()->typeName(), "MarkerNode");
    for (engine::Node* child : lobby->getChildren()) EXPECT_STRNE(child->typeName(), "NodeBuildButton");
    EXPECT_FALSE(hasLevelStart(lobby)) << "the player no longer builds";
}

TEST_F(LobbySceneryTest, AnOutgoingLobbyIgnoresBuildMode) {
    SceneLobby* first = enter();
    ASSERT_NE(first, nullptr);
    // Running the second lobby replaces the first. The extra reference keeps the first alive, so
    // that it can still receive the notification and be asked about it; the release at the end
    // gives it back.
    first->retain();
    SceneLobby* second = enter();
    ASSERT_NE(second, nullptr);
    auto* old = dynamic_cast<game::LayerBuildArea*>(first->sceneryLayer("building"));
    auto* current = dynamic_cast<game::LayerBuildArea*>(second->sceneryLayer("building"));
    ASSERT_NE(old, nullptr);
    ASSERT_NE(current, nullptr);
    // The post names no lobby, so both could react. Only the area of the running lobby may start
    // editing.
    engine::NotificationCenter::instance().post(game::notify::kEnterBuildMode);
    EXPECT_FALSE(old->isEditing());
    EXPECT_TRUE(current->isEditing());
    first->release();
}

TEST(LobbySceneries, TheFirstSceneryByRankThatShowsIsTaken) {
    // The game's own: the villa (never shown yet) gives way to the room-building area.
    const FeatureDescriptor* shown = FeatureRegistry::shownScenery();
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->name, "building");
    // No fixture restores the registry for this test, so it keeps its own copy and puts it back as
    // its last step.
    const FeatureDescriptor villa = *FeatureRegistry::named(kStandIn);
    FeatureDescriptor fake = fakeScenery();
    struct Case {
        int rank;
        bool shows;
        const char* taken;
    };
    // Rank -1 and showing, the fake is taken; rank -1 but hidden, it is passed over for the
    // building; rank 99 and showing, the building comes first. Both the rank and the showing
    // decide.
    const Case cases[] = {{-1, true, kStandIn}, {-1, false, "building"}, {99, true, "building"}};
    for (const Case& c : cases) {
        fake.scenery.rank = c.rank;
        seen.shows = c.shows;
        FeatureRegistry::add(fake);
        shown = FeatureRegistry::shownScenery();
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->name, c.taken) << "rank " << c.rank << " shows " << c.shows;
    }
    FeatureRegistry::add(villa);
}

TEST(LobbySceneries, TheBuildButtonGuideComesFromTheBuildingAtTheEndOfTheArrivals) {
    const std::vector<game::ArrivalQueue::Candidate> candidates = game::ArrivalQueue::standardCandidates();
    ASSERT_FALSE(candidates.empty());
    // The queue's last candidate is the one the building brings. Something added after it would
    // change the order of arrival and fail here.
    EXPECT_EQ(candidates.back().name, "build-button guide");
    EXPECT_FALSE(candidates.back().notAtLaunch);
    const FeatureDescriptor* building = FeatureRegistry::named("building");
    ASSERT_NE(building, nullptr);
    // Exactly one arrival, so front() below is the same guide; its due check must be set.
    ASSERT_EQ(building->arrivals.size(), 1u);
    EXPECT_NE(building->arrivals.front().isDueIn, nullptr);
}

}  // namespace
