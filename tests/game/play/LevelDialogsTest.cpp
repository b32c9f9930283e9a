// The dialogs of a running level: the +5 offer and its price ladder, the video offer, the
// leave-level confirmation, the level-start popup and the quest reward popup.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "dev/bot/BoardBot.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/board/BoosterChain.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/economy/QuestRewards.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/hud/NodeQuest.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LayerQuestReward.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/play/PlayBoardScreen.h"
#include "game/popups/LayerCoinStore.h"
#include "game/popups/LayerInventoryOverview.h"
#include "game/popups/LayerLanguageSelect.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/popups/LayerQuitLevelWarning.h"
#include "game/popups/LayerRateUs.h"
#include "game/popups/LayerSettings.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/PanelAdding.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RewardRow.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::ScenePlay;

class LevelDialogsTest : public playtest::PlayTest {
protected:
    // The video status and the settings type belong to no scene, so they would carry over into the
    // next test if they weren't reset here.
    void TearDown() override {
        game::onHostVideoStatus(0);
        game::LayerSettings::type = 0;
        PlayTest::TearDown();
    }
    // Creates the panel, hangs it on the scene under the given name and runs 0.4 s before handing
    // it back. The pointer is borrowed from the scene: don't use it once the panel has closed.
    // Null means that creation failed, which callers check.
    template <class T>
    T* open(ScenePlay* scene, const std::string& name) {
        T* panel = T::create();
        if (!panel) return nullptr;
        scene->addChild(panel, 0, name);
        step(0.4);
        return panel;
    }
    // Uses the layout name as the node name, so that the tests can look for the offer on the scene
    // by that same name later.
    game::LayerOutOfBubbles* openOffer(ScenePlay* scene) {
        return open<game::LayerOutOfBubbles>(scene, game::layoutName(game::LayerOutOfBubbles::kNodeNameEntry));
    }
    // Gives -1 when the board or its ring is absent, a value that can't be mistaken for an empty
    // ring.
    int shotsLeft(ScenePlay* scene) const {
        return scene->board() && scene->board()->shotsRing ? scene->board()->shotsRing->bubblesLeft() : -1;
    }
    // The player's first shot, aimed by the bot; false when the board took none.
    bool fireOneShot(ScenePlay* scene) {
        // Waits for the board to take a shot, lets the bot pick and play one, then waits again so
        // that the shot has run its course before the caller goes on.
        bot::BoardBot bot(*scene->board());
        if (!bot.waitForTurn()) return false;
        const auto move = bot.chooseMove();
        if (!move || !bot.playMove(*move)) return false;
        bot.waitForTurn();
        return true;
    }
    // The two ways to the confirmation differ in which node it ends up on, see the host below.
    enum class LeavePath { pauseMenu, declinedOffer };
    // The leave-level confirmation as the player reaches it: the HUD's settings button and the
    // settings' quit button, or closing the out-of-shots offer.
    game::LayerQuitLevelConfirm* reachLeaveConfirmation(ScenePlay* scene, LeavePath path) {
        // The confirmation is looked for on the board when it comes from the settings, which hang
        // there, and on the scene when it follows the offer.
        engine::Node* host = scene;
        if (path == LeavePath::pauseMenu) {
            host = scene->board();
            tapTag(game::PlayBoardScreen::hudOf(*scene->board()), game::LayerPlayHud::kSettingsTag);
            tapTag(host->getChildByName(game::LayerSettings::kNodeName), game::LayerSettings::kQuitTag);
        } else {
            tapTag(openOffer(scene), 0);
        }
        step(0.5);
        // Null covers both a confirmation that didn't come and another node under its name;
        // callers assert on it once.
        return dynamic_cast<game::LayerQuitLevelConfirm*>(host->getChildByName(game::LayerQuitLevelConfirm::kNodeName));
    }
    // A node without a text child yields a marker string, so a comparison fails with a readable
    // message instead of following a null pointer.
    static std::string label(const engine::Node* node) {
        const engine::Text* text = game::textChild(node);
        return text ? text->getString() : "(no label)";
    }
};

TEST_F(LevelDialogsTest, PaidOffersClimbThePriceLadderAndADoubleTapPaysOnce) {
    ScenePlay* scene = openPlayScene(20);
    ASSERT_NE(scene, nullptr);
    step(3.0);
    // Enough coins for both purchases below, so that a refusal for lack of money can't hide a
    // wrong price.
    setStored("goldCount", 100000);
    // Adding the negative of the held number brings it to zero. A held item would be spent in
    // place of coins and the ladder would stay where it is.
    game::ItemInventory::addCount(game::GameItem::plusFiveBubbles, -game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles));
    // The argument is the ladder step, counted from 0.
    const int first = game::LevelDataStore::addFiveBubblesPrice(0);
    const int second = game::LevelDataStore::addFiveBubblesPrice(1);
    EXPECT_EQ(first, 2000);
    EXPECT_EQ(second, 3000);

    const int shots = shotsLeft(scene);
    game::LayerOutOfBubbles* offer = openOffer(scene);
    ASSERT_NE(offer, nullptr);
    engine::Widget* buy = button(offer->content(), "btn_buy");
    // No time passes between the two taps, so the second hits the button while the first purchase
    // is still closing the offer. One payment leaves 100000 - 2000 = 98000 coins; two would take
    // more and add ten shots.
    tap(buy);
    tap(buy);
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), 100000 - first);
    EXPECT_EQ(game::LayerOutOfBubbles::index, 1);
    EXPECT_EQ(shotsLeft(scene), shots + 5) << "five shots, not ten";

    // A new offer reads the index the first purchase left at 1, so it costs 3000 and 95000 coins
    // remain.
    offer = openOffer(scene);
    ASSERT_NE(offer, nullptr);
    tap(button(offer->content(), "btn_buy"));
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), 100000 - first - second);

    // The ladder has three steps; later purchases keep the last price.
    game::LayerOutOfBubbles::index = 7;
    // Index 7 lies past the last step, 2, so the price has to be held at that step's.
    EXPECT_EQ(game::LayerOutOfBubbles::currentPrice(), game::LevelDataStore::addFiveBubblesPrice(2));
}

TEST_F(LevelDialogsTest, AHeldItemPaysWithoutClimbingAndTooFewCoinsOpenTheStore) {
    ScenePlay* scene = openPlayScene(20);
    ASSERT_NE(scene, nullptr);
    step(3.0);
    // One minus the held number, added to it, leaves exactly one item whatever was held before.
    game::ItemInventory::addCount(game::GameItem::plusFiveBubbles, 1 - game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles));
    // 500 coins are less than the first price of 2000, so this first purchase can only go through
    // by means of the item. Coins and ladder index must both stay as they were.
    setStored("goldCount", 500);
    game::LayerOutOfBubbles* offer = openOffer(scene);
    tap(button(offer->content(), "btn_buy"));
    step(1.0);
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles), 0);
    EXPECT_EQ(game::LayerOutOfBubbles::index, 0);
    EXPECT_EQ(game::CoinCounter::count(), 500);

    // The item is spent now, so the second offer has to ask for coins and finds too few.
    offer = openOffer(scene);
    // The log must exist before the tap, as it can't count what was posted earlier.
    economytest::NotificationLog log({game::notify::kOpenCoinStore});
    tap(button(offer->content(), "btn_buy"));
    step(1.0);
    EXPECT_EQ(log.count(game::notify::kOpenCoinStore), 1);
    EXPECT_EQ(game::CoinCounter::count(), 500) << "nothing spent";
    EXPECT_EQ(offer->getParent(), scene) << "the offer stays for the purchase";
}

TEST_F(LevelDialogsTest, OfferButtonShowsWhatItSpends) {
    // A held +5 item shows as its picture with the number held on it; else the coin price
    // stands beside a coin.
    struct Case {
        // How many +5 items the player holds; anything above zero selects the item box.
        int held;
        const char* shownBox;
        const char* hiddenBox;
        const char* picture;
        const char* value;
    };
    // With three held the button reads "3", the number held. With none it reads the ladder's first
    // price, 2000, written with a thousands separator.
    const Case cases[] = {
        {3, "item_box", "price_box", "item_picture", "3"},
        {0, "price_box", "item_box", "coin_picture", "2,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        ScenePlay* scene = openPlayScene(20);
        ASSERT_NE(scene, nullptr);
        // Set before the offer opens, so that the offer is built for this number. The difference
        // works in both directions, down to zero as well.
        game::ItemInventory::addCount(game::GameItem::plusFiveBubbles,
                                      c.held - game::ItemInventory::itemCount(game::GameItem::plusFiveBubbles));
        game::LayerOutOfBubbles* offer = openOffer(scene);
        ASSERT_NE(offer, nullptr);
        engine::Widget* buy = button(offer->content(), "btn_buy");
        ASSERT_NE(buy, nullptr);
        engine::Node* shown = engine::findChild(buy, c.shownBox);
        engine::Node* hidden = engine::findChild(buy, c.hiddenBox);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(hidden, nullptr);
        // Exactly one of the two boxes may be visible; showing both would leave open what a tap
        // spends.
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        auto* picture = engine::findChild<engine::Sprite>(shown, c.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_NE(picture->getSpriteFrame(), nullptr) << "a picture, not its file name";
        // The value may be in any visible text below the box, so all of them are looked through
        // and one match is enough.
        bool valueShown = false;
        for (const engine::Node* node : testsupport::shownDescendants(shown))
            if (auto* text = dynamic_cast<const engine::Text*>(node)) valueShown |= text->getString() == c.value;
        EXPECT_TRUE(valueShown) << c.value;
        offer->removeFromParent();
    }
}

TEST_F(LevelDialogsTest, OutOfShotsDialogsCallThemShotsLikeTheRestOfTheGame) {
    // Reports a video as ready, so that the video offers can be opened as they would be in play.
    game::onHostVideoStatus(1);
    ScenePlay* scene = openPlayScene(51);
    ASSERT_NE(scene, nullptr);
    // Null panels are stored as well and caught by the assertion in the loop, so a panel that
    // failed to open can't pass unnoticed.
    std::vector<engine::Node*> panels;
    panels.push_back(openOffer(scene));
    const std::string videoName = game::layoutName(game::LayerExtraShotsVideoOffer::kNodeNameEntry);
    // The +5 variant first (once a day), then the +3 one.
    panels.push_back(open<game::LayerExtraShotsVideoOffer>(scene, videoName));
    panels.push_back(open<game::LayerExtraShotsVideoOffer>(scene, videoName));
    for (engine::Node* panel : panels) {
        ASSERT_NE(panel, nullptr);
        for (const engine::Node* node : testsupport::shownDescendants(panel)) {
            const auto* text = dynamic_cast<const engine::Text*>(node);
            if (!text) continue;
            std::string words = text->getString();
            // Lower case makes "Move" and "MOVES" match too. The cast to unsigned char is needed
            // because tolower is undefined for negative values, which bytes of non-ASCII text can
            // have.
            for (char& ch : words) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // This looks for part of a word, so "moves" fails, but so would "remove": keep such
            // words out of these panels or narrow the search.
            EXPECT_EQ(words.find("move"), std::string::npos) << text->getString();
        }
    }
}

TEST_F(LevelDialogsTest, LeaveConfirmationSaysALifeIsLostExactlyWhenOneIs) {
    for (bool played : {false, true}) {
        SCOPED_TRACE(played);
        // Set in both rounds, since the round that counts as played takes a life.
        setStored(game::LayerLives::kLivesKey, 5);
        ScenePlay* scene = openPlayScene(12);
        ASSERT_NE(scene, nullptr);
        // Stands in for a fired shot. It has to come after the scene is opened, because a new
        // level starts as unplayed, and before the confirmation opens, whose message depends on
        // it.
        game::LayerQuitLevelConfirm::hasPlayed = played;
        auto* confirm = open<game::LayerQuitLevelConfirm>(scene, game::LayerQuitLevelConfirm::kNodeName);
        ASSERT_NE(confirm, nullptr);
        auto* message = engine::findChild<engine::Text>(confirm->content(), "next_life_caption");
        ASSERT_NE(message, nullptr);
        EXPECT_FALSE(message->getString().empty());
        // Compares two truth values, so it fails both when a lost life goes unmentioned and when
        // the text threatens one that won't be lost.
        EXPECT_EQ(message->getString().find("life") != std::string::npos, played) << message->getString();
        tap(button(confirm->content(), "btn_yes"));
        step(0.5);
        // The count must agree with the message: 5 becomes 4 only in the played round.
        EXPECT_EQ(stored(game::LayerLives::kLivesKey), played ? 4 : 5);
        step(1.5);
    }
}

TEST_F(LevelDialogsTest, QuittingBeforeTheFirstShotReturnsToTheLobbyAndAfterItLoses) {
    for (bool played : {false, true}) {
        setStored(game::LayerLives::kLivesKey, 5);
        ScenePlay* scene = openPlayScene(12);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(game::LayerQuitLevelConfirm::hasPlayed) << "every level starts unplayed";
        game::LayerQuitLevelConfirm::hasPlayed = played;
        // Both outcomes are logged, so that each round also proves the other one didn't happen.
        economytest::NotificationLog log({game::notify::kGoToLevel, game::notify::kShowLose});
        auto* confirm = open<game::LayerQuitLevelConfirm>(scene, game::LayerQuitLevelConfirm::kNodeName);
        ASSERT_NE(confirm, nullptr);
        engine::Widget* quit = button(confirm->content(), "btn_yes");
        tap(quit);
        // The second tap comes before any time passes. Had it counted, a notification would show
        // up twice or the lives would drop to 3.
        tap(quit);
        EXPECT_EQ(log.count(game::notify::kShowLose), played ? 1 : 0);
        EXPECT_EQ(log.count(game::notify::kGoToLevel), played ? 0 : 1);
        // No step comes before these checks: the failed panel, the life and the notifications must
        // all be there as soon as the tap returns.
        EXPECT_EQ(scene->getChildByName(game::LayerLevelFailed::kNodeName) != nullptr, played);
        EXPECT_EQ(stored(game::LayerLives::kLivesKey), played ? 4 : 5);
        if (!played) {
            // Tells the lobby that the player came from a level that was left.
            EXPECT_EQ(game::SceneLobby::fromType, game::EnterLevelFromType::levelLeft);
        }
        step(1.5);
    }
}

TEST_F(LevelDialogsTest, LeaveLevelButtonsDoWhatTheirLabelsSayOnBothPaths) {
    using Path = LeavePath;
    struct Case {
        const char* name;
        Path path;
        // Whether a real shot is fired first. Together with leave it decides the outcome: a level
        // is lost only if both are true.
        bool shot;
        bool leave;
    };
    const Case cases[] = {
        {"pause menu, no", Path::pauseMenu, true, false},
        {"pause menu, yes before a shot", Path::pauseMenu, false, true},
        {"pause menu, yes after a shot", Path::pauseMenu, true, true},
        {"declined offer, no", Path::declinedOffer, true, false},
        {"declined offer, yes", Path::declinedOffer, true, true},
    };
    const std::string offerName = game::layoutName(game::LayerOutOfBubbles::kNodeNameEntry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStored(game::LayerLives::kLivesKey, 5);
        ScenePlay* scene = openPlayScene(12);
        ASSERT_NE(scene, nullptr);
        // Gives the level time to open before the bot shoots or the HUD is tapped.
        step(3.0);
        if (c.shot) {
            ASSERT_TRUE(fireOneShot(scene));
        }
        // Nothing sets the flag by hand here, unlike in the two tests above, so this proves that
        // firing a shot is what sets it.
        ASSERT_EQ(game::LayerQuitLevelConfirm::hasPlayed, c.shot);
        game::LayerQuitLevelConfirm* confirm = reachLeaveConfirmation(scene, c.path);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(label(game::childByEntry(confirm->content(), game::LayerPanel::kTitleEntry)), "Leave the level?");
        engine::Widget* no = button(confirm->content(), "btn_no");
        engine::Widget* yes = buttonByTag(confirm, game::LayerQuitLevelConfirm::kQuitTag);
        ASSERT_NE(no, nullptr);
        ASSERT_NE(yes, nullptr);
        // No carries tag 0, the same tag that reachLeaveConfirmation taps to close the offer.
        EXPECT_EQ(no->getTag(), 0);
        EXPECT_EQ(label(no), "No");
        EXPECT_EQ(label(yes), "Yes");

        // Created once the confirmation is up, so whatever was posted on the way there isn't
        // counted.
        economytest::NotificationLog log({game::notify::kGoToLevel, game::notify::kShowLose});
        tap(c.leave ? yes : no);
        step(0.5);
        // For "pause menu, yes before a shot" this is false: five lives remain, kGoToLevel is
        // posted once and the lobby follows. For "yes after a shot" it is true: four lives and the
        // failed panel.
        const bool lost = c.leave && c.shot;
        EXPECT_EQ(scene->getChildByName(game::LayerLevelFailed::kNodeName) != nullptr, lost);
        EXPECT_EQ(stored(game::LayerLives::kLivesKey), lost ? 4 : 5);
        EXPECT_EQ(log.count(game::notify::kGoToLevel), c.leave && !c.shot ? 1 : 0);
        if (!c.leave) {
            EXPECT_EQ(log.count(game::notify::kShowLose), 0) << "still in the level";
            // The offer comes back only on the path that started from it; a player who opened the
            // settings still has a level to go on with.
            EXPECT_EQ(scene->getChildByName(offerName) != nullptr, c.path == Path::declinedOffer)
                << "a player out of shots is back at the offer";
        }
        step(1.5);
        // Checked after the extra time, when the change of scene is through. After a loss the
        // player isn't in the lobby yet, as the failed panel comes first.
        EXPECT_EQ(runningScene()->getName() == game::SceneLobby::kSceneName, c.leave && !c.shot);
    }
}

TEST_F(LevelDialogsTest, KeepPlayingReturnsToTheOfferOnlyWhileItWasDeclined) {
    ScenePlay* scene = openPlayScene(12);
    ASSERT_NE(scene, nullptr);
    const std::string offerName = game::layoutName(game::LayerOutOfBubbles::kNodeNameEntry);
    game::LayerOutOfBubbles* offer = openOffer(scene);
    // Finds the close button by its layout name, while reachLeaveConfirmation goes by tag; both
    // lead to the same confirmation.
    tap(button(offer->content(), game::layoutName(game::LayerPanel::kCloseButtonEntry)));
    step(0.5);
    EXPECT_TRUE(game::LayerOutOfBubbles::showReopen);
    auto* confirm = dynamic_cast<game::LayerQuitLevelConfirm*>(scene->getChildByName(game::LayerQuitLevelConfirm::kNodeName));
    ASSERT_NE(confirm, nullptr) << "no video, no event items: the confirmation follows";
    // The declined offer has to be gone, or finding one after No would prove nothing.
    EXPECT_EQ(scene->getChildByName(offerName), nullptr);
    tap(button(confirm->content(), "btn_no"));
    step(0.5);
    // This is looked up by name because the offer closed above is gone and its pointer must not be
    // used again.
    EXPECT_NE(scene->getChildByName(offerName), nullptr) << "back to the offer";

    // Shots from a video clear the reopen flag.
    game::VideoRewardWatcher::type = game::VideoRequestType::extraThreeShots;
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    // Holds right after the post, with no step between, so the flag is cleared while the
    // notification is being delivered.
    EXPECT_FALSE(game::LayerOutOfBubbles::showReopen);
}

TEST_F(LevelDialogsTest, VideoOfferFiveOnceADayThreeOncePerLevelFromLevelFiftyOne) {
    // With a video ready, the refusals at level 50 can only come from the level.
    game::onHostVideoStatus(1);
    ScenePlay* scene = openPlayScene(50);
    EXPECT_FALSE(game::LayerExtraShotsVideoOffer::canOfferThisLevel());
    EXPECT_FALSE(game::LayerExtraShotsVideoOffer::canOfferToday());

    scene = openPlayScene(51);
    ASSERT_TRUE(game::LayerExtraShotsVideoOffer::canOfferToday());
    const std::string name = game::layoutName(game::LayerExtraShotsVideoOffer::kNodeNameEntry);
    auto* offer = open<game::LayerExtraShotsVideoOffer>(scene, name);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->offersFive());
    // Opening the offer uses up both the daily turn and the level's turn, before any video has
    // been watched. A player who closes it won't be offered another in this level.
    EXPECT_FALSE(game::LayerExtraShotsVideoOffer::canOfferThisLevel());
    EXPECT_FALSE(game::LayerExtraShotsVideoOffer::canOfferToday());

    // Watching keeps the offer until the scene pays and closes it.
    const int shots = shotsLeft(scene);
    // The tap records the kind of video asked for; the payment depends on that kind when the
    // notification arrives.
    tap(button(offer->content(), "btn_watch"));
    EXPECT_EQ(game::VideoRewardWatcher::type, game::VideoRequestType::extraFiveShots);
    step(0.5);
    EXPECT_EQ(scene->getChildByName(name), offer);
    // Posts by hand what follows a watched video; the shots and the closing come after it, so the
    // scene needs time to run.
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    step(3.0);
    EXPECT_EQ(scene->getChildByName(name), nullptr);
    EXPECT_EQ(shotsLeft(scene), shots + 5);

    // The next level offers three shots, once.
    scene = openPlayScene(52);
    // A new level brings back the level's turn but not the daily one, which is why this offer
    // gives three shots.
    EXPECT_TRUE(game::LayerExtraShotsVideoOffer::canOfferThisLevel());
    offer = open<game::LayerExtraShotsVideoOffer>(scene, name);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->offersFive());
    EXPECT_FALSE(game::LayerExtraShotsVideoOffer::canOfferThisLevel());

    // A video of another kind pays nothing here.
    const int before = shotsLeft(scene);
    // Both halves matter: the shots stay the same and the offer stays open, so a video started
    // elsewhere can't close it unpaid.
    game::VideoRewardWatcher::type = game::VideoRequestType::freeCoins;
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    step(2.0);
    EXPECT_EQ(shotsLeft(scene), before);
    EXPECT_EQ(scene->getChildByName(name), offer);
}

TEST_F(LevelDialogsTest, LevelStartShowsTheVideoBoosterFromLevel101WhileAVideoIsReady) {
    struct Case {
        int level;
        bool ready;
        bool shown;
    };
    // Level 100 with a video and level 101 without one each fail a single condition; only the
    // third case meets both.
    for (const Case& c : {Case{100, true, false}, Case{101, false, false}, Case{101, true, true}}) {
        game::onHostVideoStatus(c.ready ? 1 : 0);
        // Level and video status are both set before the popup is created, since it decides what
        // to show by them.
        setLevel(c.level);
        game::LayerLevelStart* popup = game::LayerLevelStart::create();
        ASSERT_NE(popup, nullptr);
        runningScene()->addChild(popup);
        engine::Node* video = engine::findChild(popup->content(), "video_booster");
        engine::Node* alternative = engine::findChild(popup->content(), "no_video");
        ASSERT_NE(video, nullptr);
        ASSERT_NE(alternative, nullptr);
        EXPECT_EQ(video->isVisible(), c.shown) << "level " << c.level;
        // The alternative must be visible exactly when the booster isn't, so the place is neither
        // empty nor filled twice.
        EXPECT_NE(alternative->isVisible(), c.shown);
        popup->removeFromParent();
    }
}

TEST_F(LevelDialogsTest, LevelStartCloseLeavesTheLevelOnlyOnTheRetryPath) {
    for (bool fromLevel : {false, true}) {
        // A known starting value, so that the last check can tell a changed reason from one left
        // alone.
        game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        ScenePlay* scene = openPlayScene(9);
        auto* popup = open<game::LayerLevelStart>(scene, game::layoutName(game::LayerLevelStart::kNodeNameEntry));
        ASSERT_NE(popup, nullptr);
        // Set once the popup is already open, so it must be looked at when the popup closes, not
        // when it is created.
        popup->fromLevel = fromLevel;
        economytest::NotificationLog log({game::notify::kGoToLevel, game::notify::kShowDice});
        engine::Widget* close = button(popup->content(), game::layoutName(game::LayerPanel::kCloseButtonEntry));
        // Two taps without time between them: kShowDice must be posted once in both rounds, and
        // kGoToLevel once only where the player came from a level.
        tap(close);
        tap(close);
        step(0.5);
        EXPECT_EQ(log.count(game::notify::kGoToLevel), fromLevel ? 1 : 0);
        EXPECT_EQ(log.count(game::notify::kShowDice), 1);
        EXPECT_EQ(game::SceneLobby::fromType,
                  fromLevel ? game::EnterLevelFromType::levelLeft : game::EnterLevelFromType::appLaunch);
        step(1.5);
    }
}

TEST_F(LevelDialogsTest, LevelStartPlayWithALifeStartsOneSceneAndTakesNoLife) {
    setStored(game::LayerLives::kLivesKey, 2);
    setLevel(6);
    game::LayerLevelStart* popup = game::LayerLevelStart::create();
    ASSERT_NE(popup, nullptr);
    runningScene()->addChild(popup);
    // Kept so that waitForNewPlayScene can tell the scene that play starts from the one running
    // now.
    const engine::Scene* before = runningScene();
    // A new popup starts with none of its four boosters chosen and, at -1, with no booster drawn
    // by video.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game::LayerLevelStart::isSelect[i]);
    EXPECT_EQ(game::BoosterChain::videoBooster, -1);
    engine::Widget* play = button(popup->content(), "btn_play");
    tap(play);
    tap(play);
    // True before any time has passed, which is what lets the second tap be ignored.
    EXPECT_TRUE(popup->isStarting());
    ScenePlay* scene = waitForNewPlayScene(before);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->board()->level, 6);
    step(1.0);
    // A second start would have replaced the scene within this time.
    EXPECT_EQ(playScene(), scene) << "one scene only";
    // Starting costs nothing; as the quitting tests show, the life goes when a played level is
    // given up.
    EXPECT_EQ(stored(game::LayerLives::kLivesKey), 2);
}

TEST_F(LevelDialogsTest, QuestRewardSlotsSpreadAroundTheCentre) {
    struct Case {
        int count;
        std::vector<float> xs;
    };
    // The row is centred on 360, half of the 720 width. Neighbours stand 150 apart, but 200 when
    // there are just two. For four, the first is at 360 - 1.5 * 150 = 135; for two, at 360 - 100 =
    // 260.
    for (const Case& c : {Case{1, {360}}, Case{2, {260, 460}}, Case{3, {210, 360, 510}}, Case{4, {135, 285, 435, 585}},
                          Case{5, {60, 210, 360, 510, 660}}}) {
        for (int i = 0; i < c.count; ++i) {
            const engine::Vec2 slot = game::rewardRowPosition(c.count, i);
            EXPECT_FLOAT_EQ(slot.x, c.xs[static_cast<size_t>(i)]) << c.count << " rewards, index " << i;
            EXPECT_FLOAT_EQ(slot.y, 610.0f);
        }
    }
}

TEST_F(LevelDialogsTest, QuestRewardPaysCoinsAsOneFlightAndClaimsOnce) {
    // 100 coins plus rewards of 300 and 200 must end at 600; a second payment would give 1100.
    setStored("goldCount", 100);
    // Set as if a quest had ended, so that the check after the claim can see the popup clear it.
    game::NodeQuest::willReward = true;
    game::LayerQuestReward* popup = game::LayerQuestReward::create();
    ASSERT_NE(popup, nullptr);
    runningScene()->addChild(popup);
    // Held by the quests that ended, as NodeQuest stores them; the popup shows and pays them.
    game::QuestRewards::add({game::GameItem::coins, 300});
    game::QuestRewards::add({game::GameItem::coins, 200});
    popup->addReward(game::GameItem::coins, 300, {100, 100});
    popup->addReward(game::GameItem::coins, 200, {200, 100});
    popup->show();
    step(1.2);
    economytest::NotificationLog log({game::notify::kCheckShowLayer});
    engine::Widget* claim = button(popup->content(), "btn_claim");
    ASSERT_NE(claim, nullptr);
    auto* claimWord = claim->getChildByName<engine::Text>("Text");
    ASSERT_NE(claimWord, nullptr);
    // Compared with the localized string rather than a fixed word. The next check is needed
    // because two empty strings would be equal as well.
    EXPECT_EQ(claimWord->getString(), game::localizedString(600));
    EXPECT_FALSE(claimWord->getString().empty());
    tap(claim);
    tap(claim);
    // A direct call after the two taps, so the guard against claiming twice has to be in claim()
    // itself and not just in the button.
    popup->claim();
    step(0.5);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 0) << "the popup closes after a second";
    // 2.5 s after the claim the popup has closed and announced it once.
    step(2.0);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
    EXPECT_FALSE(game::NodeQuest::willReward);
    EXPECT_EQ(game::CoinCounter::count(), 600);
    // No flying coin may be left on the scene, where it would outlive the popup.
    EXPECT_EQ(runningScene()->getChildByName("item"), nullptr);
}

}  // namespace

namespace {

TEST_F(LevelDialogsTest, OnlyTheLevelStartVideoDrawsABoosterAndStartsTheLevel) {
    // Past level 101, from which the popup offers the video booster.
    setLevel(120);
    game::LayerLevelStart* popup = game::LayerLevelStart::create();
    ASSERT_NE(popup, nullptr);
    runningScene()->addChild(popup);
    const engine::Scene* before = runningScene();
    game::VideoRewardWatcher::type = game::VideoRequestType::extraFiveShots;
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    // A long wait, so that a start that merely comes late would be noticed too.
    step(5.0);
    EXPECT_FALSE(popup->isStarting()) << "another kind of video changes nothing here";
    EXPECT_EQ(game::BoosterChain::videoBooster, -1);

    game::VideoRewardWatcher::type = game::VideoRequestType::levelStartBooster;
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    // The start is under way as soon as the notification is posted, though the scene changes only
    // after the booster has been drawn.
    EXPECT_TRUE(popup->isStarting());
    step(1.0);
    EXPECT_GT(popup->drawIndex(), 3) << "the picture cycles";
    // Allows more time than the test that taps play, because the drawing runs before the scene
    // changes.
    game::ScenePlay* scene = waitForNewPlayScene(before, 6.0);
    ASSERT_NE(scene, nullptr) << "the level starts without play";
    EXPECT_EQ(scene->board()->level, 120);
}

// A panel whose layout is gone still opens, showing the load-failure panel, and that panel's
// button leads on as the panel's close would: the panel goes (or the scene it stood on).
TEST_F(LevelDialogsTest, APanelWithoutItsLayoutShowsTheLoadFailureWhoseButtonLeadsOn) {
    struct Case {
        const char* name;
        int layoutEntry;
        // Returns a plain node, so that one table can hold creators for unrelated panel classes;
        // the loop casts the result to the common panel type.
        engine::Node* (*create)();
    };
    const Case cases[] = {
        {"out of shots", game::LayerOutOfBubbles::kLayoutEntry, &game::createNode<game::LayerOutOfBubbles>},
        {"extra shots video", game::LayerExtraShotsVideoOffer::kLayoutEntry,
         &game::createNode<game::LayerExtraShotsVideoOffer>},
        {"leave level", game::LayerQuitLevelConfirm::kLayoutEntry, &game::createNode<game::LayerQuitLevelConfirm>},
        {"level failed", game::LayerLevelFailed::kLayoutEntry, &game::createNode<game::LayerLevelFailed>},
        {"level start", game::LayerLevelStart::kLayoutEntry, &game::createNode<game::LayerLevelStart>},
        {"settings", game::LayerSettings::kLayoutEntry, &game::createNode<game::LayerSettings>},
        {"coin store", game::LayerCoinStore::kLayoutEntry, &game::createNode<game::LayerCoinStore>},
        {"lives", game::LayerLives::kLayoutEntry, &game::createNode<game::LayerLives>},
        {"lives refill", game::LayerLivesRefill::kLayoutEntry, &game::createNode<game::LayerLivesRefill>},
        {"inventory", game::LayerInventoryOverview::kLayoutEntry, &game::createNode<game::LayerInventoryOverview>},
        {"language", game::LayerLanguageSelect::kLayoutEntry, &game::createNode<game::LayerLanguageSelect>},
        {"rate us", game::LayerRateUs::kLayoutEntry, &game::createNode<game::LayerRateUs>},
        {"quit warning", game::LayerQuitLevelWarning::kLayoutEntry, &game::createNode<game::LayerQuitLevelWarning>},
    };
    // All the layouts go before the first panel is created, so a panel of this table that another
    // one opens in turn has to do without its layout too.
    for (const Case& c : cases) removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(c.layoutEntry)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenePlay* scene = openPlayScene(12);
        ASSERT_NE(scene, nullptr);
        // This reference keeps the panel alive after its button has removed it; without it, the
        // getParent() call at the end could read a freed node.
        engine::RefPtr<engine::Node> node(c.create());
        auto* panel = dynamic_cast<game::LayerPanel*>(node.get());
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel, 5, "panel");
        step(0.4);
        ASSERT_NE(panel->loadFailure(), nullptr);
        EXPECT_FALSE(panel->loadFailure()->button()->getTitleText().empty());
        // A double tap, since the second one may reach a panel that is already closing and must do
        // no harm.
        doubleTapTag(panel->loadFailure(), game::LayerLoadFailure::kButtonTag);
        step(1.5);
        // Either result will do, as some panels close and others leave the scene. In the second
        // case the panel may still have its parent, so the running scene is compared as well, by
        // address only.
        EXPECT_TRUE(panel->getParent() == nullptr || runningScene() != scene) << "still up after its button";
    }
}

}  // namespace
