// Every kind, built from the art the tools draw and built with no art at all, and the gallery
// scene that lays them out.
#include <gtest/gtest.h>

#include "dev/gallery/BubbleGallery.h"
#include "engine/effects/ParticleSystem.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/NodeFacingMotion.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::BubbleColors;

// Every state a look can be asked to show, on one bubble.
void dressUp(game::Bubble* b) {
    for (int kind = 0; kind < game::kBubbleTopKindCount; ++kind) b->setTopKind(kind, true);
    b->hasDirt = b->chained = b->hasLantern = b->minusTwo = b->plusTwo = true;
    b->ropeStage = 2;
    b->arrowAngle = 120;
    b->shiftDirection = 2;
    b->coverState = 1;
    b->dimState = 2;
    b->vineChainValue = 216;
    b->plusMinusValue = -2;
    b->ironChainCode = 47;
    b->vineCoverState = 2;
    b->markDistance = 1;
    b->markKind = 7;
    b->alienCount = 1;
}

class BubbleCatalogueTest : public BubbleTest {};

TEST_F(BubbleCatalogueTest, EveryKindFindsAllOfItsArt) {
    for (int type = 0; type < game::BubbleKind::kCount; ++type) {
        game::Bubble* b = placed(game::createBubbleOfKind(type));
        ASSERT_NE(b, nullptr) << type;
        EXPECT_EQ(b->type, type);
        EXPECT_FALSE(game::bubbleKindName(type).empty());
        ASSERT_NE(b->viewRoot, nullptr) << type;
        b->refreshView();
    }
    step(0.5);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty()) << engine::SkeletonNode::missingFiles().front();
    EXPECT_EQ(game::createBubbleOfKind(68), nullptr);
    EXPECT_EQ(game::createBubbleOfKind(-1), nullptr);
}

// The board's draw passes over bubbles with nothing hung under them, as no kind draws on its
// own: a kind that did would vanish from every empty-looking cell. Each kind, dressed in
// every overlay, draws exactly what its child nodes draw.
TEST_F(BubbleCatalogueTest, NoKindDrawsMoreThanItsChildNodes) {
    engine::Renderer renderer;
    int drawingKinds = 0;
    for (int type = 0; type < game::BubbleKind::kCount; ++type) {
        game::Bubble* b = placed(game::createBubbleOfKind(type));
        ASSERT_NE(b, nullptr) << type;
        dressUp(b);
        b->refreshView();
        step(0.1);
        renderer.clear();
        b->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        const size_t whole = renderer.commands().size();
        renderer.clear();
        b->sortAllChildren();
        for (engine::Node* child : b->getChildren())
            child->visit(renderer, b->getNodeToParentTransform(), b->getOpacity(), b->getColor());
        EXPECT_EQ(whole, renderer.commands().size()) << game::bubbleKindName(type);
        renderer.clear();
        b->draw(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        EXPECT_TRUE(renderer.commands().empty()) << game::bubbleKindName(type);
        if (whole > 0) ++drawingKinds;
        b->removeFromParent();
    }
    // Only the empty cell and the wide cover's hidden parts show nothing of their own.
    EXPECT_GE(drawingKinds, game::BubbleKind::kCount - 2);
}

TEST_F(BubbleCatalogueTest, EveryOverlayFindsItsArt) {
    engine::SettingsStore::instance().setInt("levelId", 25);
    for (BubbleColors c : {BubbleColors::Red, BubbleColors::Cyan}) {
        auto* b = placed(game::ColorBubble::create(c));
        dressUp(b);
        b->color2 = BubbleColors::Green;
        b->fillsBooster = true;
        for (int& n : b->ticketsByCard) n = 1;
        b->refreshView();
        b->setVineCover(1);
        b->toggleOpenCover();
    }
    step(0.5);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty()) << engine::SkeletonNode::missingFiles().front();
}

// The level editor builds bubbles with no gameplay layer and possibly no art: nothing may fail.
class BubblesWithoutArtTest : public BubbleTest {
protected:
    std::string resourceRoot() const override { return empty_.path(); }
    testsupport::TempDir empty_{"bubbles-no-art"};
};

TEST_F(BubblesWithoutArtTest, EveryKindStillWorks) {
    for (int type = 0; type < game::BubbleKind::kCount; ++type) {
        game::Bubble* b = placed(game::createBubbleOfKind(type));
        ASSERT_NE(b, nullptr) << type;
        ASSERT_NE(b->viewRoot, nullptr) << type;
        dressUp(b);
        b->refreshView();
        b->rotateArrow();
        b->toggleDimmed();
        b->toggleOpenCover();
        b->setVineCover(1);
        b->createPopEffectNode();
        b->createPopEffectTimeline();
        // Taking the overlays off again plays their removal effects with nothing to play.
        b->topFlags.fill(0);
        b->hasDirt = b->chained = false;
        b->ropeStage = -1;
        b->refreshView();
    }
    auto* gear = dynamic_cast<game::GearBubble*>(placed(game::createBubbleOfKind(36)));
    gear->refreshView(true, false, false, true, false, false);
    gear->rotateStep();
    gear->attachUnderlay(nullptr);
    step(1.0);
    EXPECT_FALSE(engine::LayoutDiagnostics::instance().empty()) << "the missing art was noticed";
}

TEST_F(BubbleCatalogueTest, GalleryShowsEveryKindLabelled) {
    engine::Scene* gallery = game::createBubbleGalleryScene();
    ASSERT_NE(gallery, nullptr);
    director()->replaceScene(gallery);
    step(0.5);
    engine::Node* board = gallery->getChildByName("board");
    ASSERT_NE(board, nullptr);
    int bubbles = 0;
    std::set<int> kinds;
    for (engine::Node* child : board->getChildren())
        if (auto* b = dynamic_cast<game::Bubble*>(child)) {
            ++bubbles;
            kinds.insert(b->type);
        }
    EXPECT_EQ(kinds.size(), size_t(game::BubbleKind::kCount)) << "one of every kind";
    EXPECT_GT(bubbles, 100);
    for (int type = 0; type < game::BubbleKind::kCount; ++type)
        EXPECT_NE(board->getChildByName(std::to_string(type) + " " + game::bubbleKindName(type)), nullptr) << type;
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    step(3.0);
}

TEST_F(BubbleCatalogueTest, FacingMotionTurnsAlongItsPath) {
    struct Case {
        engine::Vec2 from, to;
        float rotation;
    };
    const Case cases[] = {
        {{100, 100}, {100, 150}, -180},  // up
        {{100, 100}, {160, 100}, -90},   // right
        {{100, 100}, {40, 100}, -270},   // left (the formula gives -270, not 90)
        {{100, 100}, {100, 40}, 0},      // down
        {{0, 0}, {10, 10}, -135},
    };
    for (const Case& c : cases) {
        auto* node = game::NodeFacingMotion::create();
        scene()->addChild(node);
        node->setPosition(c.from);
        node->lastX = c.from.x;
        node->lastY = c.from.y;
        step(1.0 / 60);
        EXPECT_FLOAT_EQ(node->getRotation(), 0) << "standing still keeps the rotation";
        node->setPosition(c.to);
        step(1.0 / 60);
        EXPECT_NEAR(node->getRotation(), c.rotation, 0.01);
        step(1.0 / 60);
        EXPECT_NEAR(node->getRotation(), c.rotation, 0.01) << "and keeps it when it stops";
    }
    // Made away from the origin, it turns once towards where it stands.
    auto* fresh = game::NodeFacingMotion::create();
    scene()->addChild(fresh);
    fresh->setPosition(50, 0);
    step(1.0 / 60);
    EXPECT_NEAR(fresh->getRotation(), -90, 0.01);
    EXPECT_EQ(fresh->lastX, 50);
}

}  // namespace
}  // namespace bubbletest
