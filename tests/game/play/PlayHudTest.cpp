// Where the play HUD's booster bar stands on the screen, and the hint on a booster that is free
// on its introduction level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/ItemInventory.h"
#include "game/play/BoosterButton.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardScreen.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

const engine::Rect kScreen(0, 0, 720, 1280);

// Every shown node with a size under `node` (itself included) lies inside `area`.
void expectDrawnWithin(const engine::Node* node, const engine::Rect& area, const std::string& what) {
    std::vector<const engine::Node*> drawn = testsupport::shownDescendants(node);
    drawn.push_back(node);
    for (const engine::Node* piece : drawn) {
        const engine::Size size = piece->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        EXPECT_TRUE(testsupport::containsBox(area, testsupport::worldBox(piece)))
            << what << " / " << testsupport::describeBox(piece);
    }
}

engine::Vec2 centre(const engine::Rect& box) { return {box.getMidX(), box.getMidY()}; }

class PlayHudTest : public playtest::PlayTest {
protected:
    game::LayerPlayHud* openHud(int level) {
        game::ScenePlay* scene = openPlayScene(level);
        if (!scene || !scene->board()) return nullptr;
        return game::PlayBoardScreen::hudOf(*scene->board());
    }
};

TEST_F(PlayHudTest, BoosterButtonsStandOnScreenWhereTheLayoutPutsThemWithTheirBadgesOnThem) {
    // Out of one booster so that its price badge shows too.
    game::ItemInventory::addCount(game::GameItem::birdBall, -game::ItemInventory::itemCount(game::GameItem::birdBall));
    game::LayerPlayHud* hud = openHud(30);
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 4; ++i) {
        game::BoosterButton* booster = hud->boosterButton(i);
        ASSERT_NE(booster, nullptr) << i;
        ASSERT_NE(booster->button(), nullptr) << i;
        ASSERT_NE(booster->layoutNode(), nullptr) << i;
        const engine::Rect button = testsupport::worldBox(booster->button());
        EXPECT_TRUE(testsupport::containsBox(kScreen, button)) << "button " << i;
        const engine::Vec2 place = booster->layoutNode()->convertToWorldSpaceAR({0, 0});
        EXPECT_NEAR(centre(button).x, place.x, 0.5f) << "button " << i;
        EXPECT_NEAR(centre(button).y, place.y, 0.5f) << "button " << i;
        expectDrawnWithin(booster->layoutNode(), kScreen, "booster " + std::to_string(i));

        engine::Text* shown = booster->countLabel()->getParent()->isVisible() ? booster->countLabel() : booster->priceLabel();
        ASSERT_TRUE(shown->getParent()->isVisible()) << "booster " << i << " shows a count or a price";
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
    for (double t = 0; t < 6 && !guide->isVisible(); t += 0.1) step(0.1);
    ASSERT_TRUE(guide->isVisible());
    const game::BoosterButton* blue = hud->boosterButton(2);
    ASSERT_EQ(blue->item(), game::GameItem::undo);
    const engine::Rect button = testsupport::worldBox(blue->button());
    EXPECT_TRUE(testsupport::containsBox(kScreen, button));
    ASSERT_NE(guide->tapArea(), nullptr);
    EXPECT_TRUE(button.containsPoint(guide->tapArea()->convertToWorldSpaceAR({0, 0})));
}

}  // namespace
