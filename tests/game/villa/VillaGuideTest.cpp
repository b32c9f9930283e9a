/*
 * Plays the villa guide from its first hint to its end, with the room behind it replaced by hooks
 * that count what the guide asks for. A tap on the hint opens the room's panel and holds the map
 * for a moment, a tap on the buy spot then spends stars on one piece, and a skip ends the guide
 * without spending. The outcome is read from three places: the stored room and stars, the shared
 * call counters, and the notification posted when the guide finally goes. Further tests cover a
 * purchase cut short at each of its writes, the bot's answers, label sizes and a missing layout.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <string>
#include <vector>

#include "dev/bot/PanelAnswer.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/StarBalance.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/villa/LayerVillaOverview.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/LobbyMapBlocker.h"
#include "game/villa/VillaPet.h"
#include "game/villa/VillaState.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::LayerVillaGuide;
using game::LayerVillaRoom;
using game::VillaState;

// What the guide asked of the room.
struct RoomCalls {
    int room = 0;
    int panelsOpened = 0;
    bool firstPiece = false;
    int panelsClosed = 0;
    int purchasesShown = 0;
};
// At file level because the hook lambdas capture nothing and can reach only what outlives the
// fixture. SetUp() clears it once per test, so a test that loops over cases resets the counters it
// checks.
RoomCalls calls;

// Swaps the guide's static hooks for counting ones and puts the old ones back afterwards. It also
// supplies the lobby's blocker, whose enabled state tells the tests whether the map is held.
class VillaGuideTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        calls = {};
        // The hooks are static and outlast the test, so they are kept here for TearDown() to
        // restore.
        savedHooks_ = LayerVillaGuide::roomHooks;
        // The first hook answers with the room storeRoom() chose. The hintButton and buyButton
        // hooks stay unset, so the guide uses its layout's places unless a test fills them in.
        LayerVillaGuide::roomHooks = {[] { return calls.room; },
                                      [](bool first) {
                                          ++calls.panelsOpened;
                                          calls.firstPiece = first;
                                      },
                                      [] { ++calls.panelsClosed; }, [] { ++calls.purchasesShown; }};
        // The lobby's touch blocker, off.
        blocker_ = engine::Widget::create();
        blocker_->setEnabled(false);
        // The name has to be set as the child is added, as that is how the blocker can be
        // recognised among the scene's children.
        runningScene()->addChild(blocker_, 0, game::layoutName(game::kLobbyBlockerEntry));
        engine::LayoutDiagnostics::instance().clear();
        engine::SkeletonNode::clearMissingFiles();
    }
    void TearDown() override {
        LayerVillaGuide::roomHooks = savedHooks_;
        PopupTest::TearDown();
    }
    // Sets both halves of the situation: which room the hook reports, and that room's pieces and
    // the stars in the store. Call it before openGuide().
    void storeRoom(int room, int bought, int stars) const {
        calls.room = room;
        setStored(VillaState::boughtKey(room), bought);
        setStored(game::StarBalance::kKey, stars);
    }
    // As the arrival popups open it.
    LayerVillaGuide* openGuide() {
        LayerVillaGuide* guide = LayerVillaGuide::create();
        EXPECT_NE(guide, nullptr);
        // EXPECT_NE records the failure but carries on, so this return is what keeps a null guide
        // from being used below.
        if (!guide) return nullptr;
        runningScene()->addChild(guide);
        guide->show(1);
        return guide;
    }
    // Step 2 reached and its buy spot shown (the panel's opening over, the map free again).
    void toBuyStep(LayerVillaGuide* guide) {
        tapTag(guide, LayerVillaGuide::kHintTag);
        // The map is still held half a second after the tap and free by 0.9 seconds, so a full
        // second is enough for the buy spot to take taps.
        step(1.0);
    }
    // Compares addresses without looking inside the guide, so it can be asked after the guide has
    // been freed.
    bool guideGone(LayerVillaGuide* guide) const {
        for (engine::Node* child : runningScene()->getChildren())
            if (child == guide) return false;
        return true;
    }
    int starsLeft() const { return stored(game::StarBalance::kKey); }
    int bought(int room) const { return stored(VillaState::boughtKey(room)); }

    engine::Widget* blocker_ = nullptr;
    game::VillaGuideRoom savedHooks_;
};

TEST_F(VillaGuideTest, ThreeTapsPointAtTheHintOpenThePanelAndBuyTheFirstPieceOnce) {
    storeRoom(0, 0, 5);
    // Started before the guide opens, so a notification posted too early would be counted as well.
    economytest::NotificationLog log({game::notify::kCheckShowLayer});
    LayerVillaGuide* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    // Step 1: stored as shown at once; only the hint's spot (and skip) take a tap.
    EXPECT_TRUE(store().getBool(VillaState::kGuideShownKey, false));
    EXPECT_EQ(guide->guideText()->getString(), game::localizedString(237));
    EXPECT_EQ(guide->hand()->getPosition(), engine::Vec2(365, -348));
    // At step 1 the buy spot cannot be found by its tag at all, so no tap can buy before the panel
    // has opened.
    EXPECT_EQ(buttonByTag(guide, LayerVillaGuide::kBuyTag), nullptr);

    // Step 2: the room's panel opens, saying nothing is bought yet; the map is held meanwhile.
    tapTag(guide, LayerVillaGuide::kHintTag);
    EXPECT_EQ(guide->step(), 2);
    EXPECT_EQ(calls.panelsOpened, 1);
    EXPECT_TRUE(calls.firstPiece);
    EXPECT_EQ(guide->guideText()->getString(), game::localizedString(238));
    EXPECT_EQ(guide->hand()->getPosition(), engine::Vec2(362, -442));
    EXPECT_TRUE(blocker_->isEnabled());
    step(0.5);
    EXPECT_TRUE(blocker_->isEnabled());
    // A tap while the map is held does nothing.
    if (engine::Widget* buy = buttonByTag(guide, LayerVillaGuide::kBuyTag)) tap(buy);
    EXPECT_EQ(bought(0), 0);
    // Together with the half second above this makes 0.9 seconds, by which time the hold has to be
    // over.
    step(0.4);
    EXPECT_FALSE(blocker_->isEnabled());

    // Step 3: a double tap on the buy spot buys one piece for its price.
    doubleTapTag(guide, LayerVillaGuide::kBuyTag);
    EXPECT_EQ(bought(0), 1);
    EXPECT_EQ(starsLeft(), 2);
    EXPECT_EQ(calls.panelsClosed, 1);
    EXPECT_EQ(calls.purchasesShown, 1);
    EXPECT_TRUE(guide->isDismissed());

    // The dismissed guide stays for its closing animation. At 4.0 seconds it is still a child and
    // has posted nothing; by 4.1 it has posted once and left.
    step(4.0);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 0);
    EXPECT_FALSE(guideGone(guide));
    step(0.1);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
    EXPECT_TRUE(guideGone(guide));
    expectFoundEveryChild();
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());
}

// The spots stand over the room's own hint and buy button wherever the room has put them, so a
// tap on what the hand points at is the guide's; the hand keeps its place beside the spot.
TEST_F(VillaGuideTest, TheSpotsAndTheHandStandOverTheRoomsHintAndBuyButton) {
    // Static so that the hooks can return these widgets without capturing them. They are cleared
    // at the end of the test, which keeps them from living on until the process ends.
    static engine::RefPtr<engine::Widget> hint;
    static engine::RefPtr<engine::Widget> buyButton;
    hint = engine::Widget::create();
    buyButton = engine::Widget::create();
    for (auto [widget, at] :
         {std::pair{hint.get(), engine::Vec2(180, 610)}, std::pair{buyButton.get(), engine::Vec2(250, 700)}}) {
        widget->setContentSize(engine::Size(80, 60));
        widget->setPosition(at);
        runningScene()->addChild(widget);
    }
    // Set after SetUp() and before the guide opens, since the guide asks for the positions while
    // it shows its steps. TearDown() drops them along with the other hooks.
    LayerVillaGuide::roomHooks.hintButton = [] { return static_cast<engine::Node*>(hint.get()); };
    LayerVillaGuide::roomHooks.buyButton = [] { return static_cast<engine::Node*>(buyButton.get()); };
    // Works in world coordinates, because the spot and the widget under it have different parents.
    // For an 80 by 60 widget the local middle is (40, 30).
    const auto centre = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    };
    storeRoom(0, 0, 5);
    LayerVillaGuide* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    const engine::Widget* hintSpot = buttonByTag(guide, LayerVillaGuide::kHintTag);
    ASSERT_NE(hintSpot, nullptr);
    EXPECT_LT(centre(hintSpot).distance(centre(hint.get())), 0.5f);
    // The offset from the spot to the hand at step 1 is the measure for step 2: the spot moves to
    // the buy button, and the hand must move by the same amount.
    const engine::Vec2 handFromSpot = guide->hand()->convertToWorldSpace(engine::Vec2()) - centre(hintSpot);
    toBuyStep(guide);
    const engine::Widget* buySpot = buttonByTag(guide, LayerVillaGuide::kBuyTag);
    ASSERT_NE(buySpot, nullptr);
    EXPECT_LT(centre(buySpot).distance(centre(buyButton.get())), 0.5f);
    EXPECT_LT((guide->hand()->convertToWorldSpace(engine::Vec2()) - centre(buySpot)).distance(handFromSpot), 0.5f);
    // Taps the room's own button, which has no action here. A piece is bought only if the guide's
    // spot lies on top and takes the touch.
    tap(buyButton.get());
    EXPECT_EQ(bought(0), 1) << "the tap on the room's buy button is the guide's buy";
    hint = nullptr;
    buyButton = nullptr;
}

TEST_F(VillaGuideTest, ASkipAtAnyStepLeavesTheRoomAloneAndTheGuideShown) {
    for (const bool atPanel : {false, true}) {
        SCOPED_TRACE(atPanel ? "skipped at the panel" : "skipped at the hint");
        // The first round leaves this flag set, so without the removal the check after the second
        // skip could pass on the old value.
        store().remove(VillaState::kGuideShownKey);
        storeRoom(0, 0, 5);
        calls.purchasesShown = 0;
        economytest::NotificationLog log({game::notify::kCheckShowLayer});
        LayerVillaGuide* guide = openGuide();
        ASSERT_NE(guide, nullptr);
        if (atPanel) toBuyStep(guide);
        tapTag(guide, LayerVillaGuide::kSkipTag);
        EXPECT_TRUE(store().getBool(VillaState::kGuideShownKey, false));
        EXPECT_EQ(bought(0), 0);
        EXPECT_EQ(starsLeft(), 5);
        EXPECT_EQ(calls.purchasesShown, 0);
        // A skipped guide leaves on the same schedule as one that ended in a purchase, so the same
        // 4.1 seconds are enough.
        step(4.1);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
        EXPECT_TRUE(guideGone(guide));
    }
}

TEST_F(VillaGuideTest, TheBuySpotAsksForThePiecesPriceAndNeverBuysIntoAFullRoom) {
    struct Case {
        int room, boughtBefore, stars;
        bool buys, staysOpen;
    };
    // The rows stand on both sides of the price: room 0 refuses 2 stars and sells at 3, room 1
    // refuses 5 and sells at 6. Too few stars keep the guide open for another try, while a full
    // room ends it, since no number of stars would help there.
    const Case cases[] = {
        {0, 0, 2, false, true},
        {0, 0, 3, true, false},
        {1, 0, 5, false, true},
        {1, 4, 6, true, false},
        {2, 0, 6, true, false},
        {4, 0, 6, true, false},
        // A full room: nothing to buy, the guide ends with the stars kept.
        {0, 24, 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + ", " + std::to_string(c.stars) + " stars");
        storeRoom(c.room, c.boughtBefore, c.stars);
        calls.purchasesShown = 0;
        LayerVillaGuide* guide = openGuide();
        ASSERT_NE(guide, nullptr);
        toBuyStep(guide);
        tapTag(guide, LayerVillaGuide::kBuyTag);
        // Zero when no purchase is due, so one formula serves every row: room 0 with 3 stars ends
        // at 3 - 3 = 0, the full room at 40 - 0 = 40.
        const int price = c.buys ? VillaState::pieceCost(c.room) : 0;
        EXPECT_EQ(bought(c.room), c.boughtBefore + (c.buys ? 1 : 0));
        EXPECT_EQ(starsLeft(), c.stars - price);
        EXPECT_EQ(calls.purchasesShown, c.buys ? 1 : 0);
        EXPECT_EQ(guide->isDismissed(), !c.staysOpen);
        // Taken away at once instead of waiting out the closing time, so the next round has just
        // its own guide in the scene.
        guide->removeFromParent();
    }
}

TEST_F(VillaGuideTest, AKillAtAnyWriteOfTheGuidedPurchaseLeavesItWholeOrUndone) {
    bool sawUndone = false;
    bool sawDone = false;
    int killAt = 1;
    // Each round starts again from no pieces and 5 stars, and lets the child get one write further
    // than the round before.
    for (; killAt < 20; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        storeRoom(0, 0, 5);
        // The purchase runs in a child process, so the kill does not end the test itself. Exit
        // code 3 means the purchase was refused, which the assertion below tells apart from both
        // expected endings.
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [] {
            if (VillaState::buyNextPiece(0).outcome != VillaState::Purchase::bought) _exit(3);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        // The child changed the file, not this process's memory. The store is closed and opened
        // again so that the checks read what really reached the disk.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        // Two states are allowed: no piece with 5 stars, or one piece with 2. Anything between
        // them, such as stars spent without a piece, fails.
        if (bought(0) == 0) {
            EXPECT_EQ(starsLeft(), 5);
            sawUndone = true;
        } else {
            EXPECT_EQ(bought(0), 1);
            EXPECT_EQ(starsLeft(), 2);
            sawDone = true;
        }
        // The child finished before reaching this write, so higher numbers would only repeat the
        // same complete purchase.
        if (code == testsupport::kPlayedOut) break;
    }
    // Both outcomes must turn up, otherwise the kills all fell on one side of the point where the
    // purchase takes effect. The limit below shows that the loop ended because the purchase was
    // played out, not because it ran out of rounds.
    EXPECT_TRUE(sawUndone && sawDone);
    EXPECT_LT(killAt, 20);
}

TEST_F(VillaGuideTest, TheBotSkipsTheGuideAndClosesTheOverviewOverIt) {
    storeRoom(0, 0, 5);
    LayerVillaGuide* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(bot::topPanel(runningScene()), guide);
    engine::Widget* skip = bot::answerButton(guide);
    ASSERT_NE(skip, nullptr);

    // An overview opened over the guide is answered first.
    // Held, to be asked about after it has gone.
    engine::RefPtr<game::LayerVillaOverview> overview = game::LayerVillaOverview::openOn(*runningScene());
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(bot::topPanel(runningScene()), overview.get());
    // The bot's answer to the overview closes it and leaves the guide alone, which is then on top
    // again.
    tap(bot::answerButton(overview.get()));
    step(0.5);
    EXPECT_EQ(overview->getParent(), nullptr);

    ASSERT_EQ(bot::topPanel(runningScene()), guide);
    tap(bot::answerButton(guide));
    EXPECT_TRUE(guide->isDismissed());
    EXPECT_EQ(bought(0), 0);
    // Once dismissed it covers nothing while it waits to go.
    EXPECT_EQ(bot::topPanel(runningScene()), nullptr);
}

// The panda that talks is the villa pet the room shows, and the hand the one over the room's
// hint; the skip label, arrows and all, fits its button in each language's length.
TEST_F(VillaGuideTest, ThePetTalksTheRoomsHandPointsAndTheSkipLabelFits) {
    for (int language : {0, 2, 7}) {
        SCOPED_TRACE("language " + std::to_string(language));
        // Set before the guide is made, so that its texts are created in this language.
        game::setLanguage(language);
        storeRoom(0, 0, 5);
        LayerVillaGuide* guide = openGuide();
        ASSERT_NE(guide, nullptr);
        std::vector<std::string> skeletons;
        ASSERT_TRUE(guide->hand() && guide->hand()->getParent());
        // The pet and the hand are children of the same node, so its list gives both skeletons.
        // The comparison depends on their order: the pet first, the hand after it.
        for (engine::Node* child : guide->hand()->getParent()->getChildren())
            if (auto* skeleton = dynamic_cast<const engine::SkeletonNode*>(child))
                skeletons.push_back(skeleton->getSkeletonFile());
        EXPECT_EQ(skeletons, (std::vector<std::string>{game::VillaPet::kSkeletonFile, LayerVillaRoom::kHandSkeleton}));
        EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());

        const engine::Widget* skip = buttonByTag(guide, LayerVillaGuide::kSkipTag);
        ASSERT_NE(skip, nullptr);
        const engine::Node* label = nullptr;
        for (engine::Node* child : skip->getChildren())
            if (dynamic_cast<engine::Text*>(child)) label = child;
        ASSERT_NE(label, nullptr);
        const std::string text = static_cast<const engine::Text*>(label)->getString();
        EXPECT_EQ(text, game::localizedString(149) + " >>");
        const engine::Rect box = testsupport::worldBox(label);
        // Half a unit of slack for rounding. The label must also lie inside the button's box,
        // because a text of the right size could still be placed off it.
        EXPECT_LE(box.size.width, LayerVillaGuide::kSkipLabelWidth + 0.5f) << text;
        EXPECT_LE(box.size.height, LayerVillaGuide::kSkipLabelHeight + 0.5f) << text;
        EXPECT_TRUE(testsupport::containsBox(testsupport::worldBox(skip), box)) << text;
        guide->removeFromParent();
    }
    // The language is shared by the whole process, so it goes back to the one the other tests
    // start with.
    game::setLanguage(0);
}

TEST_F(VillaGuideTest, WithoutItsLayoutTheGuideIsNotMadeAndNothingIsMarkedOrSpent) {
    storeRoom(0, 0, 5);
    // The file has to go before create() reads it. Because a failed create() leaves the shown flag
    // unset, the guide is not used up by the failure.
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(LayerVillaGuide::kLayoutEntry)));
    EXPECT_EQ(LayerVillaGuide::create(), nullptr);
    EXPECT_FALSE(store().getBool(VillaState::kGuideShownKey, false));
    EXPECT_EQ(starsLeft(), 5);
}

}  // namespace
