// A won level is paid exactly once, whatever moment the process is killed at: the win's
// grants and the marker of the paid win reach the store together, and the next launch
// continues a win that was paid but not continued.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineLog.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "game/app/GameApplication.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardHooks.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/villa/LayerVillaRoom.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempDir.h"

namespace {

using game::LayerLevelComplete;
using game::LevelWin;

constexpr int kLevelCoins = 40;
constexpr int kStartCoins = 1000;
using testsupport::kPlayedOut;

// What a win changes in the store.
struct Account {
    int coins = 0;
    int villaStars = 0;
    int levelChest = 0;
    int starChest = 0;
    int level = 0;
    bool marked = false;

    bool operator==(const Account&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Account& a) {
    return out << "{coins " << a.coins << ", villa stars " << a.villaStars << ", level chest " << a.levelChest
               << ", star chest " << a.starChest << ", level "
               << a.level << (a.marked ? ", marked paid}" : "}");
}

class LevelWinTest : public playtest::PlayTest {
protected:
    static Account account() {
        return {game::CoinCounter::count(), game::LayerVillaRoom::starCount(), game::LevelChestIcon::count(),
                game::StarChestIcon::starCount(), engine::SettingsStore::instance().getInt(game::LevelDataStore::kLevelKey, 0),
                engine::SettingsStore::instance().hasKey(LevelWin::kPaidKey)};
    }

    // A play scene of `level` about to be won with `stars` stars, on a known wallet.
    void prepareWin(int level, int stars, bool doubledCoins) {
        ASSERT_NE(openPlayScene(level), nullptr);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        store().remove(game::ItemInventory::unlimitedKey(game::GameItem::levelCoinBonusTime));
        if (doubledCoins) game::ItemInventory::addUnlimitedSeconds(game::GameItem::levelCoinBonusTime, 3600);
        game::LayerPlayHud::coinsCount = kLevelCoins;
        // The panel counts the stars of the score against the level's thresholds.
        game::ScoreProgressBar::score = stars > 0 ? game::LevelDataStore::starScores.at(static_cast<size_t>(stars - 1)) : 0;
        game::StarChestIcon::unshownStars = 0;
        // Cases run one after another on one store: a chest left full by an earlier case would
        // cap the stars of this one.
        store().remove(game::StarChestIcon::kCountKey);
        before_ = account();
    }

    // The store after the win of `level` was paid once and continued. The star chest takes the
    // stars of wins that go on to the lobby.
    Account paid(int level, int stars, bool doubledCoins) const {
        const int coins = kLevelCoins + LayerLevelComplete::coinReward(level, 0);
        const int chestStars = level >= LayerLevelComplete::kLastDirectLevel ? stars : 0;
        return {kStartCoins + (doubledCoins ? 2 * coins : coins), before_.villaStars + stars, before_.levelChest + 1,
                before_.starChest + chestStars, level + 1, false};
    }

    // Plays the win in a child process that ends without any clean-up, as a killed game does:
    // the panel opens, runs for `seconds`, then continue is tapped if `tapContinue` and the
    // game runs `afterContinue` seconds more (the lobby and its star flight). With
    // `killAtWrite` above 0 the child dies right after that many writes to the store file.
    // Answers the child's exit code.
    int playWinInChild(double seconds, bool tapContinue, int killAtWrite, double afterContinue = 0.5) {
        return testsupport::playInChildKilledAtWrite(settings_.path(), killAtWrite, [&] {
            game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
            step(seconds);
            if (tapContinue) {
                tap(panelButton(LayerLevelComplete::kNextButtonEntry));
                step(afterContinue);
            }
        });
    }

    engine::Node* panelButton(int entry) const {
        engine::Node* board = playScene() ? playScene()->board() : nullptr;
        auto* panel = board ? dynamic_cast<LayerLevelComplete*>(
                                  board->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)))
                            : nullptr;
        return panel ? button(panel->content(), game::layoutName(entry)) : nullptr;
    }

    // A new process on what the store file holds.
    void reopenStore() {
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
    }
    void relaunch() {
        reopenStore();
        game::ScoreProgressBar::starsCount = 0;
        game::LayerPlayHud::coinsCount = 0;
        game::GameApplication app;
        ASSERT_TRUE(app.launch());
        step(0.5);
    }

    Account before_;
};

TEST_F(LevelWinTest, AWinStoppedBeforeContinueIsPaidOnceAndContinuedAtTheNextLaunch) {
    struct Case {
        int level;
        int stars;
        bool doubledCoins;
        double seconds;  // the panel runs this long before the process dies
        const char* when;
    };
    const Case cases[] = {
        {1, 2, false, 0.5, "before the coin step"},
        {6, 3, false, 4.0, "after the coin step and the stars"},
        {6, 1, true, 3.5, "while the coins of the level-coin bonus fly"},
        {7, 0, true, 6.0, "after every animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + ", " + c.when);
        prepareWin(c.level, c.stars, c.doubledCoins);
        ASSERT_EQ(playWinInChild(c.seconds, false, 0), kPlayedOut);
        reopenStore();
        Account stored = account();
        EXPECT_TRUE(stored.marked) << "the paid win is marked";
        stored.marked = false;
        stored.level += 1;
        EXPECT_EQ(stored, paid(c.level, c.stars, c.doubledCoins)) << "paid whole as the panel opened";

        engine::EngineLog::instance().clear();
        relaunch();
        EXPECT_EQ(account(), paid(c.level, c.stars, c.doubledCoins)) << "continued at launch, not paid again";
        EXPECT_FALSE(engine::EngineLog::instance().contains("win paid"));
    }
}

TEST_F(LevelWinTest, AKillBetweenAnyTwoWritesLeavesTheWinUnpaidOrPaidWhole) {
    constexpr int kLevel = 6;
    constexpr int kStars = 2;
    bool sawUnpaid = false;
    bool sawPaid = false;
    int killAt = 1;
    for (; killAt < 60; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        prepareWin(kLevel, kStars, true);
        const int code = playWinInChild(4.0, true, killAt, 4.0);  // on through the lobby's star flight
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == kPlayedOut) << "child ended with " << code;
        reopenStore();
        const Account stored = account();
        const Account whole = paid(kLevel, kStars, true);
        if (stored == before_) {
            sawUnpaid = true;
        } else {
            // Paid: continued in the child already, or marked for the next launch.
            const Account marked{whole.coins, whole.villaStars, whole.levelChest, whole.starChest, kLevel, true};
            EXPECT_TRUE(stored == whole || stored == marked) << stored;
            sawPaid = true;
        }
        relaunch();
        EXPECT_EQ(account(), stored == before_ ? before_ : whole) << "after the next launch";
        if (code == kPlayedOut) break;
    }
    EXPECT_TRUE(sawUnpaid && sawPaid);
    EXPECT_LT(killAt, 60) << "the win ends within the writes tried";
}

// The board pays the win itself: a panel whose layout is gone or cut short takes nothing
// from it, in this run or at the next launch.
TEST_F(LevelWinTest, AWinIsPaidWhenItsPanelCannotLoad) {
    constexpr int kLevel = 6;
    constexpr int kStars = 3;
    const std::string layout = game::layoutName(LayerLevelComplete::kLayoutEntry);
    const std::string file = engine::LayoutReader::fileNameFor(layout);
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "layout cut in half" : "layout missing");
        testsupport::TempDir shadow("half-layout");
        if (cut) {
            const std::string whole = engine::FileUtils::instance().getStringFromFile(file);
            ASSERT_GT(whole.size(), 2u);
            ASSERT_TRUE(shadow.write(file, whole.substr(0, whole.size() / 2)));
            engine::FileUtils::instance().addSearchPath(shadow.path(), true);
            engine::LayoutReader::purgeCache();
        } else {
            removeAsset(file);
        }
        prepareWin(kLevel, kStars, false);
        engine::EngineLog::instance().clear();
        ASSERT_EQ(playWinInChild(4.0, false, 0), kPlayedOut);
        reopenStore();
        Account stored = account();
        EXPECT_TRUE(stored.marked);
        stored.marked = false;
        stored.level += 1;
        EXPECT_EQ(stored, paid(kLevel, kStars, false)) << "paid as the board was cleared";

        relaunch();
        EXPECT_EQ(account(), paid(kLevel, kStars, false)) << "continued at launch, not paid again";

        // Played on: the load-failure panel stands in for the panel, and its button continues.
        prepareWin(kLevel, kStars, false);
        engine::EngineLog::instance().clear();
        game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
        EXPECT_TRUE(engine::EngineLog::instance().contains("asset layout " + layout + ": "));
        auto* panel = dynamic_cast<LayerLevelComplete*>(
            playScene()->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->loadFailure(), nullptr);
        EXPECT_EQ(panel->loadFailure()->button()->getTitleText(),
                  game::localizedString(game::LayerLoadFailure::kContinueRow));
        EXPECT_TRUE(LevelWin::isPaid(kLevel));
        step(4.0);
        doubleTapTag(panel->loadFailure(), game::LayerLoadFailure::kButtonTag);
        EXPECT_EQ(account(), paid(kLevel, kStars, false)) << "paid once, continued once";
        step(1.0);
        EXPECT_NE(dynamic_cast<game::SceneLobby*>(runningScene()), nullptr) << "level 7 is reached through the lobby";
    }
}

TEST_F(LevelWinTest, ContinueAdvancesAndDropsTheMarkerSoTheNextWinIsPaid) {
    prepareWin(6, 1, false);
    engine::EngineLog::instance().clear();
    game::PlayBoardHooks::showLevelCompleteLayer(playScene()->board());
    EXPECT_TRUE(LevelWin::isPaid(6));
    EXPECT_TRUE(engine::EngineLog::instance().contains("level 6 win paid"));
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), paid(6, 1, false).coins) << "the coin step only shows the coins";
    tap(panelButton(LayerLevelComplete::kNextButtonEntry));
    EXPECT_EQ(account(), paid(6, 1, false));
    // A paid level is not paid a second time; a stale marker of another level is dropped at
    // launch rather than keeping that level's win unpaid.
    setStored(LevelWin::kPaidKey, 7);
    EXPECT_FALSE(LevelWin::pay({7, 100, 1}));
    setStored(LevelWin::kPaidKey, 9);
    relaunch();
    EXPECT_FALSE(store().hasKey(LevelWin::kPaidKey));
    EXPECT_EQ(stored(game::LevelDataStore::kLevelKey), 7);
}

}  // namespace
