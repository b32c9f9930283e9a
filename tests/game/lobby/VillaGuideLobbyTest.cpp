// The villa guide as a player meets it: over the lobby whose villa room shows behind the map,
// its spots stand on the room's own hint and buy button, a tap on each goes on to the next
// step, and the purchase it makes plays in that room (its stars fly to the hint).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/gallery/GalleryScenes.h"
#include "game/app/FeatureList.h"
#include "game/base/BuildRecord.h"
#include "game/economy/StarBalance.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaState.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::LayerVillaGuide;
using game::LayerVillaRoom;
using game::VillaState;

constexpr int kStars = 10;

LayerVillaGuide* guideIn(const engine::Node* scene) {
    for (engine::Node* child : scene->getChildren())
        if (auto* guide = dynamic_cast<LayerVillaGuide*>(child); guide && !guide->isDismissed()) return guide;
    return nullptr;
}

// The guide's box, text and skip button leave free what its step points at and what else the
// player may tap: the lobby's play button, progress widget, counters and icon columns.
void expectNothingCovered(const LayerVillaGuide& guide, const game::SceneLobby& lobby, const engine::Node* target) {
    std::vector<const engine::Node*> free{target, lobby.playButton(), lobby.buildSlot()};
    for (int k = 0; k < game::SceneLobby::kLeftIcons; ++k) free.push_back(lobby.leftIconNode(k));
    for (int k = 0; k < game::SceneLobby::kRightIcons; ++k) free.push_back(lobby.rightIconNode(k));
    for (engine::Node* child : lobby.getChildren())
        if (std::string(child->typeName()).find("Counter") != std::string::npos ||
            std::string(child->typeName()) == "LivesIcon" || std::string(child->typeName()) == "VillaTaskItem")
            free.push_back(child);
    const engine::Node* holder = guide.root()->getChildByName("guide");
    ASSERT_NE(holder, nullptr);
    for (const engine::Node* part : testsupport::shownDescendants(holder)) {
        for (const engine::Node* other : free) {
            if (!other || !other->isVisible()) continue;
            EXPECT_FALSE(testsupport::boxesOverlap(testsupport::worldBox(part), testsupport::worldBox(other)))
                << testsupport::describeBox(part) << " covers " << testsupport::describeBox(other);
        }
    }
}

class VillaGuideLobbyTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        game::LayerDailyReward::hasShow = true;
        setLevel(40);
        restRotatingSale();
        // The quest guide of the lobby's first visit seen.
        setStored("level_quest", 1);
        game::registerFeatures();
    }
    // Both build areas built: the villa shows behind the map from now on.
    static void buildBothAreas() {
        game::BuildRecord record = game::BuildRecord::load();
        for (int area = 0; area < game::BuildRecord::kAreas; ++area)
            for (int item = 0; item < game::BuildRecord::kItemCount[area]; ++item)
                record.setSlot(game::BuildRecord::itemSlot(area, item), 1);
        record.save();
    }
};

TEST_F(VillaGuideLobbyTest, TheGuideOverTheVillasFirstShowingBuysInTheRoomItPointsAt) {
    struct Way {
        const char* name;
        bool built;
        engine::Scene* (*open)();
    };
    const Way ways[] = {
        {"the lobby's arrival", true,
         [] {
             game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
             return game::SceneLobby::createScene();
         }},
        // The gallery's guide, from a store whose building is not yet done.
        {"the gallery scene", false, [] { return game::createGalleryScene("villa_guide"); }},
    };
    game::registerGalleryScenes();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        store().remove(VillaState::kGuideShownKey);
        store().remove(game::BuildRecord::kKey);
        setStored(VillaState::boughtKey(0), 0);
        setStored(game::StarBalance::kKey, kStars);
        if (way.built) buildBothAreas();
        engine::Scene* scene = way.open();
        ASSERT_NE(scene, nullptr);
        run(scene);
        step(2.0);
        LayerVillaGuide* guide = guideIn(scene);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->step(), 1);
        LayerVillaRoom* room = LayerVillaRoom::instance;
        ASSERT_NE(room, nullptr) << "no villa room behind the guide";
        ASSERT_EQ(room->getParent(), scene);

        // The player taps what the hand points at: the room's hint, then its panel's button.
        auto* lobby = dynamic_cast<game::SceneLobby*>(scene);
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(room->hintButton(), nullptr);
        expectNothingCovered(*guide, *lobby, room->hintButton());
        tap(room->hintButton());
        EXPECT_EQ(guide->step(), 2);
        EXPECT_TRUE(room->panelOpen());
        step(1.0);
        ASSERT_NE(room->buyButton(), nullptr);
        expectNothingCovered(*guide, *lobby, room->buyButton());
        tap(room->buyButton());
        EXPECT_EQ(stored(VillaState::boughtKey(0)), 1);
        EXPECT_EQ(stored(game::StarBalance::kKey), kStars - VillaState::pieceCost(0));
        EXPECT_TRUE(guide->isDismissed());
        step(0.3);
        EXPECT_GT(room->flyingStars(), 0) << "the purchase plays in the room";
        step(5.0);
        EXPECT_EQ(guideIn(scene), nullptr);
        EXPECT_EQ(stored(VillaState::boughtKey(0)), 1) << "bought once";
    }
}

}  // namespace
