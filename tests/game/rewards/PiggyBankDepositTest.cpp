// A won level puts coins in the piggy bank in the win's own batch, shows them going in on the
// deposit popup and then opens the level-complete layer; a kill at any write pays the deposit
// with the win or not at all, and the next launch never pays it again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/base/LayoutNames.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardHooks.h"
#include "game/rewards/LayerPiggyBankGuide.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/play/PlayTestFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::LayerPiggyBankGuide;
using game::PiggyBankRules;

constexpr int kLevel = 30;
constexpr int kCycle = 518400;

class PiggyBankDepositTest : public playtest::PlayTest {
protected:
    // A play scene of `level` about to be won, with the bank's cycle as given.
    void prepare(int level, int coins, bool bought, bool guideSeen) {
        ASSERT_NE(openPlayScene(level), nullptr);
        store().setDouble(PiggyBankRules::kEndTimeKey, static_cast<double>(now()) + kCycle);
        setStored(PiggyBankRules::kCoinsKey, coins);
        setStored(PiggyBankRules::kBoughtKey, bought ? 1 : 0);
        setStored(PiggyBankRules::kGuideKey, guideSeen ? 1 : 0);
        store().remove(game::LevelWin::kPaidKey);
    }
    // The end of a won level, as the board reaches it.
    void winLevel() {
        game::PlayBoardHooks hooks(*playScene()->board());
        hooks.showPiggyBankGuideOrLevelComplete();
    }
    LayerPiggyBankGuide* popup() const {
        return dynamic_cast<LayerPiggyBankGuide*>(
            playScene()->getChildByName(game::layoutName(LayerPiggyBankGuide::kNodeNameEntry)));
    }
    // The body's height as the layout file has it, introduction included.
    static float layoutBodyHeight() {
        engine::RefPtr<engine::Node> layout(
            engine::LayoutReader::createNode(game::layoutName(LayerPiggyBankGuide::kLayoutEntry)));
        engine::Node* body = layout ? game::childByEntries(layout.get(), {game::LayerPanel::kFrameEntry,
                                                                          game::LayerPanel::kContentEntry})
                                    : nullptr;
        return body ? body->getContentSize().height : 0.0f;
    }
    engine::Node* levelComplete() const {
        return playScene()->board()->getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry));
    }
};

TEST_F(PiggyBankDepositTest, AWonLevelDepositsWithTheWinThenShowsTheLevelComplete) {
    prepare(kLevel, 10000, false, true);
    winLevel();
    EXPECT_TRUE(game::LevelWin::isPaid(kLevel));
    const int deposit = PiggyBankRules::lastDeposit();
    EXPECT_GE(deposit, 3000);
    EXPECT_LE(deposit, 3999);
    EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), 10000 + deposit) << "in the bank before the popup shows it";
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->amount(), deposit);
    EXPECT_EQ(popup()->totalText()->getString(), std::to_string(10000 + deposit));
    EXPECT_EQ(levelComplete(), nullptr) << "the popup comes first";
    EXPECT_FALSE(popup()->introduction()->isVisible());
    // No empty introduction's part at the body's foot: shorter than the layout has it, and
    // nothing shown left below it.
    engine::Node* body = popup()->content();
    EXPECT_LT(body->getContentSize().height, layoutBodyHeight());
    for (engine::Node* child : body->getChildren()) {
        if (child->isVisible()) {
            EXPECT_GE(child->getPosition().y, 0.0f);
        }
    }

    winLevel();  // the board asking again while the popup is up
    EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), 10000 + deposit);
    step(1.5);
    EXPECT_EQ(popup()->amountText()->getString(), "0") << "counted down";
    step(2.5);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(levelComplete(), nullptr);
    EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), 10000 + deposit);
}

TEST_F(PiggyBankDepositTest, TheFirstDepositEverWaitsOnATapOverItsIntroduction) {
    prepare(kLevel, 0, false, false);
    winLevel();
    ASSERT_NE(popup(), nullptr);
    step(5.0);
    ASSERT_NE(popup(), nullptr) << "it waits";
    EXPECT_TRUE(popup()->introduction()->isVisible());
    EXPECT_EQ(stored(PiggyBankRules::kGuideKey), 1);
    EXPECT_EQ(levelComplete(), nullptr);
    const float withIntroduction = popup()->content()->getContentSize().height;
    // Anywhere over the introduction, twice in a row.
    engine::Widget* background = button(popup()->root(), game::layoutName(game::LayerPanel::kDimEntry));
    tap(background);
    tap(background);
    EXPECT_FALSE(popup()->introduction()->isVisible());
    // The body closes the introduction's gap once, the coins still inside it.
    engine::Node* body = popup()->content();
    EXPECT_LT(body->getContentSize().height, withIntroduction);
    EXPECT_GT(body->getContentSize().height, withIntroduction / 2);
    for (engine::Node* child : body->getChildren()) {
        if (!child->isVisible()) continue;
        EXPECT_GE(child->getPosition().y, 0.0f);
        EXPECT_LE(child->getPosition().y, body->getContentSize().height);
    }
    step(3.5);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(levelComplete(), nullptr);
}

// The popup plays its own frames: a later deposit runs through to the last, where it has faded
// out; the first rests on the introduction's last frame and plays on from there after the tap.
// Either way the level complete follows on time, with no closing frames of its own after it.
TEST_F(PiggyBankDepositTest, TheDepositPopupPlaysItsOwnFrames) {
    struct Case {
        const char* what;
        bool guideSeen;
        int restsOn;      // before the tap, or the whole run
        double toTheEnd;  // seconds from the opening (or the tap) to the level complete
    };
    const Case cases[] = {
        {"later deposit", true, LayerPiggyBankGuide::kDepositLastFrame, LayerPiggyBankGuide::kAutomaticSeconds},
        {"first deposit", false, LayerPiggyBankGuide::kIntroductionLastFrame, LayerPiggyBankGuide::kAfterTapSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(kLevel, 10000, false, c.guideSeen);
        winLevel();
        ASSERT_NE(popup(), nullptr);
        engine::Timeline* timeline = popup()->timeline();
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getStartFrame(), 0);
        EXPECT_EQ(timeline->getEndFrame(), c.restsOn);
        if (!c.guideSeen) {
            step(1.0);
            EXPECT_EQ(timeline->getCurrentFrame(), c.restsOn) << "waiting on the tap";
            tap(button(popup()->root(), game::layoutName(game::LayerPanel::kDimEntry)));
            EXPECT_EQ(timeline->getStartFrame(), LayerPiggyBankGuide::kIntroductionLastFrame);
            EXPECT_EQ(timeline->getEndFrame(), LayerPiggyBankGuide::kDepositLastFrame);
        }
        step(c.toTheEnd - 0.1);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(timeline->getCurrentFrame(), LayerPiggyBankGuide::kDepositLastFrame);
        EXPECT_EQ(popup()->content()->getOpacity(), 0) << "faded out with its last frame";
        EXPECT_EQ(levelComplete(), nullptr);
        step(0.2);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_NE(levelComplete(), nullptr);
    }
}

TEST_F(PiggyBankDepositTest, ABankThatTakesNoCoinsGoesStraightToTheLevelComplete) {
    struct Case {
        const char* what;
        int level;
        int coins;
        bool bought;
    };
    const Case cases[] = {
        {"full", kLevel, 65000, false},
        {"bought", kLevel, 42000, true},
        {"below level 25", 24, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.level, c.coins, c.bought, true);
        winLevel();
        EXPECT_EQ(popup(), nullptr);
        EXPECT_NE(levelComplete(), nullptr);
        EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), c.coins);
        EXPECT_EQ(PiggyBankRules::lastDeposit(), 0);
    }
}

// A popup whose layout cannot be read shows the load-failure panel; its button goes on to the
// level complete, and the deposit stays paid.
TEST_F(PiggyBankDepositTest, ADepositPopupThatCannotLoadStillLeadsToTheLevelComplete) {
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(LayerPiggyBankGuide::kLayoutEntry)));
    prepare(kLevel, 10000, false, true);
    winLevel();
    ASSERT_NE(popup(), nullptr);
    ASSERT_NE(popup()->loadFailure(), nullptr);
    const int deposit = PiggyBankRules::lastDeposit();
    EXPECT_GT(deposit, 0);
    tap(popup()->loadFailure()->button());
    step(1.0);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(levelComplete(), nullptr);
    EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), 10000 + deposit);
}

TEST_F(PiggyBankDepositTest, AKillAtAnyWriteDepositsWithTheWinOrNotAtAllAndNeverTwice) {
    bool sawUnpaid = false;
    bool sawPaid = false;
    int killAt = 1;
    for (; killAt < 60; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        prepare(kLevel, 10000, false, true);
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] {
            winLevel();
            step(4.0);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut) << code;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        const int coins = stored(PiggyBankRules::kCoinsKey);
        if (store().hasKey(game::LevelWin::kPaidKey)) {
            EXPECT_GE(coins, 13000) << "the deposit came with the win";
            EXPECT_EQ(coins, 10000 + PiggyBankRules::lastDeposit());
            sawPaid = true;
        } else {
            EXPECT_EQ(coins, 10000);
            sawUnpaid = true;
        }
        game::ScoreProgressBar::starsCount = 0;
        game::LayerPlayHud::coinsCount = 0;
        game::GameApplication app;
        ASSERT_TRUE(app.launch());
        step(0.5);
        EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), coins) << "the next launch pays nothing more";
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawUnpaid && sawPaid);
    EXPECT_LT(killAt, 60);
}

}  // namespace
