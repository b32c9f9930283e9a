// Where the play HUD's booster bar stands on the screen, and the hint on a booster that is free
// on its introduction level.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/app/ItemInventory.h"
#include "game/app/LayerTutorialGuide.h"
#include "game/board/LayerBoardPlay.h"
#include "game/play/BoosterButton.h"
#include "game/play/LayerPlayHud.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

struct Box {
    float left, bottom, right, top;
    bool contains(const engine::Vec2& p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool within(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
    engine::Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

constexpr Box kScreen{0, 0, 720, 1280};

// The box a node's own content covers on screen.
Box worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Every visible node with a size under `node` (itself included) lies inside `area`.
void expectDrawnWithin(const engine::Node* node, const Box& area, const std::string& what) {
    if (!node->isVisible()) return;
    const engine::Size size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        const Box box = worldBox(node);
        EXPECT_TRUE(box.within(area)) << what << " / " << node->getName() << " spans " << box.left << ".." << box.right
                                      << " x " << box.bottom << ".." << box.top;
    }
    for (const engine::Node* child : node->getChildren()) expectDrawnWithin(child, area, what);
}

class PlayHudTest : public playtest::PlayTest {
protected:
    game::LayerPlayHud* openHud(int level) {
        game::ScenePlay* scene = openPlayScene(level);
        if (!scene || !scene->board()) return nullptr;
        return scene->board()->hud;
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
        ASSERT_NE(booster->layout(), nullptr) << i;
        const Box button = worldBox(booster->button());
        EXPECT_TRUE(button.within(kScreen)) << "button " << i;
        const engine::Vec2 place = booster->layout()->convertToWorldSpaceAR({0, 0});
        EXPECT_NEAR(button.centre().x, place.x, 0.5f) << "button " << i;
        EXPECT_NEAR(button.centre().y, place.y, 0.5f) << "button " << i;
        expectDrawnWithin(booster->layout(), kScreen, "booster " + std::to_string(i));

        engine::Text* shown = booster->countLabel()->getParent()->isVisible() ? booster->countLabel() : booster->priceLabel();
        ASSERT_TRUE(shown->getParent()->isVisible()) << "booster " << i << " shows a count or a price";
        EXPECT_TRUE(button.contains(shown->getParent()->convertToWorldSpaceAR({0, 0})))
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
    const Box button = worldBox(blue->button());
    EXPECT_TRUE(button.within(kScreen));
    ASSERT_NE(guide->tapArea(), nullptr);
    EXPECT_TRUE(button.contains(guide->tapArea()->convertToWorldSpaceAR({0, 0})));
}

}  // namespace
