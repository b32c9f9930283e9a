// The bot's answers to the panels over a screen, on the game's own layouts: the panel on top
// is the one found, and each kind gets the button that lets a run go on.
#include <gtest/gtest.h>

#include <string>

#include "dev/bot/PanelAnswer.h"
#include "engine/ui/Widget.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/popups/LayerRateUs.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/app/PopupFixture.h"

namespace {

class PanelAnswerTest : public popuptest::PopupTest {
protected:
    // The name of the button the bot would tap now ("" for none).
    std::string answer() const {
        engine::Widget* button = bot::answerButton(bot::topPanel(runningScene()));
        return button ? button->getName() : std::string();
    }
};

TEST_F(PanelAnswerTest, EachPanelGetsTheButtonThatGoesOn) {
    struct Case {
        const char* what;
        engine::Node* (*create)();
        const char* button;
    };
    const Case cases[] = {
        {"rate us is declined", []() -> engine::Node* { return game::LayerRateUs::create(); }, "btn_later"},
        {"the out-of-shots offer is closed", []() -> engine::Node* { return game::LayerOutOfBubbles::create(); },
         "btn_close"},
        {"quitting the lost level is confirmed",
         []() -> engine::Node* { return game::LayerQuitLevelConfirm::create(); }, "btn_yes"},
        {"the lost level is retried", []() -> engine::Node* { return game::LayerLevelFailed::create(); }, "btn_retry"},
        {"a panel the table does not name is closed", []() -> engine::Node* { return game::LayerSettings::create(); },
         "btn_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* panel = open(c.create());
        ASSERT_NE(panel, nullptr);
        step(0.5);
        EXPECT_EQ(bot::topPanel(runningScene()), panel);
        EXPECT_EQ(answer(), c.button);
        panel->removeFromParent();
    }
}

TEST_F(PanelAnswerTest, ThePanelDrawnLastIsAnsweredAndHiddenOnesAreNot) {
    EXPECT_EQ(bot::topPanel(runningScene()), nullptr);
    auto* settings = open(game::LayerSettings::create());
    auto* rate = open(game::LayerRateUs::create());
    ASSERT_TRUE(settings && rate);
    step(0.5);
    EXPECT_EQ(bot::topPanel(runningScene()), rate);

    // Raised above the later one, the settings are on top.
    settings->setLocalZOrder(1);
    EXPECT_EQ(bot::topPanel(runningScene()), settings);

    settings->setVisible(false);
    EXPECT_EQ(bot::topPanel(runningScene()), rate);
    rate->setVisible(false);
    EXPECT_EQ(bot::topPanel(runningScene()), nullptr);
}

}  // namespace
