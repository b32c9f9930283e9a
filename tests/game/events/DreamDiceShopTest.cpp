// The dream board's dice shop and its help page: the shop shows each pack's goods and price and
// asks the host for a pack once per tap, granting nothing and staying open; both find every part
// of their layouts and close once on a double tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamBoardHelp.h"
#include "game/events/dream_board/LayerDreamDiceShop.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerDreamBoardHelp;
using game::LayerDreamDiceShop;
using Rules = game::DreamBoardRules;

// Drives the two panels through simulated taps and stepped time over a scene built anew for each
// test. One test walks the packs and reads the messages recorded by the host to count purchase
// requests; the other puts the shop and the help through the same press, cancel and close
// sequence. Both rely on the layout diagnostics being empty before a panel opens, so that any miss
// found later belongs to that panel.
class DreamDiceShopTest : public economytest::EconomyTest {
protected:
    // The diagnostics are cleared last, so misses recorded while the scene is built and run cannot
    // fail a test about the panels.
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        engine::LayoutDiagnostics::instance().clear();
    }
    // Counts over the whole message log, which the test doesn't clear between taps, so expected
    // counts add up: 1 after the first purchase of a product, 2 after the second.
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    // A null node or one that is not a Text gives "(none)", so a missing label fails the
    // comparison with readable text instead of crashing.
    static std::string label(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    void expectNoLayoutMisses() const {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }
    game::SceneBase* scene_ = nullptr;
};

TEST_F(DreamDiceShopTest, TheShopShowsEachPackAndAsksTheHostForItOncePerTapGrantingNothing) {
    struct Case {
        int tag;
        int product;
        const char* price;
        size_t goods;  // the dice and the items
    };
    // Tags start at 1 while nodes and buy buttons are indexed from 0: tag 1 is looked up as index
    // 0 and asks for product 20, tag 3 as index 2 for product 22.
    const Case cases[] = {{1, 20, "$3.99", 3}, {2, 21, "$7.99", 3}, {3, 22, "$11.99", 4}};
    setStored(Rules::kDiceKey, 2);
    LayerDreamDiceShop* shop = LayerDreamDiceShop::open(*scene_);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(LayerDreamDiceShop::open(*scene_), shop) << "one shop over the same parent";
    step(0.5);
    ASSERT_NE(shop->content(), nullptr);
    expectNoLayoutMisses();
    EXPECT_EQ(label(game::textChild(game::childByEntry(shop->content(), 22))),
              game::localizedString(LayerDreamDiceShop::kTitleRow));
    for (const Case& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.tag));
        engine::Node* node = shop->content()->getChildByName(game::layoutName(1044) + std::to_string(c.tag - 1));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(label(game::textChild(shop->buyButton(c.tag - 1))), c.price);
        EXPECT_EQ(node->getChildByName("goods")->getChildrenCount(), c.goods);

        // A double tap is one purchase; a tap after the pause is another, and the shop stays.
        doubleTapTag(shop, c.tag);
        EXPECT_EQ(sent(game::purchaseMessage(c.product)), 1);
        // Waits just past the repeat pause; a tap inside it would be swallowed like the second
        // half of the double tap, and the count would stay at 1.
        step(LayerDreamDiceShop::kBuyRepeatSeconds + 0.1);
        tapTag(shop, c.tag);
        EXPECT_EQ(sent(game::purchaseMessage(c.product)), 2);
        // Runs the pause out again, so the next pack's double tap doesn't start inside it.
        step(LayerDreamDiceShop::kBuyRepeatSeconds + 0.1);
        EXPECT_EQ(shop->getParent(), scene_);
    }
    EXPECT_EQ(game::purchaseMessage(20), 70) << "the host knows the packs by 70, 71 and 72";
    // Two dice were stored before the shop opened, and six purchase requests later the count is
    // still two.
    EXPECT_EQ(Rules::diceCount(), 2) << "no dice until the host reports the purchase";
}

TEST_F(DreamDiceShopTest, TheShopAndTheHelpCloseOnceAndAPressSlidOffKeepsThemOpen) {
    auto openShop = [this]() -> game::LayerPanel* { return LayerDreamDiceShop::open(*scene_); };
    // The help is created and added by hand under its own order and name; a failed create returns
    // null, which the assertion in the loop catches.
    auto openHelp = [this]() -> game::LayerPanel* {
        LayerDreamBoardHelp* help = LayerDreamBoardHelp::create();
        if (help) scene_->addChild(help, LayerDreamBoardHelp::kZOrder, LayerDreamBoardHelp::kNodeName);
        return help;
    };
    for (auto [name, opener] : {std::pair<const char*, std::function<game::LayerPanel*()>>{"shop", openShop},
                                {"help", openHelp}}) {
        SCOPED_TRACE(name);
        game::LayerPanel* popup = opener();
        ASSERT_NE(popup, nullptr);
        // Held here too: it is asked where it went after it removed itself.
        const engine::RefPtr<engine::Node> heldPopup(popup);
        step(0.5);
        expectNoLayoutMisses();
        auto* close = dynamic_cast<engine::Widget*>(game::childByEntry(popup->content(), 5));
        ASSERT_NE(close, nullptr);
        popup->onButtonTouch(close, engine::TouchEventType::Began);
        popup->onButtonTouch(close, engine::TouchEventType::Canceled);
        // A full second is twice the time the real close is given below, so a close wrongly
        // started by the cancelled press would have finished by now.
        step(1.0);
        EXPECT_EQ(popup->getParent(), scene_) << "a press slid off closes nothing";
        EXPECT_FLOAT_EQ(close->getScale(), 1.0f) << "and the button is back";
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        // The panel must still be attached 0.2 seconds after the double tap and gone by 0.5, which
        // brackets the length of the closing animation.
        step(0.2);
        EXPECT_EQ(popup->getParent(), scene_) << "the closing frames play first";
        step(0.3);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

}  // namespace
