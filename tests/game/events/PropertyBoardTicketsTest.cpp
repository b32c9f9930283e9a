// The property board's tickets popup after a won level: the win's payment stores the stars as
// tickets, and the popup the level-complete screen opens shows them once, counting up on the bar
// of twelve, with the badge counting the dice held and those the tickets will give.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/TimedEventEnd.h"
#include "game/events/property_board/LayerPropertyBoardTickets.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/play/LevelWin.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using Rules = game::PropertyBoardRules;
using game::LayerPropertyBoardTickets;

class PropertyBoardTicketsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + 100000);
        Rules::forgetCredit();
        scene_ = game::SceneBase::createScene();
        run(scene_);
    }
    // The board's hook of the level-complete screen, as the play scene calls it.
    bool showWinPopup(std::function<void()> done) const {
        const game::FeatureDescriptor* board =
            game::FeatureRegistry::ofType(static_cast<int>(game::EActivitiesType::propertyBoard));
        return board && board->showWinPopup && board->showWinPopup(*scene_, std::move(done));
    }
    LayerPropertyBoardTickets* popup() const {
        return dynamic_cast<LayerPropertyBoardTickets*>(scene_->getChildByName(LayerPropertyBoardTickets::kNodeName));
    }
    static std::string label(const engine::Node* node) {
        const auto* text = dynamic_cast<const engine::Text*>(node);
        return text ? text->getString() : "";
    }
    game::SceneBase* scene_ = nullptr;
};

TEST_F(PropertyBoardTicketsTest, AWinsStarsCountUpOnTheBarOfTwelveAndTheBadgeCountsTheDiceTheyGive) {
    struct Case {
        int tickets, dice, stars;
        const char* progress;
        float percent;
        const char* badge;  // nullptr: hidden
    };
    const Case cases[] = {
        {10, 3, 3, "1/12", 100.0f / 12, "6"},   // 13 tickets: three dice waiting on top of three held
        {0, 0, 2, "2/12", 200.0f / 12, nullptr}, // no dice yet
        {23, 1, 1, "0/12", 0.0f, "7"},          // 24 tickets: two exchanges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets and " + std::to_string(c.stars) + " stars");
        setStored(Rules::kTicketsKey, c.tickets);
        setStored(Rules::kDiceKey, c.dice);
        store().remove(game::LevelWin::kPaidKey);
        ASSERT_TRUE(game::LevelWin::pay({41, 100, c.stars, 0}));
        EXPECT_EQ(Rules::ticketCount(), c.tickets + c.stars) << "stored with the win, before anything shows";
        int done = 0;
        ASSERT_TRUE(showWinPopup([&done] { ++done; }));
        LayerPropertyBoardTickets* shown = popup();
        ASSERT_NE(shown, nullptr);
        step(0.1);
        EXPECT_EQ(shown->shownTickets(), c.tickets);
        step(2.5);
        EXPECT_EQ(shown->shownTickets(), c.tickets + c.stars);
        EXPECT_EQ(label(shown->progressLabel()), c.progress);
        EXPECT_NEAR(shown->bar()->getPercent(), c.percent, 0.01f);
        EXPECT_EQ(shown->badge()->isVisible(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(label(game::childByEntry(shown->badge(), 43)), c.badge);
        }
        doubleTapTag(shown, game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(done, 1) << "the level-complete panel opens once";
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(showWinPopup([] {})) << "the credit shows once";
    }
}

TEST_F(PropertyBoardTicketsTest, NoPopupShowsOutsideTheRun) {
    game::TimedEventEnd::forgetAll();
    Rules::runEnd.store(now() - 1);
    ASSERT_TRUE(game::LevelWin::pay({41, 100, 3, 0}));
    EXPECT_EQ(Rules::ticketCount(), 0);
    EXPECT_FALSE(showWinPopup([] {}));
    EXPECT_EQ(popup(), nullptr);
}

}  // namespace
