// The villa room behind the lobby, on the standard and the tall design: at every room and bought
// count of the view table, the hint the view frames and the pet's table spot stand in the part of
// the screen the lobby's widgets leave free. The widgets are measured from a real lobby at level
// 40 with the villa shown, so an edit of the table or of the lobby that hides one is caught.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "game/app/GameApplication.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/lobby/SceneLobby.h"
#include "game/shop/SaleScheduler.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaState.h"
#include "game/villa/VillaViewTable.h"
#include "tests/game/app/DesignScreens.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::LayerVillaRoom;
using game::SceneLobby;
using game::VillaState;
using game::VillaViewTable;
using testsupport::boxesOverlap;
using testsupport::worldBox;

constexpr int kRoomLayerEntry = 3254;

using designscreens::Screen;

std::string describe(const engine::Rect& box) {
    return "(" + std::to_string(static_cast<int>(box.getMinX())) + ", " +
           std::to_string(static_cast<int>(box.getMinY())) + ", " + std::to_string(static_cast<int>(box.size.width)) +
           " x " + std::to_string(static_cast<int>(box.size.height)) + ")";
}

// A box of `node`'s size standing at `at` with the node's anchor, in its parent's coordinates.
engine::Rect boxAt(const engine::Node* node, engine::Vec2 at) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const float sx = node->getScaleX(), sy = node->getScaleY();
    return {at.x - size.width * sx * anchor.x, at.y - size.height * sy * anchor.y, size.width * sx, size.height * sy};
}

class VillaRoomFramingTest : public economytest::EconomyTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        view_ = designscreens::useScreen(director(), GetParam(), "villa-framing");
        setLevel(40);
        // A rotating sale runs, so its icon stands lowest in the right column: the hints keep
        // clear of the column at its longest.
        // Both build areas built, so the villa shows behind the map, its first room half done.
        std::string record = "1*1";
        for (int slot = 2; slot < 36; ++slot) record += "*2";
        store().setString("build_config", record + "*1");
        setStored("maxPetIndex", 0);
        setStored(VillaState::roomKey("furnitureIndex_%d", 0), 10);
        setStored("firstClearHouse", 1);
    }
    void TearDown() override {
        LayerVillaRoom::m_petIndex = 0;
        EconomyTest::TearDown();
        designscreens::leaveScreen(director());
    }
    SceneLobby* enter() {
        SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    engine::Rect screen() const {
        const engine::Size size = director()->getVisibleSize();
        return {0, 0, size.width, size.height};
    }

    engine::RefPtr<engine::View> view_;
};

// Where a point of a room's content lands on screen at a table line, as the room layer places
// its content: the line's view (the tall variant on a tall screen), kept within the room.
engine::Vec2 onScreen(int room, const game::VillaView& view, engine::Vec2 point, bool tall) {
    const engine::Vec2 target =
        LayerVillaRoom::clampView(room, {view.view.x, tall ? view.viewTallY : view.view.y}, {0, 0}, tall);
    return point + target + engine::Vec2(0, VillaState::layoutOffsetY(room));
}

TEST_P(VillaRoomFramingTest, HintsAndPetSpotsStandClearOfTheLobbyWidgets) {
    const bool tall = GetParam().tall;
    SceneLobby* lobby = enter();
    ASSERT_NE(lobby, nullptr);
    step(1.0);
    const engine::Node* layer = lobby->getChildByName(game::layoutName(kRoomLayerEntry));
    ASSERT_NE(layer, nullptr) << "the villa room is not behind the lobby";
    const auto* room = dynamic_cast<const LayerVillaRoom*>(layer);
    ASSERT_NE(room, nullptr);
    const engine::Node* hint = room->hintNode();
    const engine::Node* content = hint ? hint->getParent() : nullptr;
    const engine::Node* hintButton = hint && !hint->getChildren().empty() ? hint->getChildren().front() : nullptr;
    const engine::Node* pet = content ? game::childByEntry(content, LayerVillaRoom::kPetEntry) : nullptr;
    ASSERT_TRUE(content && hintButton && pet);
    // The sums below place the hint where the room itself put it.
    const engine::Vec2 placed = onScreen(0, VillaViewTable::shared().at(0, 10), hint->getPosition(), tall);
    const engine::Vec2 world = content->convertToWorldSpace(hint->getPosition());
    EXPECT_NEAR(placed.x, world.x, 0.5f);
    EXPECT_NEAR(placed.y, world.y, 0.5f);

    // The lobby's widgets: every shown box over the room but the screen-wide backdrops and the
    // guide that a first visit lays over everything for a while.
    const engine::Rect whole = screen();
    std::vector<std::pair<std::string, engine::Rect>> widgets;
    for (const engine::Node* node : testsupport::shownDescendants(lobby)) {
        bool skip = false;
        for (const engine::Node* up = node; up && up != lobby && !skip; up = up->getParent())
            skip = up == layer || !up->isVisible() || std::string(up->typeName()) == "LayerTutorialGuide";
        const engine::Rect box = worldBox(node);
        if (skip || box.size.width * box.size.height > whole.size.width * whole.size.height / 4) continue;
        widgets.emplace_back(testsupport::describeBox(node), box);
    }
    ASSERT_GT(widgets.size(), 20u) << "the lobby's widgets were not found";
    ASSERT_GT(game::SaleScheduler::remainingSeconds(), 0) << "no sale runs: the right column is not at its longest";

    const auto expectClear = [&](const char* what, int r, int count, const engine::Rect& box) {
        EXPECT_TRUE(testsupport::containsBox(whole, box))
            << what << " of room " << r << " count " << count << " " << describe(box) << " leaves the screen";
        for (const auto& [name, widget] : widgets)
            EXPECT_FALSE(boxesOverlap(box, widget))
                << what << " of room " << r << " count " << count << " " << describe(box) << " under " << name;
    };
    for (int r = 0; r < VillaState::kRooms; ++r) {
        for (int count = 0; count <= VillaState::pieceCount(r); ++count) {
            const game::VillaView view = VillaViewTable::shared().at(r, count);
            ASSERT_TRUE(view.found) << r << "/" << count;
            const engine::Rect petBox = boxAt(pet, onScreen(r, view, view.pet, tall));
            expectClear("the pet", r, count, petBox);
            if (count == VillaState::pieceCount(r)) continue;  // the complete room has no hint
            const engine::Rect hintBox = boxAt(hintButton, onScreen(r, view, view.hint, tall));
            expectClear("the hint", r, count, hintBox);
            EXPECT_FALSE(boxesOverlap(hintBox, petBox))
                << "the pet covers the hint of room " << r << " count " << count;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, VillaRoomFramingTest,
                         ::testing::Values(designscreens::kStandard, designscreens::kTall), designscreens::screenName);

}  // namespace
