// The chest opening shows the reward the map's throw drew and stored, sends it where it now is
// and goes by itself; nothing it does pays, so the record and the wallet stay as the throw left
// them. The first balloon waits for the player's tap.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/LayerBoardJourneyChest.h"
#include "tests/game/events/BoardJourneyPanelsFixture.h"

namespace {

using game::GameItem;
using game::LayerBoardJourneyChest;
using journeytest::Rules;

// Opening to removal, with room to spare.
constexpr double kAutomaticSeconds = 2.7;

// Fills in a throw's outcome by hand without throwing, so neither the record nor the wallet has
// been paid. Any change a test sees afterwards must come from the chest panel.
Rules::MapThrow chestThrow(int slot, game::Item reward, int balloonSteps = 0) {
    Rules::MapThrow t;
    t.thrown = true;
    t.arrivalKind = game::BoardJourneyPointKind::chest;
    t.chestSlot = slot;
    t.chestReward = reward;
    t.balloonSteps = balloonSteps;
    return t;
}

class BoardJourneyChestTest : public journeytest::JourneyPanelsTest {
protected:
    // Null when the opener refuses the outcome, which one test relies on.
    LayerBoardJourneyChest* open(const Rules::MapThrow& outcome) {
        return dynamic_cast<LayerBoardJourneyChest*>(game::journey::openChestPanel(*scene_, outcome));
    }
};

TEST_F(BoardJourneyChestTest, ShowsTheRewardItWasHandedAndGoesByItself) {
    struct Case {
        const char* name;
        int slot;
        game::Item reward;
    };
    const Case cases[] = {
        {"booster", 0, {GameItem::preLevelBoosterA, 2}},
        {"dice", 2, {GameItem::journeyDice, 2}},
        {"journey coins", 8, {GameItem::journeyCoins, 5000}},
        {"balloon once guided", 5, {GameItem::journeyBalloon, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPanels();
        // The balloon guide counts as seen here, so even the balloon case closes without a tap.
        // The other slots hold values above zero so that an unwanted change in either direction
        // would show.
        setRecord({{Rules::kDiceSlot, 4}, {Rules::kBonusCoinsSlot, 700}, {Rules::kBalloonGuideSlot, 1}});
        // A copy of the whole record, so a change in any slot is noticed, not just in the slot of
        // the reward.
        const std::vector<int> before = Rules::config();
        const int wallet = game::CoinCounter::count();
        const int held = game::ItemInventory::itemCount(c.reward.item);

        // The reference lets the panel be questioned after it has removed itself.
        engine::RefPtr<LayerBoardJourneyChest> chest(open(chestThrow(c.slot, c.reward, 12)));
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->slot(), c.slot);
        EXPECT_EQ(chest->reward().item, c.reward.item);
        EXPECT_EQ(chest->reward().amount, c.reward.amount);
        EXPECT_NE(chest->rewardIcon(), nullptr);
        EXPECT_FALSE(chest->waitsForTap());
        stepFor(kAutomaticSeconds);
        EXPECT_EQ(chest->getParent(), nullptr);
        stepFor(1.5);  // every flight landed
        EXPECT_EQ(Rules::config(), before) << "the throw paid; the chest only shows it";
        EXPECT_EQ(game::CoinCounter::count(), wallet);
        EXPECT_EQ(game::ItemInventory::itemCount(c.reward.item), held);
        expectLayoutsWhole();
    }
}

TEST_F(BoardJourneyChestTest, TheFirstBalloonWaitsForATap) {
    // The two guide slots are set apart on purpose: a panel that looked at the map's step, 9,
    // would take the guide as done and close by itself.
    setRecord({{Rules::kBalloonGuideSlot, 0}, {Rules::kMapGuideSlot, 9}});
    engine::RefPtr<LayerBoardJourneyChest> chest(open(chestThrow(5, {GameItem::journeyBalloon, 1}, 14)));
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->waitsForTap()) << "keyed on the balloon's own guide step, not the map's";
    // One second longer than the time in which the other chests are gone, so a chest still there
    // is really waiting.
    stepFor(kAutomaticSeconds + 1.0);
    ASSERT_EQ(chest->getParent(), scene_) << "it stays until the balloon is tapped";
    ASSERT_NE(chest->balloonButton(), nullptr);
    EXPECT_TRUE(chest->balloonButton()->isEnabled());
    const std::vector<int> before = Rules::config();
    tap(chest->balloonButton());
    // The second tap comes before any time has passed, and must neither keep the chest open nor
    // change the record.
    tap(chest->balloonButton());
    stepFor(1.2);
    EXPECT_EQ(chest->getParent(), nullptr);
    EXPECT_EQ(Rules::config(), before);
}

TEST_F(BoardJourneyChestTest, AThrowWithoutAChestOpensNothing) {
    // Only thrown is set, so the outcome names no chest. The child count shows that the refusal
    // leaves nothing behind in the scene.
    Rules::MapThrow plain;
    plain.thrown = true;
    const size_t children = scene_->getChildren().size();
    EXPECT_EQ(open(plain), nullptr);
    EXPECT_EQ(scene_->getChildren().size(), children);
}

}  // namespace
