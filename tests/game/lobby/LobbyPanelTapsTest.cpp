// A panel over the lobby takes the taps on it: the arrival popups and guide steps wait while
// one covers the lobby, so none is drawn over it, and come once it has gone.
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/CoinCounter.h"
#include "game/hud/SettingsButton.h"
#include "game/lobby/SceneLobby.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"
#include "game/mailbox/NodeMailRow.h"
#include "game/popups/LayerSettings.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::SceneLobby;

// A level whose first lobby visit shows the quest guide.
constexpr int kQuestGuideLevel = 30;
constexpr int kMailPrize = 100;

template <class T>
T* childOf(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

class LobbyPanelTapsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(kQuestGuideLevel);
        game::LayerDailyReward::hasShow = true;
        for (int rank : {1, 2, 3}) game::MailList::addMail(rank, kMailPrize, now());
    }
    SceneLobby* enterAtLaunch() {
        SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
};

TEST_F(LobbyPanelTapsTest, SettingsOpenAsTheLobbyArrivesTheMailboxAnswersAndTheGuideComesAfter) {
    SceneLobby* lobby = enterAtLaunch();
    ASSERT_NE(lobby, nullptr);
    // The settings panel is up before the first arrival step, as the settings button puts it.
    auto* button = childOf<game::SettingsButton>(lobby);
    ASSERT_NE(button, nullptr);
    button->onButtonTouch(button->button(), engine::TouchEventType::Ended);
    auto* settings = childOf<game::LayerSettings>(lobby);
    ASSERT_NE(settings, nullptr);
    step(1.0);
    ASSERT_NE(lobby->tutorialGuide(), nullptr);
    EXPECT_FALSE(lobby->tutorialGuide()->isVisible()) << "no guide over the open panel";

    tapTag(settings, game::LayerSettings::kMailboxTag);
    auto* mailbox = childOf<game::LayerMailbox>(lobby);
    ASSERT_NE(mailbox, nullptr) << "the Mail button answered";
    step(0.5);
    ASSERT_EQ(mailbox->rows().size(), 3u);
    tap(mailbox->rows()[1]->button());
    EXPECT_EQ(mailbox->selectedIndex(), 1);
    const int coins = game::CoinCounter::count();
    tapTag(mailbox, game::LayerMailbox::kClaimTag);
    EXPECT_EQ(game::CoinCounter::count(), coins + kMailPrize);
    EXPECT_EQ(game::MailList::unreadCount(), 2);

    // Both closed, the arrival goes on: the quest guide shows over the bare lobby.
    tapTag(mailbox, game::LayerMailbox::kCloseTag);
    step(0.5);
    tapTag(settings, game::LayerSettings::kCloseTag);
    step(1.0);
    EXPECT_EQ(childOf<game::LayerMailbox>(lobby), nullptr);
    EXPECT_EQ(childOf<game::LayerSettings>(lobby), nullptr);
    EXPECT_TRUE(lobby->tutorialGuide()->isVisible());
    EXPECT_EQ(SceneLobby::showLayerTimes, 1);
}

}  // namespace
