#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/StarBalance.h"
#include "game/hud/CoinBonusIcon.h"
#include "game/hud/SettingsButton.h"
#include "game/mailbox/MailList.h"
#include "game/popups/LayerCoinBonusInfo.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/popups/LayerSettings.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaNotice.h"
#include "game/villa/VillaProgressItem.h"
#include "tests/game/app/HudFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::VillaProgressItem;

class MapHudItemsTest : public hudtest::HudTest {
protected:
    void setRoom(int room, int placed, int completions) {
        setStored("furnitureIndex_" + std::to_string(room), placed);
        setStored("villaCollectTimes_" + std::to_string(room), completions);
    }
    VillaProgressItem* bindVilla(int room) {
        engine::Node* node = placeLayout(VillaProgressItem::kLayoutEntry, {500, 900});
        VillaProgressItem* villa = node ? VillaProgressItem::create() : nullptr;
        if (villa) villa->attachToLayout(node, room, runningScene());
        return villa;
    }
    int gifts() const {
        int n = 0;
        for (engine::Node* child : runningScene()->getChildren()) n += dynamic_cast<game::LayerRewardFlyIn*>(child) != nullptr;
        return n;
    }
};

TEST_F(MapHudItemsTest, VillaShowsItsRoomAndThePiecesTheStarsWouldBuy) {
    struct Case {
        int room;
        int placed;
        int stars;
        std::string text;
        float percent;
        int badge;
    };
    const Case cases[] = {
        {1, 12, 20, "12/29", 41, 3},  // six stars a piece
        {0, 0, 7, "0/24", 0, 2},      // three stars a piece
        {0, 23, 50, "23/24", 95, 1},  // only one piece is left
        {3, 26, 90, "26/26", 100, 0},
    };
    for (const Case& c : cases) {
        setRoom(c.room, c.placed, 0);
        game::LayerVillaRoom::setStarCount(c.stars);
        VillaProgressItem* villa = bindVilla(c.room);
        ASSERT_NE(villa, nullptr);
        EXPECT_EQ(villa->progressText()->getString(), c.text);
        EXPECT_FLOAT_EQ(villa->bar()->getPercent(), c.percent) << c.text;
        EXPECT_EQ(villa->affordableCount(), c.badge) << c.text;
        EXPECT_EQ(villa->badgeText()->getString(), std::to_string(c.badge));
        EXPECT_EQ(villa->badge()->isVisible(), c.badge > 0);
        // Named as the villa overview names it: the villa's first room is "Room 1".
        EXPECT_EQ(villa->label()->getString(), "Room " + std::to_string(c.room + 1));
        EXPECT_EQ(villa->label()->getString(), VillaProgressItem::roomTitle(c.room));
    }
    expectEverythingFound();
}

// Placing the last piece: the room counts as completed at once, the bar shows it full, and
// the gift of three rewards comes 2.4 s after the refresh that follows half a second later.
// It never comes twice, however often the room is redrawn.
TEST_F(MapHudItemsTest, CompletingARoomGivesItsGiftOnce) {
    setRoom(1, 28, 0);
    VillaProgressItem* villa = bindVilla(1);
    ASSERT_NE(villa, nullptr);
    setRoom(1, 29, 0);
    villa->refreshView(true);
    EXPECT_EQ(stored("villaCollectTimes_1"), 1);
    step(0.55);
    EXPECT_EQ(villa->progressText()->getString(), "29/29");
    EXPECT_FLOAT_EQ(villa->bar()->getPercent(), 100.0f);
    EXPECT_TRUE(VillaProgressItem::bShowVillaGift);
    step(2.3);
    EXPECT_EQ(gifts(), 0);
    step(0.2);
    EXPECT_EQ(gifts(), 1);

    // Redrawn with animation again (the villa room does so after every purchase): complete
    // rooms are never completed twice.
    VillaProgressItem::bShowVillaGift = false;
    villa->refreshView(true);
    villa->refreshAfterDelay({0, 0});
    step(4.0);
    EXPECT_EQ(stored("villaCollectTimes_1"), 1);
    EXPECT_FALSE(VillaProgressItem::bShowVillaGift);
    EXPECT_LE(gifts(), 1);
}

// What a room's gift changes in the store.
struct GiftAccount {
    int completions = 0;
    int coins = 0;
    int balls = 0;           // wild balls and +5 bubbles
    int boosterSeconds = 0;  // the unlimited pre-level boosters
};

class VillaGiftTest : public MapHudItemsTest {
protected:
    static constexpr int kStartCoins = 100;

    static GiftAccount account() {
        using game::ItemInventory;
        GiftAccount a{VillaProgressItem::completions(1), game::CoinCounter::count(), 0, 0};
        for (int i : {0, 1}) a.balls += ItemInventory::itemCount(game::gameItem(i));
        for (int i = 7; i <= 10; ++i) a.boosterSeconds += ItemInventory::unlimitedSecondsLeft(game::gameItem(i));
        return a;
    }
    // Room 1 one piece short, on a known wallet; answers the account before the last piece.
    GiftAccount prepare() {
        setRoom(1, 28, 0);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        for (int i = 7; i <= 10; ++i) store().remove(game::ItemInventory::unlimitedKey(game::gameItem(i)));
        return account();
    }
    // The last piece placed and the villa redrawn with its animation, as the villa room does.
    void placeLastPiece() {
        VillaProgressItem* villa = bindVilla(1);
        ASSERT_NE(villa, nullptr);
        setRoom(1, 29, 0);
        villa->refreshView(true);
    }
    // The gift paid whole on top of `before`: 5000..8000 coins by the thousand, one or two
    // balls, half an hour of one booster.
    static void expectPaidWhole(const GiftAccount& before, const GiftAccount& after) {
        EXPECT_EQ(after.completions, 1);
        const int coins = after.coins - before.coins;
        EXPECT_TRUE(coins >= 5000 && coins <= 8000 && coins % 1000 == 0) << coins << " coins";
        const int balls = after.balls - before.balls;
        EXPECT_TRUE(balls == 1 || balls == 2) << balls << " balls";
        EXPECT_GT(after.boosterSeconds, 29 * 60);
        EXPECT_LE(after.boosterSeconds, 30 * 60);
    }
};

// The gift is stored in the write that completes the room, before its popup opens; the
// popup only shows it, so nothing more arrives while it plays or after it is gone.
TEST_F(VillaGiftTest, TheGiftIsPaidWithTheCompletionAndItsPopupOnlyShowsIt) {
    const GiftAccount before = prepare();
    placeLastPiece();
    const GiftAccount paid = account();
    expectPaidWhole(before, paid);
    EXPECT_EQ(gifts(), 0);
    step(3.0);
    ASSERT_EQ(gifts(), 1);
    const auto* popup = dynamic_cast<game::LayerRewardFlyIn*>(runningScene()->getChildren().back());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->rewards().size(), 3u);
    EXPECT_EQ(popup->rewards()[0].item, GameItem::coins);
    EXPECT_EQ(popup->rewards()[0].amount, paid.coins - before.coins) << "it shows what was paid";
    step(6.0);
    EXPECT_EQ(gifts(), 0);
    const GiftAccount after = account();
    EXPECT_EQ(after.coins, paid.coins);
    EXPECT_EQ(after.balls, paid.balls);
}

// Whatever write the game dies after, the room is either not completed and nothing is paid,
// or completed with its gift paid whole.
TEST_F(VillaGiftTest, AKillAtAnyWriteLeavesTheGiftUnpaidOrPaidWithTheCompletion) {
    bool sawUnpaid = false;
    bool sawPaid = false;
    int killAt = 1;
    for (; killAt < 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        const GiftAccount before = prepare();
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] {
            placeLastPiece();
            step(8.0);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        const GiftAccount stored = account();
        if (stored.completions == 0) {
            EXPECT_EQ(stored.coins, before.coins);
            EXPECT_EQ(stored.balls, before.balls);
            EXPECT_EQ(stored.boosterSeconds, 0);
            sawUnpaid = true;
        } else {
            expectPaidWhole(before, stored);
            sawPaid = true;
        }
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawUnpaid && sawPaid);
    EXPECT_LT(killAt, 40) << "the completion ends within the writes tried";
}

// Damaged completions and rooms outside 0..3 read safely: a room done more than once is
// complete, a negative count is none, and an unknown room shows nothing.
TEST_F(MapHudItemsTest, StoredCompletionsAndRoomsAreKeptInRange) {
    setRoom(2, 5, 7);
    VillaProgressItem* done = bindVilla(2);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->progressText()->getString(), "5/5");
    EXPECT_FLOAT_EQ(done->bar()->getPercent(), 100.0f);
    done->refreshView(true);
    step(4.0);
    EXPECT_EQ(gifts(), 0);
    EXPECT_EQ(stored("villaCollectTimes_2"), 7);

    setRoom(2, 5, -3);
    VillaProgressItem* fresh = bindVilla(2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->progressText()->getString(), "5/27");

    for (int room : {-1, 4, 1000}) {
        VillaProgressItem* none = bindVilla(room);
        ASSERT_NE(none, nullptr);
        none->refreshView(true);
        EXPECT_EQ(none->affordableCount(), 0);
        EXPECT_EQ(VillaProgressItem::targetOf(room, 0), -1);
    }
    step(4.0);
    EXPECT_EQ(gifts(), 0);
}

TEST_F(MapHudItemsTest, VillaButtonsOpenTheVilla) {
    economytest::NotificationLog log({"show_villa_view"});
    VillaProgressItem* villa = bindVilla(0);
    ASSERT_NE(villa, nullptr);
    press(villa->button());
    EXPECT_EQ(log.count("show_villa_view"), 1);

    game::VillaShortcutItem* shortcut = bind<game::VillaShortcutItem>(game::VillaShortcutItem::kLayoutEntry, {600, 300});
    ASSERT_NE(shortcut, nullptr);
    // Until room building opens the villa, the house button tells so instead of doing nothing.
    ASSERT_EQ(game::LayerVillaRoom::instance, nullptr);
    press(shortcut->button());
    EXPECT_EQ(log.count("show_villa_view"), 1);
    engine::Node* notice = runningScene()->getChildByName(game::layoutName(game::VillaNotice::kNameEntry));
    ASSERT_NE(notice, nullptr);
    engine::Node* box = game::childByEntry(notice, game::VillaNotice::kBoxEntry);
    auto* text =
        game::childByEntryAs<engine::Text>(box ? box->getChildByName("guide") : nullptr, game::VillaNotice::kTextEntry);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), game::localizedString(game::VillaShortcutItem::kNotOpenRow));
    const size_t childCount = runningScene()->getChildren().size();
    press(shortcut->button());
    EXPECT_EQ(runningScene()->getChildren().size(), childCount) << "a second tap replays the one notice";

    engine::RefPtr<game::LayerVillaRoom> room = game::LayerVillaRoom::create();
    ASSERT_NE(room, nullptr);
    game::LayerVillaRoom::instance = room.get();
    press(shortcut->button());
    EXPECT_EQ(log.count("show_villa_view"), 2);
    shortcut->button()->setTag(1);  // another screen uses the button for something else
    press(shortcut->button());
    EXPECT_EQ(log.count("show_villa_view"), 2);

    game::LayerVillaRoom::setStarCount(41);
    game::VillaTaskItem* stars = bind<game::VillaTaskItem>(game::VillaTaskItem::kLayoutEntry, {300, 1100});
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->countText()->getString(), "41");
    EXPECT_FLOAT_EQ(game::VillaTaskItem::starFlyOrigin.y, 1100);
    EXPECT_FLOAT_EQ(game::VillaTaskItem::starFlyOrigin.x, stars->star()->getWorldPosition().x);
    stars->addDebugStars();
    EXPECT_EQ(stars->countText()->getString(), "50");
    // Stars spent or won anywhere else (the building's purchases, a won level) show at once.
    EXPECT_TRUE(game::StarBalance::trySpend(6));
    EXPECT_EQ(stars->countText()->getString(), "44");
    game::StarBalance::add(3);
    EXPECT_EQ(stars->countText()->getString(), "47");
    expectEverythingFound();
}

TEST_F(MapHudItemsTest, CoinBonusShowsOnlyWhileItRuns) {
    game::CoinBonusIcon* icon = bind<game::CoinBonusIcon>(game::CoinBonusIcon::kLayoutEntry);
    ASSERT_NE(icon, nullptr);
    engine::Node* layout = icon->button()->getParent();
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(runningScene()->getChildByName(game::CoinBonusIcon::kHostName), icon);

    game::ItemInventory::addUnlimitedSeconds(game::GameItem::levelCoinBonusTime, 3661);
    step(1.0);
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(icon->countdown()->getString(), "01:01:01");
    advanceClock(3700);
    step(1.0);
    EXPECT_FALSE(layout->isVisible());

    game::ItemInventory::addUnlimitedSeconds(game::GameItem::levelCoinBonusTime, 90061);
    icon->refreshView();
    EXPECT_EQ(icon->countdown()->getString(), "1d 01:01:01");
    press(icon->button());
    press(icon->button());
    int infos = 0;
    for (engine::Node* child : runningScene()->getChildren()) infos += dynamic_cast<game::LayerCoinBonusInfo*>(child) != nullptr;
    EXPECT_EQ(infos, 1);
    expectEverythingFound();
}

// With unread mail the badge loops frames 1..200; reading it stops the badge on frame 0.
TEST_F(MapHudItemsTest, SettingsBadgeMovesWhileMailIsUnread) {
    game::MailList::addMail(1, 100, now());
    game::SettingsButton* settings = bind<game::SettingsButton>(game::SettingsButton::kLayoutEntry);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->timeline()->isLooping());
    EXPECT_EQ(settings->timeline()->getStartFrame(), 1);
    EXPECT_EQ(settings->timeline()->getEndFrame(), 200);
    game::MailList::claim(0);  // posts "mail_changed"
    EXPECT_FALSE(settings->timeline()->isLooping());
    EXPECT_EQ(settings->timeline()->getEndFrame(), 0);
    step(0.1);
    EXPECT_EQ(settings->timeline()->getCurrentFrame(), 0);
    expectEverythingFound();

    game::LayerSettings::type = 1;
    press(settings->button());
    auto* panel = dynamic_cast<game::LayerSettings*>(runningScene()->getChildByName(game::LayerSettings::kNodeName));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game::LayerSettings::type, 0);
}

}  // namespace
