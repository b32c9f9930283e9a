// The journey's map hides the screens under it only while its landscape fills the screen: not
// while it fades in, never what is drawn above it or may draw above it by a global z, and
// everything comes back at the close's first frame, when the map moves off the screen and when
// it is taken away.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/base/LayoutNames.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerBoardJourney;
using Rules = game::BoardJourneyRules;

constexpr int kMapZ = 10;

class BoardJourneyMapCoverTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        game::journey::busy = false;
        scene_ = game::SceneBase::createScene();
        run(scene_);
        host_ = engine::Node::create();
        scene_->addChild(host_);
        // The lobby's screens: one before the map at its z, one at a lower z added after it,
        // one with a global z and one the lobby keeps hidden itself.
        lobby_ = addSibling(kMapZ);
        layered_ = addSibling(0);
        layered_->setGlobalZOrder(5);
        kept_ = addSibling(0);
        kept_->setVisible(false);
    }
    engine::Node* addSibling(int z) {
        engine::Sprite* sprite = engine::Sprite::create();
        host_->addChild(sprite, z);
        return sprite;
    }
    engine::RefPtr<LayerBoardJourney> addMap() {
        engine::RefPtr<LayerBoardJourney> map(LayerBoardJourney::create());
        if (map) host_->addChild(map.get(), kMapZ, game::layoutName(game::journey::kMapEntry));
        return map;
    }
    void stepFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) step(kFrame);
    }
    static void releaseClose(LayerBoardJourney* map) {
        engine::Widget* button = map->button(LayerBoardJourney::kCloseTag);
        ASSERT_NE(button, nullptr);
        map->onButtonTouch(button, engine::TouchEventType::Began);
        map->onButtonTouch(button, engine::TouchEventType::Ended);
    }

    static constexpr double kFrame = 1.0 / 60.0;
    game::SceneBase* scene_ = nullptr;
    engine::Node* host_ = nullptr;
    engine::Node* lobby_ = nullptr;
    engine::Node* layered_ = nullptr;
    engine::Node* kept_ = nullptr;
};

TEST_F(BoardJourneyMapCoverTest, OnlyAMapThatHasFadedInHidesWhatIsDrawnBelowIt) {
    auto map = addMap();
    ASSERT_NE(map, nullptr);
    stepFor(0.2);  // still fading in: the lobby shows through
    EXPECT_TRUE(lobby_->isVisible());
    stepFor(0.6);
    EXPECT_FALSE(lobby_->isVisible());
    EXPECT_TRUE(layered_->isVisible());
    EXPECT_FALSE(kept_->isVisible());
    // A screen added below it later is hidden too; one opened above it (a shop, a flight) never.
    engine::Node* later = addSibling(kMapZ - 1);
    engine::Node* above = addSibling(kMapZ + 1);
    engine::Node* sameZAfter = addSibling(kMapZ);
    step(kFrame);
    EXPECT_FALSE(later->isVisible());
    EXPECT_TRUE(above->isVisible());
    EXPECT_TRUE(sameZAfter->isVisible());
    EXPECT_EQ(map->cover().hiddenCount(), 2u);
    // The close shows the lobby at once, before any closing frame draws.
    releaseClose(map.get());
    EXPECT_TRUE(lobby_->isVisible());
    EXPECT_TRUE(later->isVisible());
    EXPECT_FALSE(kept_->isVisible());  // the lobby's own hidden screen stays hidden
    step(kFrame);
    EXPECT_TRUE(lobby_->isVisible());
    stepFor(1.0);
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_TRUE(lobby_->isVisible());
}

TEST_F(BoardJourneyMapCoverTest, TheLobbyComesBackWhenTheMapStopsFillingTheScreenOrGoes) {
    struct Case {
        const char* what;
        void (*change)(LayerBoardJourney&);
    };
    const Case cases[] = {
        {"moved half off the screen", [](LayerBoardJourney& map) { map.setPositionX(360); }},
        {"see-through", [](LayerBoardJourney& map) { map.setOpacity(200); }},
        {"hidden", [](LayerBoardJourney& map) { map.setVisible(false); }},
        {"taken away", [](LayerBoardJourney& map) { map.removeFromParent(); }},
    };
    for (const Case& c : cases) {
        auto map = addMap();
        ASSERT_NE(map, nullptr);
        stepFor(0.8);
        ASSERT_FALSE(lobby_->isVisible()) << c.what;
        c.change(*map);
        step(kFrame);
        EXPECT_TRUE(lobby_->isVisible()) << c.what;
        EXPECT_EQ(map->cover().hiddenCount(), 0u) << c.what;
        if (map->getParent()) map->removeFromParent();
        EXPECT_TRUE(lobby_->isVisible()) << c.what;
    }
}

}  // namespace
