/*
 * Checks the stored mailbox list from its text form up to claims interrupted by a killed process.
 * The parse cases pass both text and clock to the list code, so they need no fixture. The fixture
 * cases write formatted mails to the settings store, make the list forget what it holds, and then
 * compare the list, the stored text, the coin balance and the change notices after each operation.
 * Forgetting stands for a new launch: what is read afterwards has to come from the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/NotificationNames.h"
#include "game/base/UnreadMail.h"
#include "game/economy/CoinCounter.h"
#include "game/mailbox/MailList.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/StoredListFlood.h"

namespace {

using game::Mail;
using game::MailList;

constexpr int64_t kNow = 500'000'000;
// 500,000,000 fits in an int, so the cast loses nothing and the braced mails below can take it as
// their time.
constexpr int kNowInt = static_cast<int>(kNow);
constexpr int64_t kLifetime = MailList::kReadMailLifetime;

// Mails are compared as text so that a failed expectation prints every field of both lists.
std::string mailText(const Mail& m) {
    return "{" + std::to_string(m.type) + ", " + std::to_string(m.value) + (m.read ? ", read, " : ", unread, ") +
           std::to_string(m.time) + "}";
}

std::string mailsText(const std::vector<Mail>& mails) {
    std::string text;
    for (const Mail& m : mails) text += mailText(m);
    // An empty list gets a word of its own, which keeps a failure message readable when one side
    // has no mails.
    return text.empty() ? "none" : text;
}

std::string stamp(int64_t t) { return std::to_string(t); }

TEST(MailListParse, ReadsWholeGroupsOfFourAndDropsOnlyOldReadMails) {
    struct Case {
        std::string stored;
        std::vector<Mail> expected;
        const char* why;
    };
    // A mail sent at this time is exactly one lifetime old at kNow, the last age at which a read
    // mail is kept; `old - 1` is the first that is dropped.
    const int old = static_cast<int>(kNow - kLifetime);
    // A stored mail is four numbers joined by `*`: type, value, read mark, time. "3*500*0*100*7*8"
    // therefore gives one unread mail worth 500, and the incomplete second group gives none.
    const Case cases[] = {
        {"", {}, "nothing stored"},
        {"3*500*0*100*7*8", {{3, 500, false, 100}}, "six entries: the last two are ignored"},
        {"1*2*3", {}, "fewer than four entries"},
        {"1*2*0*3*", {{1, 2, false, 3}}, "a trailing separator"},
        {"x*50*zz*10", {{0, 50, false, 10}}, "malformed numbers read as 0"},
        {"4*-40*0*10", {{4, 0, false, 10}}, "a negative value grants nothing"},
        {"2*40*5*" + stamp(kNow) + "*2*40*-1*" + stamp(kNow),
         {{2, 40, true, kNowInt}, {2, 40, true, kNowInt}},
         "any non-zero read mark is read"},
        {"9*99999999999*0*1", {{9, 2147483647, false, 1}}, "an oversized value saturates"},
        {"1*10*1*" + stamp(old - 1), {}, "read and a second past its lifetime: dropped"},
        {"1*10*1*" + stamp(old), {{1, 10, true, old}}, "read and just at its lifetime: kept"},
        {"1*10*0*" + stamp(old - 40'000'000), {{1, 10, false, old - 40'000'000}}, "unread stays however old"},
        {"1*10*1*" + stamp(kNow + 90'000),
         {{1, 10, true, static_cast<int>(kNow + 90'000)}},
         "sent after now (a clock set back): kept"},
        {"1*10*1*" + stamp(old - 1) + "*2*20*0*5", {{2, 20, false, 5}}, "a dropped mail leaves the others"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(mailsText(MailList::parse(c.stored, kNow)), mailsText(c.expected));
    }
}

TEST(MailListParse, AnOverlongListKeepsItsFirstMailsAndFormatsBack) {
    const std::string flood = testsupport::longList("7*30*0*99", 200'000);
    const std::vector<Mail> mails = MailList::parse(flood, kNow);
    ASSERT_EQ(mails.size(), MailList::kMaxMails);
    EXPECT_EQ(mails.front(), (Mail{7, 30, false, 99}));

    // These values survive the round trip for a reason: the read mail is sent at kNow, so parsing
    // does not drop it as old, and the negative type and time pass unchanged, while a negative
    // value would come back as 0.
    const std::vector<Mail> two{{3, 500, false, 100}, {10, 20, true, kNowInt}, {-3, 0, false, -5}};
    EXPECT_EQ(MailList::format(two), "3*500*0*100*10*20*1*" + stamp(kNow) + "*-3*0*0*-5");
    EXPECT_EQ(MailList::parse(MailList::format(two), kNow), two);
    EXPECT_EQ(MailList::format({}), "");
}

class MailListTest : public popuptest::PopupTest {
protected:
    // Writes past the list's own methods, so forget() has to follow, or the list could go on
    // answering from mails it already holds.
    void storeMails(const std::vector<Mail>& mails) {
        store().setString(MailList::kStoredKey, MailList::format(mails));
        MailList::forget();
    }
    // The fallback tells a key that was never written from a stored empty list, whose text is "".
    std::string storedMails() const { return store().getString(MailList::kStoredKey, "<none>"); }
};

TEST_F(MailListTest, ClaimPaysAnUnreadMailOnceAndKeepsItRead) {
    storeMails({{1, 300, false, now() - 10}, {2, 200, true, now() - 10}, {3, 100, false, now() - 10}});
    setStored(game::CoinCounter::kBalanceKey, 1000);
    EXPECT_EQ(game::UnreadMail::count(), 2);
    // Created after the set-up, so the counts below come from the claims alone.
    economytest::NotificationLog log({game::notify::kMailChanged});
    struct Step {
        int index;
        int paid;
        int balance;
        int notices;
        const char* why;
    };
    // The steps share one list and run in order, so balances and notice counts are running totals:
    // 1000 + 300 = 1300, unchanged through four claims that pay nothing, then + 100 = 1400 with
    // the second notice.
    const Step steps[] = {
        {0, 300, 1300, 1, "an unread mail"},   {0, 0, 1300, 1, "the same mail again"},
        {1, 0, 1300, 1, "a mail read before"}, {-1, 0, 1300, 1, "below the list"},
        {3, 0, 1300, 1, "past the list"},      {2, 100, 1400, 2, "the last mail"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.why);
        EXPECT_EQ(MailList::claim(s.index), s.paid);
        EXPECT_EQ(game::CoinCounter::count(), s.balance);
        EXPECT_EQ(log.count(game::notify::kMailChanged), s.notices);
    }
    EXPECT_EQ(game::UnreadMail::count(), 0);
    // Claimed mails stay in the list, read.
    MailList::forget();
    EXPECT_EQ(MailList::mails().size(), 3u);
    EXPECT_TRUE(MailList::mailAt(0).read && MailList::mailAt(2).read);
    // An index past the end yields a default mail, so a caller can't tell it from a stored
    // all-zero mail by value.
    EXPECT_EQ(MailList::mailAt(3), Mail{});
}

TEST_F(MailListTest, RemoveTakesTheFirstEqualMailAndIgnoresIndexesOutOfRange) {
    const Mail a{1, 10, false, now() - 5};
    const Mail b{2, 20, true, now() - 6};
    // The last mail equals what mailAt returns for a bad index. A removal that looked up the mail
    // and erased its equal without checking the range would delete it.
    storeMails({a, b, a, Mail{}});
    economytest::NotificationLog log({game::notify::kMailChanged});
    const std::string before = storedMails();
    for (int outside : {-1, 4, 1000}) MailList::removeMail(outside);
    EXPECT_EQ(storedMails(), before);
    EXPECT_EQ(log.count(game::notify::kMailChanged), 0);
    EXPECT_EQ(MailList::mails().size(), 4u) << "the all-zero mail is not taken for an index out of range";

    MailList::removeMail(2);  // equal to mail 0: the first of the two goes
    EXPECT_EQ(log.count(game::notify::kMailChanged), 1);
    // The order shows which duplicate went: erasing position 2 itself would have left a, b and the
    // all-zero mail.
    EXPECT_EQ(MailList::format(MailList::mails()), MailList::format({b, a, Mail{}}));
    EXPECT_EQ(storedMails(), MailList::format({b, a, Mail{}}));
}

TEST_F(MailListTest, SentMailsAreStoredUnannouncedAndAFullListLosesNoCoins) {
    economytest::NotificationLog log({game::notify::kMailChanged});
    game::UnreadMail::send(4, 250, now());
    EXPECT_EQ(log.count(game::notify::kMailChanged), 0);
    EXPECT_EQ(game::UnreadMail::count(), 1);
    EXPECT_EQ(storedMails(), "4*250*0*" + std::to_string(now()));

    // Full with one read mail: that one makes room.
    std::vector<Mail> full(MailList::kMaxMails, Mail{1, 10, false, now()});
    // The read mail sits inside the list, not at an end, so making room can't pass by merely
    // dropping the first or last mail.
    full[5].read = true;
    storeMails(full);
    MailList::addMail(2, 70, now());
    ASSERT_EQ(MailList::mails().size(), MailList::kMaxMails);
    // One mail was read before the addition; now the whole list is unread, so the read one went
    // and no unpaid coins were lost.
    EXPECT_EQ(game::UnreadMail::count(), static_cast<int>(MailList::kMaxMails));
    EXPECT_EQ(MailList::mails().back(), (Mail{2, 70, false, now()}));
    // Full of unread mails: the newest one carries the coins.
    MailList::addMail(3, 30, now());
    MailList::forget();
    ASSERT_EQ(MailList::mails().size(), MailList::kMaxMails);
    // The 30 coins were added to the last mail's 70, and forget() before this proves the sum was
    // stored.
    EXPECT_EQ(MailList::mails().back().value, 100);
}

// A claim stores its read mark and its coins in one transaction: a game killed after any write
// has the mail unread with the old balance or read with the coins, and a claim after the next
// launch pays only what is still unread.
TEST_F(MailListTest, AKillAtAnyWriteOfAClaimPaysItOnceOrNotAtAll) {
    bool sawUnpaid = false;
    bool sawPaid = false;
    // Declared outside the loop because its final value is checked after it.
    int killAt = 1;
    for (; killAt < 30; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // Each pass starts again from an unread mail and 1000 coins, since the pass before ended
        // with the claim paid.
        storeMails({{1, 300, false, now()}});
        setStored(game::CoinCounter::kBalanceKey, 1000);
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [] { MailList::claim(0); });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        // The child wrote to the file from its own process, so the store is reopened to read what
        // reached the disk.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        MailList::forget();
        const bool read = MailList::mailAt(0).read;
        EXPECT_EQ(game::CoinCounter::count(), read ? 1300 : 1000);
        (read ? sawPaid : sawUnpaid) = true;
        // Both outcomes meet here: an unread mail pays its 300 now, a read one pays 0, and either
        // way the balance is 1300.
        MailList::claim(0);
        EXPECT_EQ(game::CoinCounter::count(), 1300) << "paid once after the next launch";
        // The child finished before reaching write killAt, so later values would interrupt nothing
        // new.
        if (code == testsupport::kPlayedOut) break;
    }
    // Without both outcomes the kills never fell on both sides of the stored claim, and the
    // balance check would have proved little.
    EXPECT_TRUE(sawPaid && sawUnpaid);
    // Reaching 30 would mean that no child ever played out, leaving later writes untested.
    EXPECT_LT(killAt, 30);
}

}  // namespace
