// The jigsaw event's popups as a player meets them over the lobby: the shop's packs and what a
// buy asks of the host, the help, and how each hands the 3-D die back when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/jigsaw/JigsawDieNotices.h"
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/events/jigsaw/LayerJigsawHelp.h"
#include "game/events/jigsaw/LayerJigsawShop.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerJigsawHelp;
using game::LayerJigsawShop;

class JigsawPopupsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        engine::LayoutDiagnostics::instance().clear();
    }
    template <class T>
    T* open(const std::string& name) {
        T* popup = T::create();
        if (popup) scene_->addChild(popup, 0, name);
        step(0.5);
        return popup;
    }
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    static std::string label(const engine::Node* node) {
        auto* text = dynamic_cast<const engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    engine::Node* pack(LayerJigsawShop* shop, int k) const {
        return shop->content()->getChildByName(game::layoutName(1044) + std::to_string(k));
    }
    void expectNoLayoutMisses() const {
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(JigsawPopupsTest, TheShopShowsEachPackAndAsksTheHostForItOncePerTap) {
    struct Case {
        int tag;
        int product;
        const char* price;
        const char* dice;
        size_t goods;  // coins and items
    };
    const Case cases[] = {{1, 37, "$4.99", "x3", 2}, {2, 38, "$9.99", "x6", 2}, {3, 39, "$19.99", "x10", 3}};
    auto* shop = open<LayerJigsawShop>(game::layoutName(LayerJigsawShop::kNodeNameEntry));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->content(), nullptr);
    expectNoLayoutMisses();
    for (const Case& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.tag));
        engine::Node* node = pack(shop, c.tag - 1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(label(game::textChild(shop->buyButton(c.tag - 1))), c.price);
        EXPECT_EQ(label(game::textChild(node->getChildByName("dice"))), c.dice);
        EXPECT_EQ(node->getChildByName("goods")->getChildrenCount(), c.goods);
        EXPECT_EQ(label(game::childByEntry(node, 1019)), game::localizedString(LayerJigsawShop::kCaptionRow));

        // A double tap is one purchase; a tap after the pause is another, and the shop stays.
        doubleTapTag(shop, c.tag);
        EXPECT_EQ(sent(game::purchaseMessage(c.product)), 1);
        step(LayerJigsawShop::kBuyRepeatSeconds + 0.1);
        tapTag(shop, c.tag);
        EXPECT_EQ(sent(game::purchaseMessage(c.product)), 2);
        step(LayerJigsawShop::kBuyRepeatSeconds + 0.1);
        EXPECT_EQ(shop->getParent(), scene_);
    }
}

// Each closes once on a double tap and gives the event layer its 3-D die back just before it goes.
TEST_F(JigsawPopupsTest, TheShopAndTheHelpCloseOnceAndGiveTheDieBack) {
    auto openShop = [this]() -> game::LayerPanel* {
        return open<LayerJigsawShop>(game::layoutName(LayerJigsawShop::kNodeNameEntry));
    };
    auto openHelp = [this]() -> game::LayerPanel* { return open<LayerJigsawHelp>(LayerJigsawHelp::kNodeName); };
    for (auto [name, opener] : {std::pair<const char*, std::function<game::LayerPanel*()>>{"shop", openShop},
                                {"help", openHelp}}) {
        SCOPED_TRACE(name);
        game::LayerPanel* popup = opener();
        ASSERT_NE(popup, nullptr);
        expectNoLayoutMisses();
        economytest::NotificationLog log({game::kShowModelDie, game::kShowFlatDie});
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        EXPECT_EQ(log.count(game::kShowModelDie), 0) << "not before the closing frames";
        step(0.2);
        EXPECT_EQ(popup->getParent(), scene_);
        step(0.3);
        EXPECT_EQ(log.count(game::kShowModelDie), 1);
        EXPECT_EQ(log.count(game::kShowFlatDie), 0);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(JigsawPopupsTest, TheHelpShowsItsTitleAndThreeLines) {
    auto* help = open<LayerJigsawHelp>(LayerJigsawHelp::kNodeName);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->content(), nullptr);
    EXPECT_EQ(label(game::textChild(game::childByEntry(help->content(), 22))),
              game::localizedString(LayerJigsawHelp::kTitleRow));
    for (int k = 0; k < LayerJigsawHelp::kLines; ++k) {
        const std::string line = label(game::textChild(game::childByEntry(help->content(), 87 + k)));
        EXPECT_FALSE(line.empty()) << k;
        EXPECT_NE(line, "(none)") << k;
    }
}

}  // namespace
