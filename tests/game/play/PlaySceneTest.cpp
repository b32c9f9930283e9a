// The play scene around a level: its background, the coin packs it delivers, and how a won or
// lost level leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dev/bot/BoardBot.h"
#include "dev/bot/PanelAnswer.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardHooks.h"
#include "game/popups/LayerCoinStore.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/rewards/DailyStreak.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/NodeBoxes.h"
#include "tests/support/TempDir.h"

namespace {

using game::LayerLevelComplete;
using game::ScenePlay;

// Drives whole play scenes from opening to leaving and checks what the player sees, what is stored
// and what is sent to the host. A test opens a level, then reaches an end panel by letting the bot
// win, by calling the win hook directly or by posting the lose notification, and taps its buttons.
// Score, coins and win counts live in statics shared by scenes and tests, so tests set them after
// opening a scene and before its panel appears. Stepping the clock lets animations and scene
// changes finish.
class PlaySceneTest : public playtest::PlayTest {
protected:
    // The panel is a child of the board, found by its layout name. The result is null while no
    // such child exists or when the child is of another type.
    LayerLevelComplete* levelComplete(ScenePlay* scene) const {
        if (!scene || !scene->board()) return nullptr;
        return dynamic_cast<LayerLevelComplete*>(
            scene->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
    }
    // The bot plays the scene's board after its level start; the panel of its win, or null.
    LayerLevelComplete* winWithTheBot(ScenePlay* scene) {
        if (!scene || !scene->board()) return nullptr;
        step(2.0);
        bot::BoardBot bot(*scene->board());
        if (bot.playLevel().outcome != bot::BotOutcome::Won) return nullptr;
        LayerLevelComplete* panel = nullptr;
        for (double t = 0; t < 15 && !panel; t += 0.1) {
            step(0.1);
            panel = levelComplete(scene);
            // A popup before the panel (the piggy bank's deposit) is answered as the bot does.
            if (!panel) {
                // Runs only while the level-complete panel is absent, so the bot's answer cannot
                // press a button on the panel the caller is waiting for.
                if (engine::Widget* answer = bot::answerButton(bot::topPanel(runningScene()))) tap(answer);
            }
        }
        return panel;
    }
    // The level-complete panel of the scene's board, as a won level shows it.
    LayerLevelComplete* showLevelComplete(ScenePlay* scene) {
        if (!scene || !scene->board()) return nullptr;
        game::PlayBoardHooks::showLevelCompleteLayer(scene->board());
        step(0.5);
        return levelComplete(scene);
    }
    engine::Widget* continueButton(LayerLevelComplete* panel) const {
        return panel ? button(panel->content(), game::layoutName(LayerLevelComplete::kNextButtonEntry)) : nullptr;
    }
    // What a player sees on a panel: its texts, buttons, pictures and skeleton boxes, each with
    // its box on screen.
    struct Piece {
        std::string name;
        engine::Rect box;
    };
    // A skeleton draws its placeholder box centred on its position, whatever its content size.
    static engine::Rect skeletonBox(const engine::SkeletonNode* skeleton) {
        // The box is built around the local origin and then carried to the world: a 100 by 60
        // placeholder becomes (-50, -30, 100, 60) before the transform.
        const engine::Size size = skeleton->getPlaceholderSize();
        const engine::Rect local(-size.width / 2, -size.height / 2, size.width, size.height);
        return skeleton->getNodeToWorldTransform().applyToRect(local);
    }
    // Walks the tree below the node, which is itself not recorded. A hidden child drops its whole
    // subtree, and a plain container adds no piece but is still searched.
    static void collectPieces(const engine::Node* node, std::vector<Piece>& out) {
        for (engine::Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (auto* skeleton = dynamic_cast<engine::SkeletonNode*>(child)) {
                out.push_back({child->getName(), skeletonBox(skeleton)});
            } else if (dynamic_cast<engine::Text*>(child) || dynamic_cast<engine::Button*>(child) ||
                       dynamic_cast<engine::Sprite*>(child)) {
                out.push_back({child->getName(), testsupport::worldBox(child)});
            }
            // A button's label and a star's lit star are parts of it.
            if (!dynamic_cast<engine::Button*>(child) && !dynamic_cast<engine::Sprite*>(child)) collectPieces(child, out);
        }
    }
    // Compares each pair once, so 4 pieces make 6 comparisons. Failures are non-fatal and name
    // both pieces.
    static void expectNothingOverlaps(const engine::Node* panel) {
        std::vector<Piece> pieces;
        collectPieces(panel, pieces);
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(pieces[i].box.intersectsRect(pieces[j].box)) << pieces[i].name << " and " << pieces[j].name;
            }
        }
    }
    // The fallback string makes a missing title fail the caller's comparison with a readable
    // message, with no null text being read.
    static std::string title(const game::LayerPanel* panel) {
        const engine::Text* text = game::textChild(game::childByEntry(panel->content(), game::LayerPanel::kTitleEntry));
        return text ? text->getString() : "(no title)";
    }
    // Counts direct children of the scene only; a popup nested deeper is not included.
    int popupsIn(engine::Node* scene) const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<game::LayerLayoutPopup*>(child) ? 1 : 0;
        return n;
    }
};

TEST_F(PlaySceneTest, BackgroundChangesEverySevenLevelsAndRepeatsEveryEightyFour) {
    struct Case {
        int level;
        const char* file;
    };
    // The expected index fits level / 7 % 12 in integer arithmetic: 83 / 7 = 11, 84 / 7 = 12 wraps
    // to 0, and 3000 / 7 = 428 leaves 8. Zero and -5 both give picture 0.
    for (const Case& c : {Case{1, "primitive/arm0.jpg"}, Case{6, "primitive/arm0.jpg"}, Case{7, "primitive/arm1.jpg"},
                          Case{83, "primitive/arm11.jpg"}, Case{84, "primitive/arm0.jpg"}, Case{3000, "primitive/arm8.jpg"},
                          Case{0, "primitive/arm0.jpg"}, Case{-5, "primitive/arm0.jpg"}}) {
        EXPECT_EQ(ScenePlay::backgroundFile(c.level), c.file) << "level " << c.level;
    }
    ScenePlay* scene = openPlayScene(7);
    ASSERT_NE(scene, nullptr);
    auto* background = dynamic_cast<engine::Sprite*>(scene->getChildByName(ScenePlay::kBackgroundName));
    ASSERT_NE(background, nullptr);
    // With a top-centre anchor and its y at the visible height, the picture hangs from the top
    // edge of the screen whatever its own height is.
    EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(background->getColor().r, 128);
    EXPECT_FLOAT_EQ(background->getPositionY(), director()->getVisibleSize().height);
    EXPECT_NE(scene->board(), nullptr);
}

TEST_F(PlaySceneTest, CoinPacksArriveOneASecondInProductOrderEachWithItsPopup) {
    setStored("goldCount", 0);
    ScenePlay* scene = openPlayScene(2);
    ASSERT_NE(scene, nullptr);
    // Stopping just short of a full second puts the purchases between two ticks, so each later
    // one-second step covers one delivery.
    step(0.95);  // the first tick of the scene has passed with nothing pending
    // Pack 3 is made pending before pack 1, so the order checked below cannot come from the order
    // of the requests.
    game::LayerCoinStore::adjustPendingPurchase(3, true);
    game::LayerCoinStore::adjustPendingPurchase(1, true);
    const int before = game::CoinCounter::count();
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), before + 15000) << "pack 1 first";
    EXPECT_EQ(popupsIn(scene), 1);
    // Pack 3 must still be waiting here: one tick delivers one pack, even when several are
    // pending.
    EXPECT_TRUE(game::LayerCoinStore::hasPendingPurchase(3));
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), before + 15000 + 100000);
    EXPECT_EQ(popupsIn(scene), 2);
    EXPECT_FALSE(game::LayerCoinStore::hasPendingPurchase(3));
    // Two further ticks with nothing pending must add nothing, so the total stays at 15000 +
    // 100000 = 115000.
    step(2.0);
    EXPECT_EQ(game::CoinCounter::count(), before + 115000) << "each pack once";
}

TEST_F(PlaySceneTest, WonLevelThreeGoesStraightIntoLevelFour) {
    ScenePlay* scene = openPlayScene(3);
    LayerLevelComplete* panel = winWithTheBot(scene);
    ASSERT_NE(panel, nullptr) << "a won level shows the level-complete panel";
    // The log has to exist before the tap, or a notification posted during the tap would go
    // uncounted.
    economytest::NotificationLog log({game::notify::kGoToLevel});
    tap(continueButton(panel));
    // The stored level moves on during the tap itself, before any step. It is read again after the
    // new scene opens, to show that opening it does not advance the level a second time.
    EXPECT_EQ(stored("levelId"), 4);
    // The old scene is passed in so that it is not mistaken for the new one.
    ScenePlay* next = waitForNewPlayScene(scene);
    ASSERT_NE(next, nullptr) << "a new play scene follows";
    EXPECT_EQ(next->board()->level, 4);
    // The way through the lobby posts this notification, as the level 4 test expects; the direct
    // way must not.
    EXPECT_EQ(log.count(game::notify::kGoToLevel), 0);
    EXPECT_EQ(stored("levelId"), 4);
}

TEST_F(PlaySceneTest, WonLevelFourGoesThroughTheLobby) {
    ScenePlay* scene = openPlayScene(4);
    // How the level was won does not matter here, only how it is left, so the hook opens the panel
    // without play.
    LayerLevelComplete* panel = showLevelComplete(scene);
    ASSERT_NE(panel, nullptr);
    economytest::NotificationLog log({game::notify::kGoToLevel});
    tap(continueButton(panel));
    EXPECT_EQ(stored("levelId"), 5);
    EXPECT_EQ(log.count(game::notify::kGoToLevel), 1);
    EXPECT_EQ(game::SceneLobby::fromType, game::EnterLevelFromType::levelWon);
    step(1.5);
    EXPECT_EQ(runningScene()->getName(), game::SceneLobby::kSceneName);
}

// The last level stays current once won: the lobby names it and says every level is won,
// at once, after the stars have flown and after a relaunch, and a replay pays only its own win.
TEST_F(PlaySceneTest, WinningTheLastLevelKeepsItAndTheLobbySaysEveryLevelIsWon) {
    static constexpr int kLast = game::LevelDataStore::kMaxLevel;
    constexpr int kContinueTag = 1;
    // Today's daily reward was claimed earlier, so the lobby's play button is free at launch.
    setStored(game::DailyStreak::kDayKey, game::dayOfYear());
    setStored(game::DailyStreak::kStampKey, game::localClockSeconds() / game::kClockDaySeconds);
    // A player this far has seen the monthly pass's guide long ago, and today's sale.
    setStored("monthly_guide", 2);
    restRotatingSale();
    // Looks up the running scene on each call, because the lobby is a new object after the
    // relaunch and after the replay. A failed ASSERT leaves only this lambda, and the trace names
    // the stage that failed.
    const auto expectLastLevelWon = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(stored("levelId"), kLast);
        auto* lobby = dynamic_cast<game::SceneLobby*>(runningScene());
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->playLabel(), nullptr);
        EXPECT_EQ(lobby->playLabel()->getString(), "Level 3000");
        ASSERT_NE(lobby->everyLevelWonLabel(), nullptr);
        EXPECT_TRUE(lobby->everyLevelWonLabel()->isVisibleInTree());
        EXPECT_EQ(lobby->everyLevelWonLabel()->getString(), "You have won every level!");
    };

    // Two rows of two colors: the bot clears them in a few shots.
    installLevel(kLast, "<level width=\"11\" height=\"2\"><property name=\"move\" value=\"30\"/>"
                        "<property name=\"target\" value=\"bubble:all\"/><property name=\"chance\" value=\"A:50,B:50\"/>"
                        "<property name=\"elements\">A;A;A;A;A;A;B;B;B;B;B;A;A;A;A;A;B;B;B;B;B;0</property></level>");
    ScenePlay* scene = openPlayScene(kLast);
    // Taken before the win, as the base for the chest total once the stars have landed.
    const int chestStars = game::StarChestIcon::starCount();
    LayerLevelComplete* panel = winWithTheBot(scene);
    ASSERT_NE(panel, nullptr);
    step(5.0);  // the coin step and the stars
    // Read before Continue is tapped, because the panel disappears with its play scene.
    const int stars = panel->stars();
    ASSERT_GT(stars, 0) << "a win with stars, so that their flight shows in the lobby";
    // Read after the win has been paid, so any later difference would mean that the lobby or the
    // relaunch paid again.
    const int coins = game::CoinCounter::count();
    const int levelChest = game::LevelChestIcon::count();
    tap(buttonByTag(panel->content(), kContinueTag));
    step(1.0);
    expectLastLevelWon("while the stars fly");
    step(4.0);
    expectLastLevelWon("after the stars");
    // The chest gains exactly the stars of this win. The level chest and the wallet must not move
    // on the way through the lobby.
    EXPECT_EQ(game::StarChestIcon::starCount(), chestStars + stars);
    EXPECT_EQ(game::LevelChestIcon::count(), levelChest);
    EXPECT_EQ(game::CoinCounter::count(), coins);

    // A new process on the same store.
    store().close();
    // Reopening the same path keeps the saved values, which is what a relaunch would find.
    ASSERT_TRUE(store().open(settings_.path()));
    // Statics survive in the test process although a new process would start without them, so they
    // are cleared by hand. The chest total checked below must then come from the store.
    game::ScoreProgressBar::starsCount = 0;
    LayerLevelComplete::winCounter = 0;
    run(game::GameApplication::createFirstScene());
    step(1.0);
    expectLastLevelWon("after a relaunch");
    EXPECT_EQ(game::StarChestIcon::starCount(), chestStars + stars);
    EXPECT_EQ(game::CoinCounter::count(), coins);

    // The replay starts from the lobby's play button and its level-start popup.
    auto* lobby = dynamic_cast<game::SceneLobby*>(runningScene());
    ASSERT_NE(lobby, nullptr);
    tap(lobby->playButton());
    engine::Node* popup = lobby->getChildByName(game::layoutName(game::SceneLobby::kLevelStartEntry));
    ASSERT_NE(popup, nullptr);
    step(0.5);
    tap(buttonByTag(popup, game::LayerLevelStart::kPlayTag));
    // The lobby is running, so there is no earlier play scene to exclude.
    ScenePlay* replay = waitForNewPlayScene(nullptr);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->board()->level, kLast);
    game::LayerPlayHud::coinsCount = 40;
    panel = showLevelComplete(replay);
    ASSERT_NE(panel, nullptr);
    step(3.0);
    // The panel goes with the play scene once continued.
    const int replayCoins = coins + 40 + panel->reward();
    EXPECT_EQ(game::CoinCounter::count(), replayCoins) << "the replay's own coins, once";
    tap(buttonByTag(panel->content(), kContinueTag));
    step(1.0);
    expectLastLevelWon("after the replay");
    EXPECT_EQ(game::CoinCounter::count(), replayCoins);
}

TEST_F(PlaySceneTest, WinCreditsTheLevelCoinsPlusTheRewardAndReportsUpToLevel499) {
    // The second argument works as a percentage on the level's base: 120 at level 200 with 50
    // gives 120 + 60 = 180. With 0 the base shows alone, and it rises from 100 to 110 between
    // levels 94 and 95.
    EXPECT_EQ(LayerLevelComplete::coinReward(200, 50), 180);
    EXPECT_EQ(LayerLevelComplete::coinReward(94, 0), 100);
    EXPECT_EQ(LayerLevelComplete::coinReward(95, 0), 110);
    for (int level : {200, 500}) {
        ScenePlay* scene = openPlayScene(level);
        ASSERT_NE(scene, nullptr);
        // Adds the difference to 50, so the bonus is exactly 50 whatever the player held before.
        game::ItemInventory::addCount(game::GameItem::coinRewardBonus,
                                      50 - game::ItemInventory::itemCount(game::GameItem::coinRewardBonus));
        game::ScoreProgressBar::score = 0;
        game::LayerPlayHud::coinsCount = 40;
        setStored("goldCount", 1000);
        // Drops what opening the scene and earlier rounds recorded, so the event counts below
        // belong to this win alone.
        host().clearRecords();
        LayerLevelComplete* panel = showLevelComplete(scene);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->stars(), 0);
        EXPECT_EQ(panel->reward(), level == 200 ? 180 : 225);  // bases 120 and 150
        // For level 200 this is 1000 + 40 + 180 = 1220, and for level 500 it is 1000 + 40 + 225 =
        // 1265. The same sum three seconds later shows that the coin animation pays nothing.
        EXPECT_EQ(game::CoinCounter::count(), 1000 + 40 + panel->reward()) << "the win is paid as the panel opens";
        step(3.0);
        EXPECT_EQ(game::CoinCounter::count(), 1000 + 40 + panel->reward()) << "level " << level << ": the coin step only shows them";
        // Level 200 sends both win reports and level 500 sends neither.
        EXPECT_EQ(eventsStartingWith("a_win_left_bubbles"), level == 200 ? 1 : 0);
        EXPECT_EQ(eventsStartingWith("a_win_score"), level == 200 ? 1 : 0);
        // The default of -1 tells a stored zero from a key that was never written.
        EXPECT_EQ(stored("level_play_times", -1), 0);
    }
}

TEST_F(PlaySceneTest, ADoubleTapOnContinueAdvancesOneLevel) {
    for (int level : {2, 7}) {
        ScenePlay* scene = openPlayScene(level);
        LayerLevelComplete* panel = showLevelComplete(scene);
        ASSERT_NE(panel, nullptr);
        economytest::NotificationLog log({game::notify::kGoToLevel});
        // The button is looked up once and tapped twice with no step between, so the second tap
        // arrives before the scene has had time to change.
        engine::Widget* next = continueButton(panel);
        tap(next);
        tap(next);
        EXPECT_EQ(stored("levelId"), level + 1) << "from level " << level;
        // At most one, not exactly one, because the two levels need not leave by the same route:
        // early levels can go straight on without this notification.
        EXPECT_LE(log.count(game::notify::kGoToLevel), 1);
        step(1.5);
        EXPECT_EQ(stored("levelId"), level + 1);
        // The counter is static and carries over from the first round, so one count for each win
        // gives 1 and then 2.
        EXPECT_EQ(game::LayerLevelComplete::winCounter, level == 2 ? 1 : 2);
    }
}

TEST_F(PlaySceneTest, InterstitialOnEveryOtherWinAndOnEveryWinFromLevelFifty) {
    // The host drops interstitials below level 10, so the rule shows from there on.
    struct Case {
        int level;
        int wins;
        bool asked;
    };
    // An even number of earlier wins asks for an ad. An odd number asks only once the level being
    // entered reaches 50: winning 49 after 3 wins leads to 50 and asks, winning 48 leads to 49 and
    // does not.
    for (const Case& c : {Case{20, 0, true}, Case{20, 1, false}, Case{20, 2, true}, Case{48, 3, false},
                          Case{49, 3, true}, Case{60, 5, true}}) {
        LayerLevelComplete::winCounter = c.wins;
        ScenePlay* scene = openPlayScene(c.level);
        LayerLevelComplete* panel = showLevelComplete(scene);
        ASSERT_NE(panel, nullptr);
        // Messages pile up over the rounds, so only the difference made by the tap is compared.
        const int before = messagesOf(3);
        tap(continueButton(panel));
        EXPECT_EQ(messagesOf(3) - before, c.asked ? 1 : 0) << "level " << c.level << " after " << c.wins << " wins";
        EXPECT_EQ(LayerLevelComplete::winCounter, c.wins + 1);
        // Lets the change of scene finish before the next case opens its own.
        step(1.5);
    }
    EXPECT_TRUE(LayerLevelComplete::wantsInterstitial(50, 1));
    EXPECT_FALSE(LayerLevelComplete::wantsInterstitial(49, 1));
}

TEST_F(PlaySceneTest, EndPanelsHaveATitleAndNothingOnThemOverlaps) {
    ScenePlay* scene = openPlayScene(12);
    ASSERT_NE(scene, nullptr);
    // Three stars bring the star light too.
    game::ScoreProgressBar::score = 100000000;
    LayerLevelComplete* won = showLevelComplete(scene);
    ASSERT_NE(won, nullptr);
    ASSERT_EQ(won->stars(), 3);
    // Waits for the panel's animations, so that the lit stars are visible and the overlap check
    // sees the final places.
    step(5.0);
    EXPECT_EQ(title(won), "Level complete!");
    for (int i = 1; i <= 3; ++i) {
        const std::string name = game::layoutName(LayerLevelComplete::kStarEntry) + std::to_string(i);
        auto* star = dynamic_cast<engine::Sprite*>(won->content()->getChildByName(name));
        ASSERT_NE(star, nullptr) << name;
        // The lit star is a child of its star, so the overlap check leaves it out; it is checked
        // here by itself.
        auto* lit = dynamic_cast<engine::Sprite*>(game::childByEntry(star, LayerLevelComplete::kLitStarEntry));
        ASSERT_NE(lit, nullptr) << name;
        // A missing picture would show as a small box labelled with its file name.
        EXPECT_NE(star->getSpriteFrame(), nullptr) << name;
        EXPECT_NE(lit->getSpriteFrame(), nullptr) << name;
        EXPECT_TRUE(lit->isVisible()) << name;
    }
    auto* light = dynamic_cast<engine::SkeletonNode*>(won->content()->getChildByName("light"));
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isDescriptionMissing());
    expectNothingOverlaps(won->content());
    // Both values are static and would otherwise carry the three-star score into the losing half
    // and later tests.
    game::ScoreProgressBar::score = 0;
    game::ScoreProgressBar::starsCount = 0;

    engine::NotificationCenter::instance().post(game::notify::kShowLose);
    // The failed panel hangs on the scene, not on the board like the win panel, and is there as
    // soon as the notification has been posted.
    auto* lost = dynamic_cast<game::LayerLevelFailed*>(scene->getChildByName(game::LayerLevelFailed::kNodeName));
    ASSERT_NE(lost, nullptr);
    step(1.0);
    EXPECT_EQ(title(lost), "Level failed");
    expectNothingOverlaps(lost->content());
}

TEST_F(PlaySceneTest, LossWithTheLastLifeLeavesNoneAndReportsIt) {
    setStored(game::LayerLives::kLivesKey, 1);
    ScenePlay* scene = openPlayScene(3);
    ASSERT_NE(scene, nullptr);
    host().clearRecords();
    engine::NotificationCenter::instance().post(game::notify::kShowLose);
    // Losing a second time must neither add a panel nor send another report. The life count would
    // also show it, since it has to end at 0.
    engine::NotificationCenter::instance().post(game::notify::kShowLose);
    auto* failed = dynamic_cast<game::LayerLevelFailed*>(scene->getChildByName(game::LayerLevelFailed::kNodeName));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(stored(game::LayerLives::kLivesKey, -1), 0);
    EXPECT_EQ(eventsStartingWith("a_lose_left_bubbles_percent0"), 1) << "one panel, one report";
    ASSERT_FALSE(host().events().empty());
    // rfind with position 0 returns 0 only when the text begins with the prefix, so this checks
    // that the report starts with level 3 written as 003.
    EXPECT_EQ(host().events().back().params.rfind("003@", 0), 0u);

    // Retry opens the level-start popup; without lives its play opens the refill panel.
    step(0.5);
    tap(button(failed->content(), "btn_retry"));
    step(0.5);
    auto* popup = dynamic_cast<game::LayerLevelStart*>(scene->getChildByName(game::layoutName(game::LayerLevelStart::kNodeNameEntry)));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->fromLevel);
    tap(button(popup->content(), "btn_play"));
    // Two taps on Play without a life must still leave the same scene running, with the refill
    // panel on it and the lives at 0.
    tap(button(popup->content(), "btn_play"));
    step(1.0);
    EXPECT_EQ(playScene(), scene) << "no scene without a life";
    EXPECT_NE(scene->getChildByName(game::LayerLivesRefill::kNodeName), nullptr);
    EXPECT_EQ(stored(game::LayerLives::kLivesKey, -1), 0);
}

TEST_F(PlaySceneTest, LevelFailedShowsTheCollectedCoinsAsLostAndPaysNothing) {
    // The win panel's captions say what is paid; the failed panel's must not read as a payout.
    const std::string paidCaptions[] = {game::localizedString(79), game::localizedString(81)};
    ScenePlay* scene = openPlayScene(12);
    ASSERT_NE(scene, nullptr);
    game::LayerPlayHud::coinsCount = 6;
    // Read before the loss, so a payout made as the panel opens would show up.
    const int wallet = game::CoinCounter::count();
    engine::NotificationCenter::instance().post(game::notify::kShowLose);
    auto* failed = dynamic_cast<game::LayerLevelFailed*>(scene->getChildByName(game::LayerLevelFailed::kNodeName));
    ASSERT_NE(failed, nullptr);
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), wallet);
    for (const char* name : {"caption_level_coins", "caption_reward", "caption_total"}) {
        auto* caption = engine::findChild<engine::Text>(failed->content(), name);
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_FALSE(caption->getString().empty()) << name;
        // Each caption is compared with both of the win panel's texts, so a paid caption in the
        // wrong row is caught too.
        for (const std::string& paid : paidCaptions) EXPECT_NE(caption->getString(), paid) << name;
    }
    for (const char* name : {"level_coins", "total_coins"}) {
        auto* value = engine::findChild<engine::Text>(failed->content(), name);
        ASSERT_NE(value, nullptr) << name;
        // The level's coins and the total both read 6, the value set above, so no reward has been
        // added to the total.
        EXPECT_EQ(value->getString(), "6") << name;
    }
}

TEST_F(PlaySceneTest, LevelFailedHomeGoesToTheLobbyOnce) {
    ScenePlay* scene = openPlayScene(12);
    engine::NotificationCenter::instance().post(game::notify::kShowLose);
    auto* failed = dynamic_cast<game::LayerLevelFailed*>(scene->getChildByName(game::LayerLevelFailed::kNodeName));
    ASSERT_NE(failed, nullptr);
    step(0.5);
    economytest::NotificationLog log({game::notify::kGoToLevel});
    const int before = messagesOf(3);
    tap(button(failed->content(), "btn_home"));
    // The second tap must have no effect: one notification and one host message for both taps.
    tap(button(failed->content(), "btn_home"));
    step(0.5);
    EXPECT_EQ(log.count(game::notify::kGoToLevel), 1);
    EXPECT_EQ(messagesOf(3) - before, 1);
    // Leaving after a loss is marked levelLeft, where a win marks the lobby entry levelWon.
    EXPECT_EQ(game::SceneLobby::fromType, game::EnterLevelFromType::levelLeft);
}

// A level whose file does not load, or a board without its layout, is never played: the scene
// says so and its one button goes back to the map, once, with nothing taken or paid.
TEST_F(PlaySceneTest, ABoardThatCannotStartShowsAMessageWhoseButtonGoesBackToTheMap) {
    constexpr int kLevel = 12;
    const std::string boardLayout =
        engine::LayoutReader::fileNameFor(game::layoutName(game::LayerBoardPlay::kSceneLayoutEntry));
    for (const bool brokenLayout : {false, true}) {
        SCOPED_TRACE(brokenLayout ? "board layout broken" : "level file broken");
        testsupport::TempDir broken("broken-layouts");
        // The search paths belong to a shared instance, so they are kept here and put back at the
        // end of the round.
        const std::vector<std::string> paths = engine::FileUtils::instance().getSearchPaths();
        // The temporary directory goes in front, so that the broken layout written there is found
        // before the real one.
        engine::FileUtils::instance().addSearchPath(broken.path(), true);
        if (brokenLayout) ASSERT_TRUE(broken.write(boardLayout, "{ not a layout"));
        else installLevel(kLevel, "MODE 0\nSIZE 0/0\n");
        const int coins = game::CoinCounter::count();
        const int lives = game::LayerLives::lives();
        const int started = messagesOf(game::kMessageLevelStarted);
        // Emptied in each round, so that the message looked for below cannot come from the round
        // before.
        engine::EngineLog::instance().clear();

        ScenePlay* scene = openPlayScene(kLevel);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->board(), nullptr);
        // The failure layer is a child of the scene itself, as there is no board to hold it.
        auto* failure = scene->getChildByName<game::LayerLoadFailure>(game::LayerLoadFailure::kNodeName);
        ASSERT_NE(failure, nullptr);
        const std::string levelFile =
            game::LevelDataStore::levelFileName(game::LevelDataStore::formatForLevel(kLevel), kLevel);
        // The log must name the asset that failed: the layout in one round, the level file in the
        // other.
        EXPECT_TRUE(engine::EngineLog::instance().contains(
            brokenLayout ? "asset layout " + game::layoutName(game::LayerBoardPlay::kSceneLayoutEntry)
                         : "asset level " + levelFile));
        expectNothingOverlaps(failure);

        economytest::NotificationLog log({game::notify::kGoToLevel});
        // A double tap shows that leaving twice does no harm: the lobby is reached, and lives,
        // coins and level-started messages stay as they were.
        doubleTapTag(failure, game::LayerLoadFailure::kButtonTag);
        step(1.0);
        EXPECT_NE(dynamic_cast<game::SceneLobby*>(runningScene()), nullptr);
        EXPECT_EQ(game::LayerLives::lives(), lives);
        EXPECT_EQ(game::CoinCounter::count(), coins);
        EXPECT_EQ(messagesOf(game::kMessageLevelStarted), started);
        EXPECT_EQ(log.count(game::notify::kGoToLevel), 0) << "left without the quit warning";
        engine::FileUtils::instance().setSearchPaths(paths);
        // Puts a readable level back, so that in the second round only the layout is broken.
        installLevel(kLevel, fixture("keyword_basic.txt"));
    }
}

}  // namespace
