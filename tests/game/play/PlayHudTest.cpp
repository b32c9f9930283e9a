// Where the play HUD's booster bar stands on the screen, and the hint on a booster that is free
// on its introduction level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/BoardMode.h"
#include "game/level/LevelDataStore.h"
#include "game/play/BoosterButton.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardScreen.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

// Checks the play HUD by opening play scenes at chosen levels and comparing world-space boxes with
// fixed screen rectangles. The fixture's openHud takes a level to the HUD on its board, and the
// tests then step the clock where something needs time to appear. Inventory is changed before the
// scene opens, while level mode and the tutorial guide are read from shared statics afterwards, so
// each lookup belongs to the scene opened last.
const engine::Rect kScreen(0, 0, 720, 1280);

// Every shown node with a size under `node` (itself included) lies inside `area`.
void expectDrawnWithin(const engine::Node* node, const engine::Rect& area, const std::string& what) {
    std::vector<const engine::Node*> drawn = testsupport::shownDescendants(node);
    drawn.push_back(node);
    for (const engine::Node* piece : drawn) {
        const engine::Size size = piece->getContentSize();
        // A node with zero width or height has no box to measure. Its shown children are still
        // checked, because the list holds them as entries of their own.
        if (size.width <= 0 || size.height <= 0) continue;
        // A non-fatal check, so one run names every piece that strays and not just the first.
        EXPECT_TRUE(testsupport::containsBox(area, testsupport::worldBox(piece)))
            << what << " / " << testsupport::describeBox(piece);
    }
}

engine::Vec2 centre(const engine::Rect& box) { return {box.getMidX(), box.getMidY()}; }

class PlayHudTest : public playtest::PlayTest {
protected:
    // Gives null when the scene or its board did not come up, so callers assert on the result
    // before using it.
    game::LayerPlayHud* openHud(int level) {
        game::ScenePlay* scene = openPlayScene(level);
        if (!scene || !scene->board()) return nullptr;
        return game::PlayBoardScreen::hudOf(*scene->board());
    }
};

TEST_F(PlayHudTest, BoosterButtonsStandOnScreenWhereTheLayoutPutsThemWithTheirBadgesOnThem) {
    // Out of one booster so that its price badge shows too.
    game::ItemInventory::addCount(game::GameItem::birdBall, -game::ItemInventory::itemCount(game::GameItem::birdBall));
    // addCount takes a difference, so adding minus the current count leaves exactly zero: 3 held
    // adds -3. The HUD opens after that and starts with the booster already used up.
    game::LayerPlayHud* hud = openHud(30);
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 4; ++i) {
        game::BoosterButton* booster = hud->boosterButton(i);
        ASSERT_NE(booster, nullptr) << i;
        ASSERT_NE(booster->button(), nullptr) << i;
        ASSERT_NE(booster->layoutNode(), nullptr) << i;
        const engine::Rect button = testsupport::worldBox(booster->button());
        EXPECT_TRUE(testsupport::containsBox(kScreen, button)) << "button " << i;
        // The layout node's anchor point in world space is where the layout wants the button.
        // Comparing it with the button's centre catches a button shifted inside its own slot.
        const engine::Vec2 place = booster->layoutNode()->convertToWorldSpaceAR({0, 0});
        EXPECT_NEAR(centre(button).x, place.x, 0.5f) << "button " << i;
        EXPECT_NEAR(centre(button).y, place.y, 0.5f) << "button " << i;
        expectDrawnWithin(booster->layoutNode(), kScreen, "booster " + std::to_string(i));

        // Each label's parent is its badge, so visibility is read from the parent. The price is
        // only the fallback here; the assertion below still fails if neither badge is shown.
        engine::Text* shown = booster->countLabel()->getParent()->isVisible() ? booster->countLabel() : booster->priceLabel();
        ASSERT_TRUE(shown->getParent()->isVisible()) << "booster " << i << " shows a count or a price";
        // Only the badge's anchor point has to lie on the button, so a badge may hang over the
        // edge.
        EXPECT_TRUE(button.containsPoint(shown->getParent()->convertToWorldSpaceAR({0, 0})))
            << "the badge of booster " << i << " sits on its button";
    }
    EXPECT_TRUE(hud->boosterButton(3)->priceLabel()->getParent()->isVisible());
}

TEST_F(PlayHudTest, FreeBoosterHintPointsAtTheWholeButton) {
    // Level 21 introduces the blue ball: free there, and hinted once the level start is done.
    game::LayerPlayHud* hud = openHud(21);
    ASSERT_NE(hud, nullptr);
    game::LayerTutorialGuide* guide = game::LayerTutorialGuide::instance;
    ASSERT_NE(guide, nullptr);
    // Waits at most about 6 s and stops as soon as the guide shows, so the test does not depend on
    // the exact moment of the hint.
    for (double t = 0; t < 6 && !guide->isVisible(); t += 0.1) step(0.1);
    ASSERT_TRUE(guide->isVisible());
    const game::BoosterButton* blue = hud->boosterButton(2);
    ASSERT_EQ(blue->item(), game::GameItem::undo);
    const engine::Rect button = testsupport::worldBox(blue->button());
    EXPECT_TRUE(testsupport::containsBox(kScreen, button));
    ASSERT_NE(guide->tapArea(), nullptr);
    EXPECT_TRUE(button.containsPoint(guide->tapArea()->convertToWorldSpaceAR({0, 0})));
}

TEST_F(PlayHudTest, TopBandShowsTheGoalWithItsPictureTheWalletAndTheLevelCoinsInEveryMode) {
    // The top band of the design, where the HUD's counters stand.
    const engine::Rect band(0, 1198, 720, 82);
    struct Case {
        int level;
        int mode;
    };
    const Case cases[] = {
        {1500, game::BoardMode::kClearBubbles}, {2126, game::BoardMode::kWalkingPath},
        {2115, game::BoardMode::kCollectGems},  // an odd block of ten: the rescue figure
        {2121, game::BoardMode::kCollectGems},  {1001, game::BoardMode::kMirrorBosses},
        {2101, game::BoardMode::kVillain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::LayerPlayHud* hud = openHud(c.level);
        ASSERT_NE(hud, nullptr);
        // The mode follows from the level number. Checking it keeps each case on the HUD variant
        // it was picked for.
        ASSERT_EQ(game::LevelDataStore::mode, c.mode);
        step(1.0);
        // A snapshot taken after the one-second step; the text and picture searches below both
        // read this list.
        const std::vector<const engine::Node*> shown = testsupport::shownDescendants(hud->root());
        // Finds the first text that equals the value and lies wholly in the band, so the same
        // number elsewhere on the HUD does not count.
        auto textShown = [&](const std::string& value) -> const engine::Node* {
            for (const engine::Node* node : shown) {
                auto* text = dynamic_cast<const engine::Text*>(node);
                if (text && text->getString() == value && testsupport::containsBox(band, testsupport::worldBox(node)))
                    return node;
            }
            return nullptr;
        };
        // Walking-path levels count their goal through pathCount; the other modes in the table use
        // targetCount.
        const int goal = c.mode == game::BoardMode::kWalkingPath ? hud->pathCount() : hud->targetCount();
        ASSERT_GT(goal, 0);
        const engine::Node* goalLabel = textShown(std::to_string(goal));
        ASSERT_NE(goalLabel, nullptr) << "the goal's count " << goal;
        // The goal's picture stands just left of its count.
        const engine::Rect label = testsupport::worldBox(goalLabel);
        bool pictured = false;
        for (const engine::Node* node : shown) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            if (!sprite || !sprite->getSpriteFrame()) continue;
            const engine::Rect box = testsupport::worldBox(node);
            // The picture's right edge may lie from 40 units left of the count to 4 units over its
            // left edge: for a count starting at x = 100, from 60 to 104. One matching sprite is
            // enough.
            pictured |= testsupport::containsBox(band, box) && box.getMaxX() <= label.getMinX() + 4 &&
                        box.getMaxX() >= label.getMinX() - 40;
        }
        EXPECT_TRUE(pictured) << "a picture beside the goal's count";
        EXPECT_NE(textShown(game::FeatureStrings::formatThousands(game::CoinCounter::count())), nullptr)
            << "the wallet";
        ASSERT_NE(hud->coinsLabel(), nullptr);
        EXPECT_NE(textShown(hud->coinsLabel()->getString()), nullptr) << "the level's coins";
        // Nothing of the goal's progress strays from the band (onto the board or the gauges).
        if (engine::Node* progress = engine::findChild(hud->root(), "progress_panel");
            progress && progress->isVisible())
            expectDrawnWithin(progress, band, "goal progress");
    }
}

}  // namespace
