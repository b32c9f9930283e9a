#include <gtest/gtest.h>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/hud/LivesIcon.h"
#include "game/popups/LayerLivesRefill.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerLives;

class LivesTest : public economytest::EconomyTest {
protected:
    int timerStart() const { return stored("lose_lives_time"); }
};

TEST_F(LivesTest, SpendingTheFirstLifeOfAFullSetStartsTheTimer) {
    EXPECT_EQ(LayerLives::lives(), 5);
    EXPECT_EQ(LayerLives::refreshLives(), -1);  // no timer on a fresh install

    LayerLives::setLives(4);
    EXPECT_EQ(timerStart(), now());
    EXPECT_EQ(LayerLives::refreshLives(), 1800);

    // Going from 5 to 3 at once, or down from 4, does not (re)start it.
    setStored("lose_lives_time", 0);
    LayerLives::setLives(5);
    LayerLives::setLives(3);
    EXPECT_EQ(timerStart(), 0);
    LayerLives::setLives(7);
    EXPECT_EQ(stored("livesNum"), 5);
    LayerLives::setLives(-2);
    EXPECT_EQ(stored("livesNum"), 0);
    // A damaged stored count reads within 0..5.
    setStored("livesNum", 40);
    EXPECT_EQ(LayerLives::lives(), 5);
}

TEST_F(LivesTest, LivesComeBackOverTime) {
    struct Case {
        int lives;
        int startedAgo;
        int bonus;
        int livesAfter;
        int timerAfter;  // relative to now; 1 = now, 0 = stopped, -1 = unchanged
        int result;
    };
    const Case cases[] = {
        {3, 3700, 0, 5, 1, -1},     // two lives back, full: the timer restarts at now
        {2, 1900, 0, 3, 0, -1},     // one back, not full: the timer stops, the rest is dropped
        {4, 1800, 0, 4, -1, -1},    // exactly one interval: nothing until the next second
        {4, 1799, 0, 4, -1, 1},
        {4, 100, 0, 4, -1, 1700},
        {1, 1000, 100, 2, 0, -1},   // a bonus of 100 halves the interval
        {4, 899, 100, 4, -1, 1},
        {4, 600, 50, 4, -1, 600},   // bonus 50: 1200 s
        {0, 36000, 0, 5, 1, -1},
    };
    for (const Case& c : cases) {
        setStored("livesNum", c.lives);
        setStored("booster_count34", c.bonus);
        const int start = now() - c.startedAgo;
        setStored("lose_lives_time", start);
        EXPECT_EQ(LayerLives::refreshLives(), c.result) << c.lives << " lives " << c.startedAgo << " s ago";
        EXPECT_EQ(LayerLives::lives(), c.livesAfter) << c.lives << " lives " << c.startedAgo << " s ago";
        const int expectedTimer = c.timerAfter == 1 ? now() : c.timerAfter == 0 ? 0 : start;
        EXPECT_EQ(timerStart(), expectedTimer) << c.lives << " lives " << c.startedAgo << " s ago";
    }
}

TEST_F(LivesTest, TheIntervalNeverReachesZeroHoweverLargeTheBonus) {
    struct Case {
        int bonus;
        int interval;
    };
    for (const Case& c : {Case{0, 1800}, Case{-50, 1800}, Case{1, 1782}, Case{100, 900}, Case{50, 1200},
                          Case{179900, 1}, Case{2000000000, 1}}) {
        setStored("booster_count34", c.bonus);
        EXPECT_EQ(LayerLives::lifeIntervalSeconds(), c.interval) << c.bonus;
    }
    // With a one-second interval lives still come back without a division by zero.
    setStored("livesNum", 0);
    setStored("lose_lives_time", now() - 10);
    EXPECT_EQ(LayerLives::refreshLives(), -1);
    EXPECT_EQ(LayerLives::lives(), 5);
}

TEST_F(LivesTest, UnlimitedWindowsExtendWhileRunningAndEnd) {
    LayerLives::addUnlimitedLivesSeconds(600);
    EXPECT_TRUE(LayerLives::hasUnlimitedLives());
    EXPECT_EQ(LayerLives::unlimitedLivesEndTime(), now() + 600);
    LayerLives::setLives(2);
    LayerLives::addUnlimitedLivesSeconds(3600);  // 60 minutes while 10 remain: 70
    EXPECT_EQ(LayerLives::unlimitedLivesSecondsLeft(), 4200);
    EXPECT_EQ(LayerLives::lives(), 5);
    advanceClock(4200);
    EXPECT_FALSE(LayerLives::hasUnlimitedLives());
    EXPECT_EQ(LayerLives::unlimitedLivesSecondsLeft(), 0);
    LayerLives::addUnlimitedLivesSeconds(60);  // after the end it starts from now
    EXPECT_EQ(LayerLives::unlimitedLivesEndTime(), now() + 60);
}

class LivesIconTest : public economytest::EconomyTest {
protected:
    game::LivesIcon* attach() {
        hud_ = engine::LayoutReader::createNode("lives_widget");
        EXPECT_NE(hud_, nullptr);
        if (!hud_) return nullptr;
        hud_->setPosition(150, 1200);
        runningScene()->addChild(hud_);
        game::LivesIcon* icon = game::LivesIcon::create();
        icon->attachToLayout(hud_, runningScene());
        return icon;
    }
    engine::Node* hud_ = nullptr;
};

// The widget restarts a stopped countdown, so lives keep coming back while it is shown.
TEST_F(LivesIconTest, TheWidgetCountsDownAndRestartsAStoppedTimer) {
    setStored("livesNum", 2);
    setStored("lose_lives_time", now() - 1900);
    game::LivesIcon* icon = attach();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->countLabel() && icon->timeLabel() && icon->bonusBadge());
    // The attach refresh gave one life back and stopped the timer; the next refresh restarts it.
    EXPECT_EQ(icon->countLabel()->getString(), "3");
    EXPECT_EQ(stored("lose_lives_time"), now());
    EXPECT_EQ(icon->timeLabel()->getString(), "30:00");
    EXPECT_FALSE(icon->bonusBadge()->isVisible());

    step(1);
    EXPECT_EQ(icon->timeLabel()->getString(), "30:00");  // the clock did not move
    advanceClock(61);
    step(1);
    EXPECT_EQ(icon->timeLabel()->getString(), "28:59");
    advanceClock(1800);
    step(1);
    EXPECT_EQ(icon->countLabel()->getString(), "4");

    // Full lives show text 9; unlimited lives a lying eight and the time left.
    LayerLives::setLives(5);
    step(1);
    EXPECT_EQ(icon->timeLabel()->getString(), game::localizedString(9));
    LayerLives::addUnlimitedLivesSeconds(3661);
    setStored("booster_count34", 20);
    step(1);
    EXPECT_EQ(icon->countLabel()->getString(), "8");
    EXPECT_EQ(icon->countLabel()->getRotation(), 90);
    EXPECT_EQ(icon->timeLabel()->getString(), "01:01:01");
    EXPECT_TRUE(icon->bonusBadge()->isVisible());
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(LivesIconTest, ATapOpensTheLivesPanelOrWithoutLivesTheRefillPopup) {
    game::LivesIcon* icon = attach();
    ASSERT_NE(icon, nullptr);
    tap(icon->button());
    EXPECT_NE(runningScene()->getChildByName<LayerLives>("LayerLives"), nullptr);
    EXPECT_EQ(runningScene()->getChildByName("LayerLivesRefill"), nullptr);
    runningScene()->removeChildByName("LayerLives");

    LayerLives::setLives(0);
    tap(icon->button());
    EXPECT_NE(runningScene()->getChildByName<game::LayerLivesRefill>("LayerLivesRefill"), nullptr);
    EXPECT_EQ(runningScene()->getChildByName("LayerLives"), nullptr);
    runningScene()->removeChildByName("LayerLivesRefill");

    // No life, but an unlimited window: the panel.
    LayerLives::addUnlimitedLivesSeconds(60);
    LayerLives::setLives(0);
    tap(icon->button());
    EXPECT_NE(runningScene()->getChildByName("LayerLives"), nullptr);
}

class LivesPanelTest : public economytest::EconomyTest {};

TEST_F(LivesPanelTest, ThePanelShowsCountdownFullAndUnlimitedStates) {
    LayerLives::setLives(3);
    setStored("lose_lives_time", now() - 100);
    LayerLives* panel = LayerLives::create();
    ASSERT_NE(panel, nullptr);
    runningScene()->addChild(panel);
    ASSERT_TRUE(panel->timeLabel() && panel->countLabel() && panel->nextLifeCaption() && panel->statusCaption() &&
                panel->bonusBadge());
    EXPECT_EQ(panel->countLabel()->getString(), "3");
    EXPECT_EQ(panel->timeLabel()->getString(), "00:28:20");
    EXPECT_TRUE(panel->timeLabel()->isVisible());
    EXPECT_TRUE(panel->nextLifeCaption()->isVisible());
    EXPECT_FALSE(panel->statusCaption()->isVisible());

    advanceClock(10);
    step(1);
    EXPECT_EQ(panel->timeLabel()->getString(), "00:28:10");

    LayerLives::setLives(5);
    step(1);
    EXPECT_FALSE(panel->timeLabel()->isVisible());
    EXPECT_FALSE(panel->nextLifeCaption()->isVisible());
    EXPECT_TRUE(panel->statusCaption()->isVisible());
    // The table's own break gives the two lines; no word is left on a line of its own.
    EXPECT_EQ(panel->statusCaption()->getLineCount(), 2) << panel->statusCaption()->getString();

    LayerLives::addUnlimitedLivesSeconds(90000);
    step(1);
    EXPECT_EQ(panel->countLabel()->getString(), "8");
    EXPECT_EQ(panel->countLabel()->getRotation(), 90);
    EXPECT_EQ(panel->timeLabel()->getString(), "1d 01:00:00");
    EXPECT_FALSE(panel->timeLabel()->isVisible());
    EXPECT_FALSE(panel->bonusBadge()->isVisible());
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(LivesPanelTest, EitherButtonClosesThePanelAThirdOfASecondLater) {
    for (int button = 0; button < 2; ++button) {
        LayerLives* panel = LayerLives::create();
        ASSERT_NE(panel, nullptr);
        runningScene()->addChild(panel, 0, "LayerLives");
        step(0.5);  // the opening motion
        engine::Widget* target = button == 0 ? panel->closeButton() : panel->secondButton();
        ASSERT_NE(target, nullptr);
        tap(target);
        EXPECT_TRUE(panel->isClosing());
        step(0.3);
        EXPECT_NE(runningScene()->getChildByName("LayerLives"), nullptr);
        step(0.1);
        EXPECT_EQ(runningScene()->getChildByName("LayerLives"), nullptr) << button;
    }
}

}  // namespace
