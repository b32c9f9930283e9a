// The building panel as a player meets it: a throw is paid at the tap and only played out
// afterwards, the completion's coins and bonus arrive once whatever closes the panel, the bonus
// comes only inside the hour, the buttons wait for the throw, and an empty hand leads to the shop.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/LayerBoardJourneyBuilding.h"
#include "game/events/board_journey/NodeBoardJourneyChest.h"
#include "game/popups/LayerRewardPopups.h"
#include "tests/game/events/BoardJourneyPanelsFixture.h"

namespace {

using game::LayerBoardJourneyBuilding;
using journeytest::Rules;

constexpr int kBuilding = 2;
// Face 6 of the ordinary die is worth 10 points; face 0 one point.
constexpr int kTenPoints = 6;
constexpr int kOnePoint = 0;
// The whole completion sequence, with room to spare.
constexpr double kSequenceSeconds = 9.0;

// Opens the panel of one building from a chosen record, throws with a fixed face and lets time
// run. Stored values are read from Rules, CoinCounter and ItemInventory, shown ones from the
// panel, and the tests compare the two at different moments.
class BoardJourneyBuildingTest : public journeytest::JourneyPanelsTest {
protected:
    // Stores 0 as the reward deadline when hourLeft is not positive, which means no hour is
    // running. The half second afterwards gives the panel time to open before the first tap. The
    // result is null if the opener returns none or another type.
    LayerBoardJourneyBuilding* open(int progress, int dice, int hourLeft) {
        setRecord({{Rules::kDiceSlot, dice},
                   {Rules::kFirstProgressSlot + kBuilding, progress},
                   {Rules::kFirstRewardHourSlot + kBuilding, hourLeft > 0 ? now() + hourLeft : 0}});
        auto* panel = dynamic_cast<LayerBoardJourneyBuilding*>(game::journey::openBuildingPanel(*scene_, kBuilding));
        stepFor(0.5);
        return panel;
    }
    // Queues the same face four times, so a throw that uses up to four draws still lands on it.
    // The tap goes through the die's button, so a throw the panel refuses is refused here too.
    void throwFace(LayerBoardJourneyBuilding* panel, int face) {
        queueDraws({face, face, face, face});
        tapTag(panel, LayerBoardJourneyBuilding::kDieTag);
    }
    // Looks only at the scene's direct children and returns null when no reward popup is showing.
    game::LayerRewardFlyIn* bonusPopup() const {
        for (engine::Node* child : scene_->getChildren())
            if (auto* popup = dynamic_cast<game::LayerRewardFlyIn*>(child)) return popup;
        return nullptr;
    }
    // Adds up what the player owns of each item in the bonus list. The sum has a meaning only when
    // compared with an earlier one, as items may be held already.
    int bonusItemsHeld() const {
        int held = 0;
        for (const game::Item& item : Rules::buildingBonus(kBuilding))
            held += game::ItemInventory::itemCount(item.item);
        return held;
    }
};

TEST_F(BoardJourneyBuildingTest, ACompletingThrowIsPaidAtTheTapAndOnlyShownAfterwards) {
    // The reference keeps the panel alive after it removes itself from the scene, so that
    // getParent can still be asked at the end. 55 points plus 10 would make 65, and the stored
    // progress is held at the goal.
    engine::RefPtr<LayerBoardJourneyBuilding> panel(open(55, 2, 1000));
    ASSERT_TRUE(panel);
    const int wallet = game::CoinCounter::count();
    throwFace(panel.get(), kTenPoints);

    // Everything is stored with the throw, before a bird has flown.
    EXPECT_EQ(Rules::buildingProgress(kBuilding), Rules::kBuildingGoal);
    EXPECT_EQ(game::CoinCounter::count(), wallet + Rules::buildingCoins(kBuilding));
    // The bonus can itself contain dice, so the count after the throw is 2 - 1 plus those, not
    // simply 1.
    int bonusDice = 0;
    for (const game::Item& item : Rules::buildingBonus(kBuilding))
        if (item.item == game::GameItem::journeyDice) bonusDice += item.amount;
    EXPECT_EQ(Rules::diceCount(), 1 + bonusDice) << "one die spent, the bonus dice come with the throw";
    EXPECT_TRUE(game::journey::busy);
    EXPECT_EQ(panel->shownProgress(), 55);
    // Taken after the tap, when the throw has already paid the bonus, so any later rise would be a
    // second payment by the popup.
    const int itemsAfterTap = bonusItemsHeld();

    // The birds move the shown bar up to the stored progress and no further.
    stepFor(1.6);
    EXPECT_GT(panel->shownProgress(), 55);
    EXPECT_LE(panel->shownProgress(), Rules::kBuildingGoal);
    stepFor(kSequenceSeconds);

    EXPECT_EQ(panel->getParent(), nullptr) << "the panel goes at the end of the completion";
    EXPECT_FALSE(game::journey::busy);
    EXPECT_NE(bonusPopup(), nullptr) << "completed inside the hour: the bonus shows";
    // Time for the popup to play out, so that the checks below would catch anything paid at its
    // end.
    stepFor(6.0);
    EXPECT_EQ(game::CoinCounter::count(), wallet + Rules::buildingCoins(kBuilding)) << "the coins are paid once";
    EXPECT_EQ(Rules::diceCount(), 1 + bonusDice) << "the popup's dice flight adds none";
    EXPECT_EQ(bonusItemsHeld(), itemsAfterTap) << "the bonus popup only shows what the throw paid";
    expectLayoutsWhole();
}

TEST_F(BoardJourneyBuildingTest, AFinishedBuildingRefusesASecondThrow) {
    // The building starts at its goal with dice in hand, so only the finished state can be the
    // reason for the refusal. The die must not be spent either.
    engine::RefPtr<LayerBoardJourneyBuilding> panel(open(Rules::kBuildingGoal, 3, 0));
    ASSERT_TRUE(panel);
    const int wallet = game::CoinCounter::count();
    throwFace(panel.get(), kTenPoints);
    EXPECT_EQ(Rules::diceCount(), 3);
    EXPECT_EQ(game::CoinCounter::count(), wallet);
    EXPECT_FALSE(panel->isThrowing());
    EXPECT_FALSE(game::journey::busy);
}

TEST_F(BoardJourneyBuildingTest, TheBonusShowsOnlyInsideTheHour) {
    struct Case {
        const char* name;
        int hourLeft;
        bool bonus;
    };
    // The edge is the third case: its deadline equals the current time and already counts as over,
    // while one second more still pays.
    const Case cases[] = {
        {"minutes left", 1000, true},
        {"one second left", 1, true},
        {"hour over", 0, false},
        {"deadline passed", -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A popup left by the case before would be found by bonusPopup and spoil a case that
        // expects none.
        clearPanels();
        // The record is written here directly because open() would turn the passed deadline of -5
        // into 0 and lose that case.
        setRecord({{Rules::kDiceSlot, 1},
                   {Rules::kFirstProgressSlot + kBuilding, 59},
                   {Rules::kFirstRewardHourSlot + kBuilding, now() + c.hourLeft}});
        auto* panel = dynamic_cast<LayerBoardJourneyBuilding*>(game::journey::openBuildingPanel(*scene_, kBuilding));
        ASSERT_NE(panel, nullptr);
        stepFor(0.5);
        // One point is enough: 59 and 1 complete the building.
        throwFace(panel, kOnePoint);
        // Whether the bonus is paid is settled at the tap, and the popup seconds later has to
        // agree with it.
        EXPECT_EQ(panel->lastThrow().bonusPaid, c.bonus);
        stepFor(kSequenceSeconds);
        EXPECT_EQ(bonusPopup() != nullptr, c.bonus);
    }
}

TEST_F(BoardJourneyBuildingTest, ClosingMidSequenceKeepsThePaymentWhole) {
    engine::RefPtr<LayerBoardJourneyBuilding> panel(open(58, 1, 1000));
    ASSERT_TRUE(panel);
    const int wallet = game::CoinCounter::count();
    throwFace(panel.get(), kTenPoints);
    stepFor(2.0);  // birds landed, the completion running
    // The test still holds a reference, so the panel leaves the scene without being destroyed. The
    // busy flag must therefore be cleared on leaving, not on destruction.
    scene_->removeChild(panel.get());
    EXPECT_FALSE(game::journey::busy) << "a panel lost mid-throw frees the journey's buttons";
    stepFor(kSequenceSeconds);
    EXPECT_EQ(game::CoinCounter::count(), wallet + Rules::buildingCoins(kBuilding));
    EXPECT_EQ(Rules::buildingProgress(kBuilding), Rules::kBuildingGoal);
    // The hour was still running, so a completion left to finish would have shown the bonus popup
    // by now.
    EXPECT_EQ(bonusPopup(), nullptr) << "nothing of the lost panel goes on running";
}

TEST_F(BoardJourneyBuildingTest, ButtonsWaitForTheThrowToEnd) {
    engine::RefPtr<LayerBoardJourneyBuilding> panel(open(10, 3, 0));
    ASSERT_TRUE(panel);
    throwFace(panel.get(), kOnePoint);
    ASSERT_TRUE(game::journey::busy);
    // The die and the close button are both ignored until the last bird lands.
    throwFace(panel.get(), kOnePoint);
    // One of three dice is spent. An accepted second throw would leave 1 here and a progress of 12
    // below.
    EXPECT_EQ(Rules::diceCount(), 2);
    tapTag(panel.get(), game::LayerPanel::kCloseTag);
    // Closing is checked through isClosing because a panel that starts to close stays in the scene
    // for a moment.
    EXPECT_FALSE(panel->isClosing());
    stepFor(2.0);
    EXPECT_FALSE(game::journey::busy);
    EXPECT_EQ(Rules::buildingProgress(kBuilding), 11);
    EXPECT_EQ(panel->shownProgress(), 11);
    tapTag(panel.get(), game::LayerPanel::kCloseTag);
    EXPECT_TRUE(panel->isClosing());
    stepFor(1.0);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(BoardJourneyBuildingTest, TheLastDieOfAnUnfinishedBuildingLeadsToTheShop) {
    engine::RefPtr<LayerBoardJourneyBuilding> panel(open(10, 1, 0));
    ASSERT_TRUE(panel);
    throwFace(panel.get(), kOnePoint);
    // Either shop counts as success, so the test does not depend on which of the two is offered.
    const std::string shops[] = {game::layoutName(game::journey::kExtraCoinsShopEntry),
                                 game::journey::kSuperDiceShopName};
    auto shopOpen = [&] {
        for (const std::string& name : shops)
            if (scene_->getChildByName(name)) return true;
        return false;
    };
    EXPECT_FALSE(shopOpen()) << "not before the birds have landed";
    stepFor(2.0);
    EXPECT_TRUE(shopOpen());
    EXPECT_EQ(panel->getParent(), scene_) << "the panel stays under the shop";
}

TEST_F(BoardJourneyBuildingTest, TheOpenerRefusesABuildingOffThePathAndASecondPanel) {
    setRecord({{Rules::kDiceSlot, 1}});
    const size_t children = scene_->getChildren().size();
    // Covers an index below the first building, the index equal to kBuildings, and one beyond the
    // landmark.
    for (int building : {-1, Rules::kBuildings, Rules::kLandmarkBuilding + 5}) {
        SCOPED_TRACE(building);
        EXPECT_EQ(game::journey::openBuildingPanel(*scene_, building), nullptr);
    }
    engine::Node* first = game::journey::openBuildingPanel(*scene_, 0);
    ASSERT_NE(first, nullptr);
    // With a panel open, the opener hands back that one even for another building, so a caller
    // cannot take a returned panel as proof that its own building is shown.
    EXPECT_EQ(game::journey::openBuildingPanel(*scene_, 1), first);
    EXPECT_EQ(scene_->getChildren().size(), children + 1);
}

TEST_F(BoardJourneyBuildingTest, TheBonusChestCountsDownAndHidesWhenTheHourIsOver) {
    engine::RefPtr<LayerBoardJourneyBuilding> panel(open(0, 1, 3));
    ASSERT_TRUE(panel);
    game::NodeBoardJourneyChest* chest = panel->bonusChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isVisible());
    // The hour had 3 seconds left, so 4 put the clock past the deadline. The chest hides only when
    // it next ticks, hence the step after it.
    advanceClock(4.0);
    stepFor(1.1);
    EXPECT_FALSE(chest->isVisible());
}

}  // namespace

namespace {

// Searches depth first, the root included, and returns the first match, so with repeated names the
// order of the children decides. A null root gives null, which lets a failed lookup be passed
// straight on as the root of the next.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// An upright box in world coordinates whose edges count as inside. Testing two opposite corners is
// enough to know that one such box lies within another.
struct WorldBox {
    engine::Vec2 low, high;
    bool holds(const engine::Vec2& p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; }
    bool holds(const WorldBox& b) const { return holds(b.low) && holds(b.high); }
};

// Converts the node's origin and its far corner, which gives a proper low and high only for nodes
// that are neither rotated nor mirrored.
WorldBox worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {node->convertToWorldSpace(engine::Vec2()),
            node->convertToWorldSpace(engine::Vec2(size.width, size.height))};
}

engine::Vec2 worldCentre(const engine::Node* node) {
    const WorldBox box = worldBox(node);
    return {(box.low.x + box.high.x) / 2, (box.low.y + box.high.y) / 2};
}

}  // namespace

// The panel's parts stand on their plates and its bars fill inside their tracks on ordinary and
// on tall screens, where the bars move out towards the screen's edges.
TEST_F(BoardJourneyBuildingTest, EveryPartStaysOnItsPlateOnOrdinaryAndTallScreens) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall" : "ordinary");
        game::setTallScreen(tall ? 1 : 0);
        // The tall flag has to be set while the panel is built, as the layout is chosen then. With
        // 59 points the progress bar is almost full, which is when it would stick out of its
        // track.
        engine::RefPtr<LayerBoardJourneyBuilding> panel(open(59, 5, 0));
        // Reset before the first check, because a failed ASSERT leaves the test at once and would
        // hand the tall screen on to later tests.
        game::setTallScreen(0);
        ASSERT_TRUE(panel);
        engine::Node* top = findNamed(panel.get(), "top_plate");
        engine::Node* lower = findNamed(panel.get(), "lower_plate");
        ASSERT_TRUE(top && lower);
        for (const char* name : {"btn_die", "count_badge", "btn_play"}) {
            engine::Node* part = findNamed(panel.get(), name);
            ASSERT_TRUE(part) << name;
            EXPECT_TRUE(worldBox(top).holds(worldCentre(part))) << name;
        }
        for (const char* name : {"btn_help", "task_icon_holder", "bonus_chest_holder"}) {
            engine::Node* part = findNamed(panel.get(), name);
            ASSERT_TRUE(part) << name;
            // These parts are tested by their origin, not their centre as above.
            EXPECT_TRUE(worldBox(lower).holds(part->convertToWorldSpace(engine::Vec2()))) << name;
        }
        // Looked up inside their own groups: the task icon carries a bar of the same name.
        for (const auto& [group, bar] : {std::pair<const char*, std::string>{"progress_group", "charge_bar"},
                                         std::pair<const char*, std::string>{"play_group", "ticket_bar"}}) {
            engine::Node* holder = findNamed(panel.get(), group);
            engine::Node* fill = findNamed(holder, bar);
            engine::Node* track = findNamed(holder, bar + "_track");
            ASSERT_TRUE(fill && track) << bar;
            EXPECT_TRUE(worldBox(track).holds(worldBox(fill))) << bar;
        }
        // An open panel would be returned again by the opener, and the tall round would then
        // measure the ordinary layout.
        panel->removeFromParent();
        stepFor(0.5);
    }
}
