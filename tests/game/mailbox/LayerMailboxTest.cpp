#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/lobby/SceneLobby.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"
#include "game/mailbox/NodeMailRow.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelDirectory.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ListWindow.h"

namespace {

using game::LayerMailbox;
using game::Mail;
using game::MailList;
using game::NodeMailRow;

constexpr int kStartCoins = 1000;
constexpr const char* kFlightSound = "kvx_met_several";

class LayerMailboxTest : public popuptest::PopupTest {
protected:
    void storeMails(const std::vector<Mail>& mails) {
        store().setString(MailList::kStoredKey, MailList::format(mails));
        MailList::forget();
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
    }
    // `n` mails sent a day apart, newest first; mail i is worth 100 * (i + 1) and has rank i + 1.
    std::vector<Mail> mails(int n, bool read) const {
        std::vector<Mail> list;
        for (int i = 0; i < n; ++i) list.push_back({i + 1, 100 * (i + 1), read, now() - i * 86400});
        return list;
    }
    // The lobby with nothing open over it (at a level that shows no guide over its panels).
    void runLobby() {
        setLevel(5);
        run(game::SceneLobby::createScene());
        step(2.0);
        for (engine::Node* child : std::vector<engine::Node*>(runningScene()->getChildren())) {
            if (dynamic_cast<game::LayerPanel*>(child)) child->removeFromParent();
        }
    }
    // As the settings panel opens it: through the directory, onto the running scene.
    LayerMailbox* openMailbox() {
        engine::LayoutDiagnostics::instance().clear();
        auto* panel = dynamic_cast<LayerMailbox*>(game::PanelDirectory::create(game::PanelId::mailbox));
        return open(panel, LayerMailbox::kNodeName);
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    game::CoinCounter* lobbyCounter() const {
        std::vector<engine::Node*> open{runningScene()};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (auto* counter = dynamic_cast<game::CoinCounter*>(node)) return counter;
            for (engine::Node* child : node->getChildren()) open.push_back(child);
        }
        return nullptr;
    }
};

TEST_F(LayerMailboxTest, AnEmptyMailboxShowsItsEmptyPanelAndItsButtonsDoNothing) {
    storeMails({});
    LayerMailbox* mailbox = openMailbox();
    ASSERT_NE(mailbox, nullptr);
    EXPECT_TRUE(shown(mailbox->emptyPanel()));
    EXPECT_FALSE(shown(mailbox->listPanel()));
    EXPECT_TRUE(mailbox->rows().empty());
    for (engine::Widget* button : {mailbox->claimButton(), mailbox->deleteButton()}) {
        ASSERT_NE(button, nullptr);
        mailbox->onButtonTouch(button, engine::TouchEventType::Ended);
    }
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins);
    EXPECT_EQ(store().getString(MailList::kStoredKey, "<none>"), "");
    expectFoundEveryChild();
}

TEST_F(LayerMailboxTest, RowsListEveryMailAndTheDetailFollowsTheTappedRow) {
    std::vector<Mail> list = mails(5, false);
    list[2].read = true;
    storeMails(list);
    LayerMailbox* mailbox = openMailbox();
    ASSERT_NE(mailbox, nullptr);
    step(0.5);
    ASSERT_EQ(mailbox->rows().size(), 5u);
    EXPECT_FALSE(shown(mailbox->emptyPanel()));
    // The inner list is the window's height, or the rows' when taller, and the rows hang from
    // its top.
    const float height = std::max(5 * LayerMailbox::kRowPitch * LayerMailbox::kRowScale + 10,
                                  mailbox->list()->getContentSize().height);
    EXPECT_NEAR(mailbox->list()->getInnerContainerSize().height, height, 0.01);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        NodeMailRow* row = mailbox->rows()[static_cast<size_t>(i)];
        EXPECT_EQ(row->index(), i);
        EXPECT_NEAR(row->getPositionY(), height - i * LayerMailbox::kRowPitch * LayerMailbox::kRowScale - 10, 0.01);
        EXPECT_EQ(shown(row->glow()), i == 0);
        EXPECT_EQ(row->ageText()->getString(), std::to_string(i) + "D");
        EXPECT_EQ(shown(row->greyIcon()), i == 2);
        const engine::Color4B colour = row->ageText()->getTextColor();
        EXPECT_EQ(colour.r, (i == 2 ? NodeMailRow::kReadColour : NodeMailRow::kUnreadColour).r);
    }
    EXPECT_EQ(mailbox->valueText()->getString(), "100");

    struct Pick {
        int row;
        const char* value;
        bool read;
    };
    for (const Pick& p : {Pick{2, "300", true}, Pick{1, "200", false}}) {
        SCOPED_TRACE("tapped row " + std::to_string(p.row));
        tap(mailbox->rows()[static_cast<size_t>(p.row)]->button());
        EXPECT_EQ(mailbox->selectedIndex(), p.row);
        EXPECT_EQ(mailbox->valueText()->getString(), p.value);
        EXPECT_EQ(shown(mailbox->claimButton()), !p.read);
        EXPECT_EQ(shown(mailbox->deleteButton()), p.read);
        EXPECT_EQ(shown(mailbox->claimedMark()), p.read);
        for (NodeMailRow* row : mailbox->rows()) EXPECT_EQ(shown(row->glow()), row->index() == p.row);
    }
    EXPECT_EQ(timesPlayed("kvx_cai_cool"), 2);
    expectFoundEveryChild();
}

TEST(MailboxRank, EnglishTakesOrdinalsAndTheOtherLanguagesTheNumber) {
    struct Case {
        int rank;
        int language;
        const char* shown;
    };
    const Case cases[] = {{1, 0, "1st "},     {2, 0, "2nd "},     {3, 0, "3rd "},   {4, 0, "4th "},   {10, 0, "10th "},
                          {11, 0, "11th "},   {12, 0, "12th "},   {13, 0, "13th "}, {21, 0, "21st "}, {22, 0, "22nd "},
                          {101, 0, "101st "}, {111, 0, "111th "}, {0, 0, "0th "},   {3, 2, "3 "},     {1, 4, "1 "}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMailbox::rankText(c.rank, c.language), c.shown) << c.rank << " in language " << c.language;
    }
}

TEST_F(LayerMailboxTest, TheTitleNamesTheRankInTheLanguageShown) {
    storeMails({{3, 500, false, now()}});
    for (int language : {0, 2}) {
        SCOPED_TRACE("language " + std::to_string(language));
        game::setLanguage(language);
        LayerMailbox* mailbox = openMailbox();
        ASSERT_NE(mailbox, nullptr);
        EXPECT_EQ(mailbox->detailTitle()->getString(),
                  game::localizedString(541) + LayerMailbox::rankText(3, language) + game::localizedString(542));
        mailbox->removeFromParent();
    }
}

TEST_F(LayerMailboxTest, DeletingMovesTheSelectionToTheLastMailWhenItPassesTheEnd) {
    struct Case {
        int mails;
        bool read;
        int selected;
        int selectedAfter;
        int mailsAfter;
    };
    const Case cases[] = {
        {3, true, 2, 1, 2}, {3, true, 0, 0, 2}, {3, true, 1, 1, 2}, {1, true, 0, -1, 0}, {2, false, 1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mails) + (c.read ? " claimed" : " unread") + " mails, deleting " +
                     std::to_string(c.selected));
        storeMails(mails(c.mails, c.read));
        const Mail next = MailList::mailAt(c.selected + (c.read ? 1 : 0));
        LayerMailbox* mailbox = openMailbox();
        ASSERT_NE(mailbox, nullptr);
        mailbox->select(c.selected);
        if (c.read) {
            tapTag(mailbox, LayerMailbox::kDeleteTag);
        } else {
            // An unread mail's delete button is hidden: pressed as the button would pass it on.
            mailbox->onButtonTouch(mailbox->deleteButton(), engine::TouchEventType::Ended);
        }
        EXPECT_EQ(mailbox->selectedIndex(), c.selectedAfter);
        EXPECT_EQ(MailList::mails().size(), static_cast<size_t>(c.mailsAfter));
        EXPECT_EQ(mailbox->rows().size(), static_cast<size_t>(c.mailsAfter));
        EXPECT_EQ(shown(mailbox->emptyPanel()), c.mailsAfter == 0);
        EXPECT_EQ(shown(mailbox->listPanel()), c.mailsAfter != 0);
        if (c.selectedAfter == c.selected) {
            EXPECT_EQ(MailList::mailAt(c.selected), next) << "the next mail moved up";
        }
        mailbox->removeFromParent();
    }
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins);
}

// The delete button stays where it was while the next claimed mail moves up under it, so a
// quick second tap of one press would take that mail too; it answers again once the list has
// settled.
TEST_F(LayerMailboxTest, ADoubleTapOnDeleteRemovesOneMail) {
    struct Case {
        const char* name;
        int selected;
        double pause;  // between the two taps
        size_t mailsAfter;
    };
    const Case cases[] = {{"same frame, first row", 0, 0, 2},
                          {"same frame, last row", 2, 0, 2},
                          {"a tenth of a second apart", 0, 0.1, 2},
                          {"a second apart: two presses", 0, 1.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeMails(mails(3, true));
        LayerMailbox* mailbox = openMailbox();
        ASSERT_NE(mailbox, nullptr);
        step(0.5);
        mailbox->select(c.selected);
        engine::Widget* button = mailbox->deleteButton();
        ASSERT_NE(button, nullptr);
        tap(button);
        if (c.pause > 0) step(c.pause);
        tap(button);
        EXPECT_EQ(MailList::mails().size(), c.mailsAfter);
        EXPECT_EQ(mailbox->rows().size(), c.mailsAfter);
        EXPECT_EQ(game::MailList::format(MailList::mails()), store().getString(MailList::kStoredKey, "<none>"));
        // Pressed as the button would pass a release on: the guard is the panel's, not the widget's.
        if (c.pause == 0) {
            mailbox->onButtonTouch(button, engine::TouchEventType::Ended);
            EXPECT_EQ(MailList::mails().size(), c.mailsAfter);
        }
        mailbox->removeFromParent();
    }
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins);
}

// A lost popup layout opens the load-failure panel in its place; lost rows leave an empty
// list. Neither changes a mail or the wallet, and the claim still pays once.
TEST_F(LayerMailboxTest, LostLayoutsOpenWithoutTouchingTheMails) {
    storeMails(mails(2, false));
    const std::string stored = store().getString(MailList::kStoredKey, "");
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(NodeMailRow::kLayoutEntry)));
    LayerMailbox* withoutRows = openMailbox();
    ASSERT_NE(withoutRows, nullptr);
    EXPECT_EQ(withoutRows->rows().size(), 2u);
    EXPECT_EQ(withoutRows->rows()[0]->button(), nullptr);
    step(0.5);
    tapTag(withoutRows, LayerMailbox::kClaimTag);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 100);
    withoutRows->removeFromParent();

    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(LayerMailbox::kLayoutEntry)));
    LayerMailbox* lost = openMailbox();
    ASSERT_NE(lost, nullptr);
    EXPECT_NE(lost->loadFailure(), nullptr);
    EXPECT_EQ(lost->claimButton(), nullptr);
    EXPECT_EQ(MailList::unreadCount(), 1);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 100);
    step(0.5);
    tapTag(lost->loadFailure(), game::LayerPanel::kCloseTag);
    step(0.5);
    EXPECT_EQ(runningScene()->getChildByName(LayerMailbox::kNodeName), nullptr) << "its one button closes it";
}

// The coins are in the wallet as the claim is tapped; the flight to the lobby's wallet only
// shows them, so neither a double tap, closing the popup under the flight nor leaving the
// screen pays twice or loses them.
TEST_F(LayerMailboxTest, AClaimPaysOnceWhateverHappensWhileTheCoinsFly) {
    enum class Then { wait, close, leave };
    struct Case {
        Then then;
        const char* why;
    };
    for (const Case& c : {Case{Then::wait, "the coins land"}, Case{Then::close, "closed while they fly"},
                          Case{Then::leave, "the screen changes while they fly"}}) {
        SCOPED_TRACE(c.why);
        storeMails(mails(2, false));
        runLobby();
        LayerMailbox* mailbox = openMailbox();
        ASSERT_NE(mailbox, nullptr);
        step(0.5);
        clearSounds();
        doubleTapTag(mailbox, LayerMailbox::kClaimTag);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 100) << "paid as the claim is tapped";
        EXPECT_EQ(timesPlayed(kFlightSound), 1) << "the coins fly to the lobby's wallet once";
        game::CoinCounter* counter = lobbyCounter();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(game::CoinCounter::shownCount(), kStartCoins) << "the counter waits for the coins";
        EXPECT_EQ(counter->label()->getString(), "1,000");
        EXPECT_TRUE(MailList::mailAt(0).read);
        EXPECT_FALSE(shown(mailbox->claimButton()));
        EXPECT_TRUE(shown(mailbox->deleteButton()) && shown(mailbox->claimedMark()));
        EXPECT_TRUE(shown(mailbox->rows()[0]->greyIcon()));
        if (c.then == Then::close) doubleTapTag(mailbox, game::LayerPanel::kCloseTag);
        if (c.then == Then::leave) run(engine::Scene::create());
        if (c.then != Then::leave) {
            // The coins set off 0.04 s apart and fly for 1.5 s.
            step(1.6);
            const int midway = game::CoinCounter::shownCount();
            EXPECT_GT(midway, kStartCoins) << "the total counts up as the first coins land";
            EXPECT_LT(midway, kStartCoins + 100);
        }
        step(3.0);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 100);
        EXPECT_EQ(game::CoinCounter::shownCount(), kStartCoins + 100) << "every coin's share shown, none twice";
        if (c.then != Then::leave) {
            EXPECT_EQ(counter->label()->getString(), "1,100");
        }
        EXPECT_EQ(MailList::unreadCount(), 1);
        // The next launch reads the same: the claim is not made again.
        MailList::forget();
        EXPECT_EQ(MailList::claim(0), 0);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 100);
        expectFoundEveryChild();
    }
}

TEST_F(LayerMailboxTest, WithoutALobbyTheClaimPaysWithoutAFlight) {
    storeMails(mails(1, false));
    run(engine::Scene::create());  // inside a level: no screen with a wallet below
    LayerMailbox* mailbox = openMailbox();
    ASSERT_NE(mailbox, nullptr);
    clearSounds();
    doubleTapTag(mailbox, LayerMailbox::kClaimTag);
    step(2.0);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + 100);
    EXPECT_EQ(timesPlayed(kFlightSound), 0);
    EXPECT_GE(timesPlayed("kvx_cai_cool"), 1);
    EXPECT_TRUE(MailList::mailAt(0).read);
    EXPECT_TRUE(shown(mailbox->deleteButton()));
}

// Killed after any write from the claim's tap to the coins' landing, the game has the mail
// unread and the old balance, or read and paid; the next launch does not pay it again.
TEST_F(LayerMailboxTest, AKillAtAnyWriteFromTheTapToTheLandingPaysTheClaimOnce) {
    bool sawUnpaid = false;
    bool sawPaid = false;
    int killAt = 1;
    for (; killAt < 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        storeMails(mails(1, false));
        runLobby();
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] {
            LayerMailbox* mailbox = openMailbox();
            if (!mailbox) _exit(3);
            step(0.5);
            tapTag(mailbox, LayerMailbox::kClaimTag);
            step(3.0);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        MailList::forget();
        const bool read = MailList::mailAt(0).read;
        EXPECT_EQ(game::CoinCounter::count(), read ? kStartCoins + 100 : kStartCoins);
        (read ? sawPaid : sawUnpaid) = true;
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawPaid && sawUnpaid);
    EXPECT_LT(killAt, 40);
}

// A row shows while any part of it is in the list's window (the clip cuts it at the edge);
// rows wholly outside are hidden.
TEST_F(LayerMailboxTest, RowsAcrossTheWindowsEdgesShowAndOnlyRowsOutsideAreHidden) {
    storeMails(mails(7, false));
    LayerMailbox* mailbox = openMailbox();
    ASSERT_NE(mailbox, nullptr);
    step(0.5);
    // Seven rows of 91.3 in a 513 tall window: the list scrolls by 136.1.
    test_support::expectRowsShown(mailbox->list(),
                                  {
                                      {"at the top: the sixth row across the bottom edge", 0, {0, 1, 2, 3, 4, 5}},
                                      {"half way: the first across the top edge, the last at the bottom", 68.0f,
                                       {0, 1, 2, 3, 4, 5, 6}},
                                      {"at the bottom: the first row wholly above", 136.1f, {1, 2, 3, 4, 5, 6}},
                                  },
                                  mailbox->rows().size(), [&](size_t i) { return mailbox->rows()[i]; });
}

}  // namespace
