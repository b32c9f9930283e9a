// A panel over the lobby takes the taps on it: the arrival popups and guide steps wait while
// one covers the lobby, so none is drawn over it, and come once it has gone.
#include <gtest/gtest.h>

#include <vector>

#include "dev/gallery/GalleryScenes.h"
#include "game/economy/CoinCounter.h"
#include "game/hud/SettingsButton.h"
#include "game/lobby/SceneLobby.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"
#include "game/mailbox/NodeMailRow.h"
#include "game/popups/LayerSettings.h"
#include "game/rewards/DailyStreak.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelDirectory.h"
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

template <class T>
int countInTree(const engine::Node* node) {
    int n = dynamic_cast<const T*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren()) n += countInTree<T>(child);
    return n;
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

// On a day whose login reward is still open, the reward waits while another panel is up and
// arrives alone once that one has gone; the one after it waits for the reward to go in turn.
TEST_F(LobbyPanelTapsTest, TheDailyRewardAndAnotherPanelNeverShowTogether) {
    setLevel(game::DailyStreak::kFirstLevel);
    game::LayerDailyReward::hasShow = false;
    SceneLobby* lobby = enterAtLaunch();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(game::LayerDailyReward::shouldShow());
    engine::Node* mailbox = game::PanelDirectory::create(game::PanelId::mailbox);
    ASSERT_NE(mailbox, nullptr);
    lobby->addChild(mailbox, 0, game::LayerMailbox::kNodeName);
    step(2.0);
    EXPECT_EQ(countInTree<game::LayerDailyReward>(lobby), 0) << "not over the open mailbox";

    tapTag(mailbox, game::LayerMailbox::kCloseTag);
    step(0.2);
    EXPECT_EQ(countInTree<game::LayerDailyReward>(lobby), 0) << "not over the closing mailbox either";
    step(0.5);
    EXPECT_EQ(childOf<game::LayerMailbox>(lobby), nullptr);
    auto* daily = childOf<game::LayerDailyReward>(lobby);
    ASSERT_NE(daily, nullptr) << "the reward arrives once the lobby is bare";
    EXPECT_EQ(SceneLobby::showLayerTimes, 1);

    // Something due after the reward opens only once the reward has gone.
    bool laterShown = false;
    lobby->arrivalQueue().setCandidates({{"later", false, [&laterShown](SceneLobby&) { return !laterShown; },
                                          [&laterShown](SceneLobby&) { laterShown = true; }}});
    engine::RefPtr<engine::Node> keep(daily);
    // Claimed, the reward closes by itself once its rewards have flown.
    tapTag(daily, game::LayerDailyReward::kClaimTag);
    for (int frame = 0; frame < 900 && !laterShown; ++frame) {
        step(1.0 / 60);
        EXPECT_TRUE(!laterShown || daily->getParent() == nullptr) << "frame " << frame;
    }
    EXPECT_TRUE(laterShown);
}

TEST_F(LobbyPanelTapsTest, GalleryScenesOverTheLobbyShowOnlyTheirOwnPanel) {
    game::registerGalleryScenes();
    for (const char* name : {"mailbox", "mailbox_1", "mailbox_5", "mailbox_claimed", "lives_refill", "lives_confirm"}) {
        SCOPED_TRACE(name);
        // A fresh run on a day whose reward is open, at the level of the quest guide.
        game::LayerDailyReward::hasShow = false;
        store().remove(game::DailyStreak::kDayKey);
        store().remove(game::DailyStreak::kStampKey);
        engine::Scene* scene = game::createGalleryScene(name);
        ASSERT_NE(scene, nullptr);
        run(scene);
        step(2.0);
        EXPECT_EQ(countInTree<game::LayerDailyReward>(scene), 0);
        auto* lobby = dynamic_cast<SceneLobby*>(scene);
        ASSERT_NE(lobby, nullptr);
        EXPECT_FALSE(lobby->tutorialGuide() && lobby->tutorialGuide()->isVisible());
        // The scene's panel gone, today's reward (stored as taken) does not come after it.
        for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren()))
            if (dynamic_cast<game::LayerPanel*>(child)) child->removeFromParent();
        step(2.0);
        EXPECT_EQ(countInTree<game::LayerDailyReward>(scene), 0);
        EXPECT_FALSE(game::DailyStreak::isDue());
    }
}

}  // namespace
