// The runner's bot answers the lobby's reward panels as a player who claims what is offered
// and then goes on: it finds each panel on top by its dimming, and the button it taps by the
// layout-name entries of the panel's layout, in the order a player would tap them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/bot/PanelAnswer.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/ModalDim.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

// A panel as the bot sees it: a type name over a dimming, with its buttons.
class NamedPanel : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(NamedPanel)
    const char* typeName() const override { return name.c_str(); }
    std::string name;
};

// How a button of the panel stands.
enum class Button { shown, hidden, disabled, scaledAway };

struct ButtonState {
    int entry;
    Button state;
};

class BotPanelAnswerTest : public economytest::EconomyTest {
protected:
    // `panel` dimmed over a scene of its own, with its buttons named by their entries.
    engine::Node* place(engine::Layer* panel, const std::vector<ButtonState>& buttons) {
        engine::Scene* scene = engine::Scene::create();
        run(scene);
        scene->addChild(panel);
        panel->addChild(game::ModalDim::create({0, 0, 0, 200}, 720, 1280));
        engine::Node* body = engine::Node::create();
        panel->addChild(body);
        for (const ButtonState& b : buttons) {
            engine::Widget* button = engine::Widget::create();
            button->setName(game::layoutName(b.entry));
            button->setTouchEnabled(true);
            button->setVisible(b.state != Button::hidden);
            button->setEnabled(b.state != Button::disabled);
            if (b.state == Button::scaledAway) button->setScale(0.0f);
            body->addChild(button);
        }
        return scene;
    }
};

// A panel of the type name `name`: the bot knows the panels by their type names only.
engine::Layer* namedPanel(const char* name) {
    NamedPanel* panel = NamedPanel::create();
    if (panel) panel->name = name;
    return panel;
}

TEST_F(BotPanelAnswerTest, TheLobbysRewardPanelsAreClaimedThenClosedOrWaitedFor) {
    struct Case {
        const char* what;
        const char* type;
        std::vector<ButtonState> buttons;
        int tapped;  // the entry tapped; 0: the bot waits
    };
    const Case cases[] = {
        {"mailbox with an unread mail selected: claim", "LayerMailbox", {{15, Button::shown}, {5, Button::shown}}, 15},
        {"mailbox on a read mail: close", "LayerMailbox", {{15, Button::hidden}, {5, Button::shown}}, 5},
        {"chest before its button shows: wait", "LayerChestOpen", {{20, Button::hidden}, {5, Button::shown}}, 0},
        {"chest: open, then collect", "LayerChestOpen", {{20, Button::shown}}, 20},
        {"piggy bank: closed, not bought", "LayerPiggyBank", {{60, Button::shown}, {5, Button::shown}}, 5},
        {"piggy payout: collect", "LayerPiggyBankOpen", {{15, Button::shown}, {5, Button::shown}}, 15},
        {"first piggy deposit: tap its background", "LayerPiggyBankGuide", {{1, Button::shown}}, 1},
        {"later piggy deposit: goes on by itself", "LayerPiggyBankGuide", {{1, Button::disabled}}, 0},
        {"piggy help: closed", "LayerPiggyBankHelp", {{5, Button::shown}}, 5},
        {"daily reward: claim", "LayerDailyReward", {{1942, Button::shown}, {5, Button::hidden}}, 1942},
        {"daily reward claimed, its claim button shrinking: wait for it to close itself",
         "LayerDailyReward",
         {{1942, Button::scaledAway}, {5, Button::shown}},
         0},
        {"daily reward while its claim button is disabled: wait", "LayerDailyReward", {{1942, Button::disabled}}, 0},
        {"free coins panel: closed",
         "LayerFreeCoins",
         {{1119, Button::shown}, {62, Button::shown}, {5, Button::shown}},
         5},
        {"free coins reward: flies by itself", "LayerFreeCoinsReward", {{5, Button::shown}, {77, Button::shown}}, 0},
        {"season pass reward list: flies by itself", "LayerRewardList", {{5, Button::shown}, {77, Button::shown}}, 0},
        // The monthly pass: its rows repeat the claim buttons; 1048 is a row's VIP claim, 1039 the
        // track's buy button.
        {"monthly pass: the first shown free claim of its rows",
         "LayerMonthlyPass",
         {{15, Button::hidden}, {15, Button::shown}, {1048, Button::shown}, {1039, Button::shown}, {5, Button::shown}},
         15},
        {"monthly pass not bought: its VIP claims open the offer, so it is closed",
         "LayerMonthlyPass",
         {{15, Button::hidden}, {1048, Button::shown}, {1039, Button::shown}, {5, Button::shown}},
         5},
        {"monthly pass bought: the VIP claim",
         "LayerMonthlyPass",
         {{15, Button::hidden}, {1048, Button::shown}, {1039, Button::hidden}, {5, Button::shown}},
         1048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Layer* panel = namedPanel(c.type);
        ASSERT_NE(panel, nullptr);
        engine::Node* scene = place(panel, c.buttons);
        ASSERT_EQ(bot::topPanel(scene), panel);
        engine::Widget* button = bot::answerButton(panel);
        if (c.tapped == 0) {
            EXPECT_EQ(button, nullptr) << "tapped " << (button ? button->getName() : "");
        } else {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getName(), game::layoutName(c.tapped));
        }
    }
}

// A reward popup whose layout cannot be read shows the load-failure panel instead and never
// goes by itself: the bot answers that panel's button rather than wait for ever.
TEST_F(BotPanelAnswerTest, ARewardPopupWithoutItsLayoutIsAnsweredByItsLoadFailure) {
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(game::LayerRewardFlyIn::kLayoutEntry)));
    engine::Scene* scene = engine::Scene::create();
    run(scene);
    game::LayerRewardFlyIn* popup = game::LayerRewardFlyIn::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    ASSERT_NE(popup->loadFailure(), nullptr);
    step(6.0);
    ASSERT_NE(popup->getParent(), nullptr) << "it stays";
    engine::Node* top = bot::topPanel(scene);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(bot::answerButton(top), popup->loadFailure()->button()) << "answered " << top->typeName();
}

}  // namespace
