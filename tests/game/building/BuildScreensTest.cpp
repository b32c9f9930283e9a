// Room building as the player meets it, on the game's own layouts: the lobby's build button,
// build mode with its buttons pressed by tag, the purchase popup, the not-enough-stars popup,
// the style confirm and the finished room's reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/building/BuildProgress.h"
#include "game/building/LayerBuildArea.h"
#include "game/building/LayerBuildNotEnough.h"
#include "game/building/LayerBuildReward.h"
#include "game/building/LayerBuildSelect.h"
#include "game/building/NodeBuildButton.h"
#include "game/economy/CoinCounter.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::BuildProgress;
using game::LayerBuildArea;
using game::LayerBuildNotEnough;
using game::LayerBuildReward;
using game::LayerBuildSelect;
using game::NodeBuildButton;

int g_lobbiesReplaced = 0;
int g_buildModesLeft = 0;

class BuildScreensTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        BuildProgress::forget();
        g_lobbiesReplaced = 0;
        g_buildModesLeft = 0;
        LayerBuildArea::replaceLobbyHook = [] { ++g_lobbiesReplaced; };
        LayerBuildArea::leaveBuildModeHook = [] { ++g_buildModesLeft; };
        LayerBuildArea::enterBuildModeHook = nullptr;
        run(engine::Scene::create());
        engine::LayoutDiagnostics::instance().clear();
        engine::SkeletonNode::clearMissingFiles();
    }
    void TearDown() override {
        LayerBuildArea::replaceLobbyHook = nullptr;
        LayerBuildArea::leaveBuildModeHook = nullptr;
        BuildProgress::forget();
        PopupTest::TearDown();
    }
    // The record: `area` current, the listed items of it paid (1) and the others as given.
    void storeRecord(int area, const std::vector<int>& built, int stars) {
        std::vector<int> slots(BuildProgress::kSlotCount, 0);
        slots[0] = area;
        for (int item : built) slots[static_cast<size_t>(BuildProgress::kFirstItemSlots[static_cast<size_t>(area)] + item)] = 1;
        std::string text;
        for (size_t i = 0; i < slots.size(); ++i) text += (i ? "*" : "") + std::to_string(slots[i]);
        store().setString(BuildProgress::kConfigKey, text);
        setStored("top_star_num", stars);
        BuildProgress::forget();
    }
    static std::vector<int> allBut(int count, int except) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i)
            if (i != except) items.push_back(i);
        return items;
    }
    int stars() const { return stored("top_star_num", -1); }
    // The area as the lobby puts it up, in build mode.
    LayerBuildArea* openArea() {
        LayerBuildArea* area = LayerBuildArea::create();
        EXPECT_NE(area, nullptr);
        if (!area) return nullptr;
        runningScene()->addChild(area, -2);
        step(0.1);
        area->enterEditMode();
        step(0.5);
        return area;
    }
    template <class T>
    T* popup(const char* name) const {
        return dynamic_cast<T*>(runningScene()->getChildByName(name));
    }
};

TEST_F(BuildScreensTest, TheBuildButtonShowsTheAreaItsProgressAndWhatTheStarsBuy) {
    struct Case {
        const char* what;
        int area;
        std::vector<int> built;
        int stars;
        const char* progress;
        const char* number;
        bool badge;
        const char* count;
    };
    const Case cases[] = {
        {"7 stars in area 0", 0, {3, 17, 18, 0}, 7, "4/19", "1", true, "2"},
        {"5 stars in area 1", 1, {0}, 5, "1/15", "2", false, "0"},
        {"a whole room's price in area 1", 1, {}, 90, "0/15", "2", true, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeRecord(c.area, c.built, c.stars);
        engine::Node* slot = engine::Node::create();
        runningScene()->addChild(slot);
        NodeBuildButton* button = NodeBuildButton::create();
        ASSERT_NE(button, nullptr);
        button->attachToLayout(slot, runningScene());
        ASSERT_NE(button->progressText(), nullptr);
        EXPECT_EQ(button->progressText()->getString(), c.progress);
        ASSERT_NE(button->areaNumber(), nullptr);
        EXPECT_EQ(button->areaNumber()->getString(), c.number);
        ASSERT_NE(button->badge(), nullptr);
        EXPECT_EQ(button->badge()->isVisible(), c.badge);
        EXPECT_EQ(button->badgeText()->getString(), c.count);
        button->removeFromParent();
        slot->removeFromParent();
    }
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, ABuyIsStoredBeforeTheStarsFlyAndTheItemThenTakesTheChosenStyle) {
    storeRecord(0, {}, 7);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->badgeText()->getString(), "2");
    tapTag(area, LayerBuildArea::kBuildTag);
    auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
    ASSERT_NE(select, nullptr);
    step(0.5);
    // Area 0 offers its first item alone.
    EXPECT_EQ(select->rowItem(0), 3);
    EXPECT_TRUE(select->row(0)->isVisible());
    EXPECT_FALSE(select->row(1)->isVisible());
    EXPECT_FALSE(select->row(2)->isVisible());

    doubleTapTag(select, LayerBuildSelect::kFirstBuyTag);
    // Stored at once, whatever follows: a close, a scene change, a kill during the flight.
    EXPECT_EQ(stars(), 4) << "charged once for a double tap";
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::itemSlotValue(0, 3), 1);
    EXPECT_EQ(area->starText()->getString(), "4");

    step(4.0);
    EXPECT_EQ(popup<LayerBuildSelect>(LayerBuildSelect::kNodeName), nullptr) << "the popup went";
    EXPECT_EQ(area->selectedItem(), 3);
    EXPECT_NE(area->itemNode(3), nullptr);
    tapTag(area, LayerBuildArea::kFirstStyleTag + 2);
    EXPECT_EQ(area->selectedStyle(), 2);
    doubleTapTag(area, LayerBuildArea::kConfirmTag);
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::itemSlotValue(0, 3), 3);
    EXPECT_EQ(stars(), 4);
    // The table raises dust as it takes its look, and nothing stays selected.
    engine::Node* items = game::childByEntry(area->root(), LayerBuildArea::kItemsEntry);
    ASSERT_NE(items, nullptr);
    EXPECT_NE(items->getChildByName("smoke"), nullptr);
    EXPECT_EQ(area->selectedItem(), -1);
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());

    // The next offer has three rows.
    step(1.0);
    tapTag(area, LayerBuildArea::kBuildTag);
    select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->rowItem(0), 17);
    EXPECT_EQ(select->rowItem(1), 18);
    EXPECT_EQ(select->rowItem(2), 0);
    EXPECT_TRUE(select->row(2)->isVisible());
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, OneStarShortOpensTheNoticeWhosePlayButtonAsksForTheLevelStart) {
    struct Case {
        int area;
        int stars;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 5}}) {
        SCOPED_TRACE("area " + std::to_string(c.area));
        storeRecord(c.area, {}, c.stars);
        LayerBuildArea* area = openArea();
        ASSERT_NE(area, nullptr);
        tapTag(area, LayerBuildArea::kBuildTag);
        auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
        ASSERT_NE(select, nullptr);
        step(0.5);
        tapTag(select, LayerBuildSelect::kFirstBuyTag);
        step(1.0);
        EXPECT_EQ(popup<LayerBuildSelect>(LayerBuildSelect::kNodeName), nullptr);
        auto* notice = popup<LayerBuildNotEnough>(LayerBuildNotEnough::kNodeName);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(stars(), c.stars);
        BuildProgress::forget();
        EXPECT_EQ(BuildProgress::countBuiltItems(c.area), 0);
        step(0.5);
        tapTag(notice, LayerBuildNotEnough::kPlayTag);
        step(1.0);
        EXPECT_EQ(popup<LayerBuildNotEnough>(LayerBuildNotEnough::kNodeName), nullptr);
        EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::levelStart));
        area->removeFromParent();
    }
    expectFoundEveryChild();
}

// The game closed between a room's last style and its reward popup: the next launch's area
// puts the reward up and pays it, once.
TEST_F(BuildScreensTest, AFinishedRoomWithoutItsRewardPaysItOnceAsItShowsThenANewLobbyComes) {
    storeRecord(0, allBut(19, -1), 0);
    const int coins = game::CoinCounter::count();
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    step(0.5);
    auto* reward = popup<LayerBuildReward>(LayerBuildReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    EXPECT_EQ(LayerBuildReward::open(0), nullptr) << "a second open pays nothing";
    step(1.5);
    doubleTapTag(reward, LayerBuildReward::kCollectTag);
    step(3.0);
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr);
    EXPECT_EQ(g_lobbiesReplaced, 1);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);

    // The new lobby's area is the second room, and the first room pays nothing more.
    area->removeFromParent();
    BuildProgress::forget();
    LayerBuildArea* next = openArea();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->area(), 1);
    step(1.0);
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr);
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, ConfirmingTheLastPieceOpensTheRewardAfterThePause) {
    storeRecord(1, allBut(15, 9), 6);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    tapTag(area, LayerBuildArea::kBuildTag);
    auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
    ASSERT_NE(select, nullptr);
    step(0.5);
    EXPECT_EQ(select->rowItem(0), 9);
    tapTag(select, LayerBuildSelect::kFirstBuyTag);
    step(4.0);
    ASSERT_EQ(area->selectedItem(), 9);
    const int coins = game::CoinCounter::count();
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr) << "not before the style";
    tapTag(area, LayerBuildArea::kConfirmTag);
    step(LayerBuildArea::kRewardDelaySeconds - 0.2);
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr);
    step(0.5);
    auto* reward = popup<LayerBuildReward>(LayerBuildReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    // Closed early (the scene changes during the flights): paid all the same, and only once.
    reward->removeFromParent();
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    EXPECT_EQ(LayerBuildReward::open(1), nullptr);
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::currentArea(), 1) << "the second room's reward leaves the record on it";
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, TheBackButtonAsksTheLobbyToLeaveBuildMode) {
    storeRecord(0, {3}, 0);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isEditing());
    EXPECT_EQ(area->getLocalZOrder(), LayerBuildArea::kEditingZOrder);
    tapTag(area, LayerBuildArea::kBackTag);
    EXPECT_EQ(g_buildModesLeft, 1);
    area->leaveEditMode();
    EXPECT_EQ(area->getLocalZOrder(), -2) << "back behind the lobby";
    // Without a lobby to ask, the area leaves build mode itself.
    LayerBuildArea::leaveBuildModeHook = nullptr;
    area->enterEditMode();
    step(0.5);
    tapTag(area, LayerBuildArea::kBackTag);
    EXPECT_FALSE(area->isEditing());
}

}  // namespace
