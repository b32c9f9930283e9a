// The board journey's shops, the popups of a delivered pack and the purchase-complete notice:
// the shops show what the pack table grants and only ask the host, the popups only show what
// the delivery already stored, and each popup's close leads to the notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/LayerBoardJourneyPackBought.h"
#include "game/events/board_journey/LayerBoardJourneyShop.h"
#include "game/events/board_journey/LayerBoardJourneyShopComplete.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::BoardJourneyPack;
using game::BoardJourneyPacks;
using game::BoardJourneyShop;
using game::GameItem;
using game::ItemInventory;
using game::LayerBoardJourneyPackBought;
using game::LayerBoardJourneyShop;
using game::LayerBoardJourneyShopComplete;
using Rules = game::BoardJourneyRules;
namespace journey = game::journey;

// Each test starts on a running scene of its own, with no popup or shop open. The shops and popups
// are added to scene_, so the tests find them among its direct children and check closing by a
// null parent.
class BoardJourneyShopTest : public economytest::EconomyTest {
protected:
    // The base fixture is set up first because the scene, the level and the rules all work on what
    // it prepares. The diagnostics are cleared last, so a layout miss recorded while the scene was
    // built is not counted against the panels under test.
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        Rules::reset([] { return 0; });
        engine::LayoutDiagnostics::instance().clear();
    }
    // Counts over the whole message list the host has recorded, so the number is cumulative: a
    // pack's code reads 1 after the double tap and 2 after the later tap. Compare it with the
    // expected total, not with the latest tap alone.
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    // A null node and a node that is no Text both fail the cast and read "(none)", so a missing
    // label shows up as a plain string mismatch instead of a crash.
    static std::string label(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    // The diagnostics are one shared instance that keeps collecting from SetUp on, so a check late
    // in a test also covers the panels opened before it. The report is printed with the failure to
    // name the misses.
    void expectNoLayoutMisses() const {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }
    // The popups of delivered packs, bottom to top.
    std::vector<LayerBoardJourneyPackBought*> boughtPopups() const {
        // Only direct children of the scene are looked at. The pointers are borrowed: after a
        // popup closes, the list must be asked for again, as the closing loop of the last test
        // does.
        std::vector<LayerBoardJourneyPackBought*> found;
        for (engine::Node* node : scene_->getChildren())
            if (auto* popup = dynamic_cast<LayerBoardJourneyPackBought*>(node)) found.push_back(popup);
        return found;
    }
    // The slots that hold an icon.
    static std::vector<int> filledSlots(const LayerBoardJourneyPackBought& popup) {
        // A slot node can exist and still be empty, so having a child is what counts as filled.
        // The indices come out ascending, which lets the result be compared directly with a
        // written row such as 3, 4, 5, 6.
        std::vector<int> filled;
        for (int i = 0; i < LayerBoardJourneyPackBought::kSlots; ++i)
            if (popup.slot(i) && popup.slot(i)->getChildrenCount() > 0) filled.push_back(i);
        return filled;
    }
    // What a pack can change, read at one moment. The defaulted comparison covers all six values,
    // and the two times are seconds left rather than end times, so equality also demands that a
    // running countdown reads the same at both moments.
    struct Wallet {
        int dice;
        int wild;
        int plusFive;
        int boosterA;
        int extraCoinsLeft;
        int superDiceLeft;
        bool operator==(const Wallet&) const = default;
    };
    // The values fill the struct by position and are all integers, so their order here must follow
    // the order of the members; two swapped entries would still compile.
    static Wallet wallet() {
        return {Rules::diceCount(),
                ItemInventory::itemCount(GameItem::wildBubble),
                ItemInventory::itemCount(GameItem::plusFiveBubbles),
                ItemInventory::itemCount(GameItem::preLevelBoosterA),
                Rules::extraCoinsTimeLeft(),
                Rules::superDiceTimeLeft()};
    }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(BoardJourneyShopTest, EachShopShowsThePackTableAndAsksTheHostForAPackOncePerTapGrantingNothing) {
    struct Case {
        BoardJourneyShop shop;
        std::string nodeName;
        int firstMessage;
    };
    // Message codes run on by place: the extra-coins packs ask with 90, 91 and 92, the super-dice
    // packs with 93, 94 and 95. No code is shared, so the counts of one pack do not disturb those
    // of the next.
    const Case cases[] = {{BoardJourneyShop::extraCoins, game::layoutName(journey::kExtraCoinsShopEntry), 90},
                          {BoardJourneyShop::superDice, journey::kSuperDiceShopName, 93}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodeName);
        ASSERT_FALSE(c.nodeName.empty());
        auto* shop = dynamic_cast<LayerBoardJourneyShop*>(journey::openShop(*scene_, c.shop));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getParent(), scene_);
        EXPECT_EQ(shop->getName(), c.nodeName);
        EXPECT_EQ(shop->shop(), c.shop);
        EXPECT_EQ(journey::openShop(*scene_, c.shop), shop) << "one shop of a kind in the host";
        step(0.5);
        expectNoLayoutMisses();
        // Taken before the first tap and compared after the last one, so one comparison covers the
        // taps on all the packs of this shop.
        const Wallet before = wallet();
        const auto packs = BoardJourneyPacks::ofShop(c.shop);
        for (int place = 0; place < BoardJourneyPacks::kPacksPerShop; ++place) {
            SCOPED_TRACE("pack " + std::to_string(place + 1));
            const BoardJourneyPack* pack = packs[static_cast<size_t>(place)];
            ASSERT_NE(pack, nullptr);
            EXPECT_EQ(pack->messageCode, c.firstMessage + place);
            // Pack nodes are numbered from 0, while the tags of their buttons start at 1: the pack
            // at place 0 is tapped through tag 1.
            engine::Node* node = shop->content()->getChildByName(game::layoutName(1044) + std::to_string(place));
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(label(game::textChild(shop->buyButton(place))),
                      game::FeatureStrings::formatPriceCents(pack->priceCents));
            EXPECT_EQ(node->getChildByName("goods")->getChildrenCount(), BoardJourneyPacks::goods(*pack).size());

            // A double tap is one request; a tap after the pause is another, and the shop stays.
            doubleTapTag(shop, place + 1);
            EXPECT_EQ(sent(pack->messageCode), 1);
            // Steps just past the pause that swallows repeated taps. The same step after the
            // second request clears the pause again before the next place is tapped, and gives a
            // shop that wrongly closed time to leave the scene.
            step(LayerBoardJourneyShop::kBuyRepeatSeconds + 0.1);
            tapTag(shop, place + 1);
            EXPECT_EQ(sent(pack->messageCode), 2);
            step(LayerBoardJourneyShop::kBuyRepeatSeconds + 0.1);
            EXPECT_EQ(shop->getParent(), scene_);
        }
        EXPECT_TRUE(wallet() == before) << "nothing until the host reports the purchase";

        // Closing detaches the shop from the scene, which may drop its last reference. This one
        // keeps it alive so that its parent can still be read afterwards.
        const engine::RefPtr<engine::Node> held(shop);
        tap(game::childByEntries(shop->root(), {3, 5}));
        step(0.6);
        EXPECT_EQ(shop->getParent(), nullptr);
    }
}

// The slots written out: a pack of three goods fills the row of three, the third packs (four
// goods) the row of four, and a pack handed to the other shop's popup shows nothing.
TEST_F(BoardJourneyShopTest, ABoughtPopupShowsItsPackInItsRowAndGrantsNothing) {
    struct Case {
        int product;
        BoardJourneyShop popupShop;
        std::vector<int> filled;
    };
    // The popup has two rows in one run of slot indices: 0 to 2 for three goods and 3 to 6 for
    // four. Products 42 and 45 have four goods, so the first three slots must stay empty for them.
    const std::vector<int> rowOfThree = {0, 1, 2};
    const std::vector<int> rowOfFour = {3, 4, 5, 6};
    const Case cases[] = {
        {40, BoardJourneyShop::extraCoins, rowOfThree}, {41, BoardJourneyShop::extraCoins, rowOfThree},
        {42, BoardJourneyShop::extraCoins, rowOfFour},  {43, BoardJourneyShop::superDice, rowOfThree},
        {44, BoardJourneyShop::superDice, rowOfThree},  {45, BoardJourneyShop::superDice, rowOfFour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        const BoardJourneyPack* pack = BoardJourneyPacks::byProduct(c.product);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(BoardJourneyPacks::goods(*pack).size(), c.filled.size());
        EXPECT_EQ(pack->shop, c.popupShop);
        const Wallet before = wallet();
        auto* popup = dynamic_cast<LayerBoardJourneyPackBought*>(journey::openPackBought(*scene_, *pack));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), c.popupShop == BoardJourneyShop::extraCoins ? journey::kExtraCoinsBoughtName
                                                                                : journey::kSuperDiceBoughtName);
        step(0.5);
        expectNoLayoutMisses();
        EXPECT_EQ(filledSlots(*popup), c.filled);
        ASSERT_NE(popup->shownPack(), nullptr);
        EXPECT_EQ(popup->shownPack()->product, c.product);
        EXPECT_TRUE(wallet() == before) << "the delivery grants, the popup only shows";
        // Packs of the same shop share a popup name, so the popup is taken out before the next
        // case opens its own.
        popup->removeFromParent();
    }

    // A pack of the other shop: the popup opens empty rather than under the wrong boost line.
    const BoardJourneyPack* superPack = BoardJourneyPacks::byProduct(43);
    ASSERT_NE(superPack, nullptr);
    // Created directly, because openPackBought takes only the pack and leaves no way to pair it
    // with the other shop's popup. Product 43 belongs to the super-dice shop, as the cases above
    // check.
    auto* mismatched = game::LayerBoardJourneyExtraCoinsBought::create(*superPack);
    ASSERT_NE(mismatched, nullptr);
    scene_->addChild(mismatched);
    EXPECT_TRUE(filledSlots(*mismatched).empty());
    EXPECT_EQ(mismatched->shownPack(), nullptr);
}

// The notice's picture follows the super-dice boost; the notice grants nothing of its own (its
// dice came with the pack) and closes once.
TEST_F(BoardJourneyShopTest, ClosingABoughtPopupOpensTheNoticeWithTheDieOfTheRunningBoost) {
    struct Case {
        const char* name;
        int product;
        bool superDiceRuns;
    };
    const Case cases[] = {{"extra coins, no super dice", 41, false}, {"super dice running", 43, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset ends what an earlier case left running, and the boost is then added straight
        // through the rules, since opening a popup grants none. The assertion after it makes sure
        // the case starts in the state its name claims.
        Rules::reset([] { return 0; });
        if (c.superDiceRuns) Rules::addSuperDiceBoost();
        ASSERT_EQ(Rules::superDiceRunning(), c.superDiceRuns);
        const BoardJourneyPack* pack = BoardJourneyPacks::byProduct(c.product);
        ASSERT_NE(pack, nullptr);
        auto* popup = dynamic_cast<LayerBoardJourneyPackBought*>(journey::openPackBought(*scene_, *pack));
        ASSERT_NE(popup, nullptr);
        const engine::RefPtr<engine::Node> held(popup);
        step(0.5);
        const Wallet before = wallet();
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        // The close is checked at two moments: 0.2 seconds after the tap there is no notice yet,
        // and at 0.5 seconds the popup is gone and the notice stands in its place.
        step(0.2);
        EXPECT_EQ(scene_->getChildByName(journey::kShopCompleteName), nullptr) << "the closing frames play first";
        step(0.3);
        EXPECT_EQ(popup->getParent(), nullptr);
        auto* notice = dynamic_cast<LayerBoardJourneyShopComplete*>(scene_->getChildByName(journey::kShopCompleteName));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->showsSuperDie(), c.superDiceRuns);
        // A lookup by name returns a single node and would hide a second notice, so the notices
        // are counted by type.
        int notices = 0;
        for (engine::Node* node : scene_->getChildren())
            notices += dynamic_cast<LayerBoardJourneyShopComplete*>(node) != nullptr;
        EXPECT_EQ(notices, 1) << "a double tap closes once and opens one notice";
        step(0.5);
        expectNoLayoutMisses();
        EXPECT_TRUE(wallet() == before);

        const engine::RefPtr<engine::Node> heldNotice(notice);
        doubleTapTag(notice, game::LayerPanel::kCloseTag);
        step(0.6);
        EXPECT_EQ(notice->getParent(), nullptr);
    }
}

// Through the host's report: the delivery stores each pack, boost and notice dice included,
// before its popup shows; two pending packs stack in id order, and an extra-coins delivery
// closes the extra-coins shop while a super-dice one leaves its shop open.
TEST_F(BoardJourneyShopTest, TwoPendingPacksStackTheirPopupsInIdOrderEachAlreadyPaid) {
    journey::openShop(*scene_, BoardJourneyShop::extraCoins);
    journey::openShop(*scene_, BoardJourneyShop::superDice);
    step(0.5);
    const Wallet before = wallet();
    // The reports come as 42, 40, 44 with no frame stepped between them, so the order 40, 42, 44
    // expected below cannot come from the order of the reports.
    game::onHostItemBought(42);
    game::onHostItemBought(40);
    game::onHostItemBought(44);
    step(1.0);

    std::vector<int> shown;
    // A popup that shows no pack is listed as -1, which fails the comparison without reading
    // through a null pack.
    for (LayerBoardJourneyPackBought* popup : boughtPopups())
        shown.push_back(popup->shownPack() ? popup->shownPack()->product : -1);
    EXPECT_EQ(shown, (std::vector<int>{40, 42, 44}));
    EXPECT_EQ(scene_->getChildByName(game::layoutName(journey::kExtraCoinsShopEntry)), nullptr);
    EXPECT_NE(scene_->getChildByName(journey::kSuperDiceShopName), nullptr);

    // Written out from the pack list: 40 gives 5 dice, 42 15, 44 12, and each 5 more.
    const Wallet after = wallet();
    // The packs bring 5 + 15 + 12 = 32 dice and the three notices 15 more, 47 in all, although no
    // notice has been opened at this point.
    EXPECT_EQ(after.dice, before.dice + 5 + 15 + 12 + 3 * BoardJourneyPacks::kNoticeDice);
    EXPECT_EQ(after.wild, before.wild + 5 + 3);
    EXPECT_EQ(after.plusFive, before.plusFive + 3 + 5);
    EXPECT_EQ(after.boosterA, before.boosterA + 3);
    // Two extra-coins packs add up to two boost steps, while the single super-dice pack gives one.
    // The 5 seconds of slack allow for time that passes before the wallet is read.
    EXPECT_GT(after.extraCoinsLeft, 2 * Rules::kBoostStepSeconds - 5);
    EXPECT_GT(after.superDiceLeft, Rules::kBoostStepSeconds - 5);

    // Closing every popup and notice grants nothing more.
    for (int round = 0; round < 6; ++round) {
        // Closes from the top down: the last popup in the list lies over the others, and its
        // notice is closed before the next popup is tapped. Three popups need three rounds; the
        // limit of six ends the loop if one refuses to close, and the check after it then fails.
        std::vector<LayerBoardJourneyPackBought*> popups = boughtPopups();
        if (popups.empty()) break;
        tapTag(popups.back(), game::LayerPanel::kCloseTag);
        step(0.6);
        if (engine::Node* notice = scene_->getChildByName(journey::kShopCompleteName)) {
            tapTag(notice, game::LayerPanel::kCloseTag);
            step(0.6);
        }
    }
    EXPECT_TRUE(boughtPopups().empty());
    EXPECT_EQ(wallet().dice, after.dice);
}

}  // namespace
