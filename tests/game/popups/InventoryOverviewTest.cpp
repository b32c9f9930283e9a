/*
 * Opens the inventory overview and the coin bonus info over a running scene and compares their
 * labels with amounts stored beforehand. The overview fills its cells when it is opened, so each
 * amount has to be in place before that. Both panels are then closed with a double tap, which must
 * count as one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/popups/LayerCoinBonusInfo.h"
#include "game/popups/LayerInventoryOverview.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::GameItem;
using game::LayerInventoryOverview;

class InventoryOverviewTest : public popuptest::PopupTest {
protected:
    // A missing cell or label gives "<no cell>", so a comparison fails with readable text instead
    // of following a null pointer.
    static std::string cellText(const LayerInventoryOverview* overview, GameItem item) {
        engine::Node* cell = overview->cell(item);
        auto* label = cell ? dynamic_cast<engine::Text*>(cell->getChildByName("Text")) : nullptr;
        return label ? label->getString() : "<no cell>";
    }
};

TEST_F(InventoryOverviewTest, EachCellShowsACountOrTheTimeLeft) {
    game::ItemInventory::addUnlimitedSeconds(GameItem::unlimitedBoosterB, 2 * 3600);
    game::LayerLives::addUnlimitedLivesSeconds(90);
    setStored("goldCount", 1234567);
    setStored("booster_count2", 17);
    setStored("monopoly_dice_count", 9);

    auto* overview = open(LayerInventoryOverview::create());
    ASSERT_NE(overview, nullptr);
    expectFoundEveryChild();

    // Time left is shown with hours only when there are some: 7200 s reads "02:00:00", 90 s reads
    // "01:30" and nothing left reads "00:00".
    EXPECT_EQ(cellText(overview, GameItem::unlimitedBoosterB), "02:00:00");
    EXPECT_EQ(cellText(overview, GameItem::unlimitedBoosterA), "00:00");
    EXPECT_EQ(cellText(overview, GameItem::unlimitedLives), "01:30");
    EXPECT_EQ(cellText(overview, GameItem::coins), "1,234,567");
    EXPECT_EQ(cellText(overview, GameItem::undo), "X17");
    EXPECT_EQ(cellText(overview, GameItem::propertyBoardDice), "X9");
    EXPECT_EQ(cellText(overview, GameItem::coinRewardBonus), "0%");

    // Items without an icon leave their cell empty; the others sit in the grid.
    int cells = 0;
    for (engine::Node* child : overview->content()->getChildren()) {
        // Cells share one name, so counting by it leaves out other children of the content node.
        cells += child->getName() == LayerInventoryOverview::kCellName ? 1 : 0;
    }
    // Of 44 items, the five listed below have no cell, which leaves 39.
    EXPECT_EQ(cells, 44 - 5);
    for (GameItem empty : {GameItem::birdBall, GameItem::fireBall, GameItem::item13, GameItem::magicBall,
                           GameItem::greenBall}) {
        EXPECT_EQ(overview->cell(empty), nullptr);
    }
    engine::Node* first = overview->cell(GameItem::wildBubble);
    // Three cells pin the grid down: from the first, unlimitedBoosterC is 270 to the right and 100
    // lower, journeyBalloon 450 to the right and 600 lower.
    EXPECT_EQ(first->getPosition(), engine::Vec2(80, 333));
    EXPECT_FLOAT_EQ(first->getScale(), 0.6f);
    EXPECT_EQ(overview->cell(GameItem::unlimitedBoosterC)->getPosition(), engine::Vec2(350, 233));
    EXPECT_EQ(overview->cell(GameItem::journeyBalloon)->getPosition(), engine::Vec2(530, -267));

    // A snapshot: it does not follow later changes.
    setStored("booster_count2", 1);
    step(2.0);
    EXPECT_EQ(cellText(overview, GameItem::undo), "X17");

    doubleTapTag(overview, 0);
    step(0.4);
    EXPECT_EQ(runningScene()->getChildByName("LayerInventoryOverview"), nullptr);
    // One closing sound for two taps shows that the second tap was ignored.
    EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
}

TEST_F(InventoryOverviewTest, TheCoinBonusInfoExplainsTheBonusAndEitherButtonClosesIt) {
    // Each button closes the panel, so each tag gets a new one.
    for (int tag : {0, 1}) {
        SCOPED_TRACE(tag);
        auto* info = open(game::LayerCoinBonusInfo::create());
        ASSERT_NE(info, nullptr);
        expectFoundEveryChild();
        engine::Node* title = info->content()->getChildByName("title")->getChildByName("Text");
        EXPECT_EQ(dynamic_cast<engine::Text*>(title)->getString(), game::localizedString(41));
        // The expected text goes through the same line splitter, so this checks which text is used
        // and its two-line split, not where the break falls.
        EXPECT_EQ(dynamic_cast<engine::Text*>(info->content()->getChildByName("body"))->getString(),
                  game::splitTextIntoLines(game::localizedString(42), 2));
        // Forgets the sounds so far. Without this the second round would also count the closing
        // sound of the first.
        clearSounds();
        doubleTapTag(info, tag);
        step(0.4);
        EXPECT_EQ(runningScene()->getChildByName("LayerCoinBonusInfo"), nullptr);
        EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
    }
}

}  // namespace
