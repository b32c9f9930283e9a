// The journey's map on both design screens: its landscape fills the screen from edge to edge (so
// it may hide the lobby under it), its top bar, close, help, task and boost icons sit wholly on
// the screen near its top, and its bottom panel rests on the screen's bottom edge.
#include <algorithm>
#include <initializer_list>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/base/LayoutNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyMapNodes.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/DesignScreens.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using designscreens::Screen;
using game::LayerBoardJourney;
using Rules = game::BoardJourneyRules;
namespace nodes = game::journeymap;

constexpr double kFrame = 1.0 / 60.0;
// The top bar and the corner buttons keep the layout's distance to the screen's top.
constexpr float kTopReach = 160.0f;
// The bottom panel's plate starts this close to the screen's bottom edge.
constexpr float kBottomGap = 10.0f;
// The height the map's layout is drawn for.
constexpr float kLayoutHeight = 1280.0f;

struct Box {
    float left, bottom, right, top;
};

// A node's own box in world space, for the nodes this looks at (never turned).
Box worldBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace(engine::Vec2());
    const engine::Vec2 b = node.convertToWorldSpace(engine::Vec2(size.width, size.height));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class BoardJourneyMapScreensTest : public economytest::EconomyTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        view_ = designscreens::useScreen(director(), GetParam(), "journey-screens");
        height_ = GetParam().tall ? game::GameApplication::kTallDesignHeight : game::GameApplication::kDesignHeight;
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        game::journey::busy = false;
        scene_ = game::SceneBase::createScene();
        run(scene_);
        host_ = engine::Node::create();
        scene_->addChild(host_);
        lobby_ = engine::Sprite::create();
        host_->addChild(lobby_, 0);
    }
    void TearDown() override {
        game::setTallScreen(0);
        EconomyTest::TearDown();
        designscreens::leaveScreen(director());
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    // Whether the node's box lies wholly on the screen, within kTopReach of its top.
    void expectNearTop(const engine::Node* node, const char* what) const {
        ASSERT_NE(node, nullptr) << what;
        const Box box = worldBox(*node);
        EXPECT_GE(box.left, 0.0f) << what;
        EXPECT_LE(box.right, game::GameApplication::kDesignWidth) << what;
        EXPECT_LE(box.top, height_) << what;
        EXPECT_GE(box.bottom, height_ - kTopReach - node->getContentSize().height) << what;
    }

    engine::RefPtr<engine::View> view_;
    float height_ = 0;
    game::SceneBase* scene_ = nullptr;
    engine::Node* host_ = nullptr;
    engine::Node* lobby_ = nullptr;
};

TEST_P(BoardJourneyMapScreensTest, TheMapFillsTheScreenWithItsBarsOnIt) {
    engine::RefPtr<LayerBoardJourney> map(LayerBoardJourney::create());
    ASSERT_NE(map, nullptr);
    host_->addChild(map.get(), 10, game::layoutName(game::journey::kMapEntry));
    stepFor(1.0);

    // The landscape spans the screen exactly: nothing of the lobby shows, and it hides it.
    ASSERT_NE(map->map(), nullptr);
    const Box land = worldBox(*map->map());
    EXPECT_NEAR(land.left, 0.0f, 0.5f);
    EXPECT_NEAR(land.bottom, 0.0f, 0.5f);
    EXPECT_NEAR(land.right, game::GameApplication::kDesignWidth, 0.5f);
    EXPECT_NEAR(land.top, height_, 0.5f);
    EXPECT_FALSE(lobby_->isVisible());

    engine::Node* root = map->root();
    engine::Node* side = game::childByEntry(root, nodes::kSideGroupEntry);
    engine::Node* corner = game::childByEntry(root, nodes::kCornerEntry);
    const engine::Node* bar =
        game::childByEntries(root, {nodes::kMainEntry, nodes::kTopGroupEntry, nodes::kTopPanelEntry});
    ASSERT_NE(bar, nullptr);
    expectNearTop(bar->getChildByName("bar"), "top bar");
    expectNearTop(map->button(LayerBoardJourney::kCloseTag), "close");
    expectNearTop(map->button(LayerBoardJourney::kHelpTag), "help");
    // The icons' holders are points: they keep their distance to the screen's top.
    struct Holder {
        engine::Node* group;
        int entry;
        float layoutY;
    };
    for (const Holder& h :
         {Holder{side, nodes::kExtraCoinsHolderEntry, 1090.0f}, Holder{side, nodes::kSuperDiceHolderEntry, 970.0f},
          Holder{corner, nodes::kTaskHolderEntry, 1090.0f}}) {
        const engine::Node* holder = game::childByEntry(h.group, h.entry);
        ASSERT_NE(holder, nullptr) << h.entry;
        EXPECT_NEAR(worldBox(*holder).top, height_ - kLayoutHeight + h.layoutY, 0.5f) << h.entry;
    }

    // Whichever bottom panel shows rests on the screen's bottom edge.
    ASSERT_NE(map->bottom(), LayerBoardJourney::Bottom::none);
    const engine::Node* shown = nullptr;
    for (int entry : {nodes::kThrowPanelEntry, nodes::kPlayPanelEntry, nodes::kBuildPanelEntry}) {
        const engine::Node* panel = game::childByEntry(side, entry);
        if (panel && panel->isVisible()) shown = panel;
    }
    ASSERT_NE(shown, nullptr);
    const engine::Node* plate = shown->getChildren().empty() ? nullptr : shown->getChildren().front();
    ASSERT_NE(plate, nullptr);
    const engine::Node* plateSprite = plate->getChildByName("plate");
    ASSERT_NE(plateSprite, nullptr);
    const Box floor = worldBox(*plateSprite);
    EXPECT_GE(floor.bottom, 0.0f);
    EXPECT_LE(floor.bottom, kBottomGap);

    map->removeFromParent();
    EXPECT_TRUE(lobby_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardJourneyMapScreensTest,
                         ::testing::Values(designscreens::kStandard, designscreens::kTall), designscreens::screenName);

}  // namespace
