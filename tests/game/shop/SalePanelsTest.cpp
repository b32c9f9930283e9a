// The rotating sale's screens: each offer panel's buy and close buttons and texts, the sales
// icon's visibility, picture and countdown, and the lobby opening a sale panel only once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/shop/LayerSaleOffer.h"
#include "game/shop/SaleScheduler.h"
#include "game/shop/SalesIcon.h"
#include "game/ui/PanelAdding.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerSaleOffer;
using game::SaleScheduler;

// Uses a plain engine scene instead of a game one, so panels and icons are attached by hand and
// the sale's state comes from the store and the test clock.
class SalePanelsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = engine::Scene::create();
        run(scene_);
        setLevel(20);
    }
    // Counts over the whole list the host returns, so an exact expectation holds only while no
    // other case sends the same message number.
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    // Stores the end as an absolute time, so `left` counts from the current test clock and 0 means
    // the sale ends right now. The kind is written unchecked, which lets a test store 9 or -3.
    void setSale(int kind, int left) const {
        setStored(SaleScheduler::kKindKey, kind);
        store().setDouble(SaleScheduler::kEndTimeKey, static_cast<double>(now() + left));
    }

    engine::Scene* scene_ = nullptr;
};

// Position is the sale kind; the cases below index it with their `kind`.
engine::Node* (*const kPanels[])() = {&game::createNode<game::LayerSuperSale>, &game::createNode<game::SaleOfferPage>,
                                      &game::createNode<game::LayerSeasonalOffer>,
                                      &game::createNode<game::SliderOfferLayerB>,
                                      &game::createNode<game::SliderOfferLayerA>};

TEST_F(SalePanelsTest, EachPanelShowsItsTitleAsksTheHostForItsProductAndClosesOnce) {
    struct Case {
        int kind;
        // The number the host must receive on a buy tap. It falls as the kind rises: 67 for kind
        // 0, 63 for kind 4.
        int buyMessage;
        const char* title;
    };
    const Case cases[] = {
        {0, 67, "Super Sale"},       {1, 66, "Booster Bundle"}, {2, 65, "Seasonal Offer"},
        {3, 64, "Wild Bubble Pack"}, {4, 63, "Coin Treasure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The diagnostics are one shared instance, so they are emptied per case; the check at the
        // end then reports only this panel's layout problems.
        engine::LayoutDiagnostics::instance().clear();
        auto* panel = dynamic_cast<LayerSaleOffer*>(kPanels[c.kind]());
        ASSERT_NE(panel, nullptr);
        // Held, so the checks after its close can still ask it where it is.
        const engine::RefPtr<LayerSaleOffer> held(panel);
        scene_->addChild(panel);
        EXPECT_EQ(panel->kind(), c.kind);
        ASSERT_NE(panel->buyButton(), nullptr);
        // The title is reached through its layout entry and then that entry's text child, so the
        // test also fails if the layout loses either.
        const engine::Text* title = game::textChild(game::childByEntry(panel->content(), 22));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.title);

        tapTag(panel, LayerSaleOffer::kBuyTag);
        tapTag(panel, LayerSaleOffer::kBuyTag);
        EXPECT_EQ(sent(c.buyMessage), 2) << "every tap asks again while the host has not answered";
        step(1.0);
        // Tapping buy must not close the panel, even after a second of ticks.
        EXPECT_EQ(panel->getParent(), scene_) << "the panel waits for the delivery";

        // Created after the buy taps, so the count covers only what closing posts.
        economytest::NotificationLog log({game::notify::kCheckShowLayer});
        // Two quick taps must still give one close. A second notification would move the arrival
        // queue on twice.
        doubleTapTag(panel, game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(panel->getParent(), nullptr);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1) << "the arrival queue goes on once";
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    }
}

TEST_F(SalePanelsTest, TheIconShowsTheKindsPictureAndTheTimeLeftAndHidesWhenTheSaleEnds) {
    struct Case {
        int kind;
        // Seconds until the end; 61 must read "01:01", which checks both the carry into minutes
        // and the zero padding.
        int left;
        bool shown;
        // Index of the one picture that may be visible, checked even when the whole icon is
        // hidden.
        int picture;
        const char* countdown;  // null: not checked
    };
    // Kinds 1 and 2 share picture 1, and the out-of-range kinds 9 and -3 fall back to picture 0,
    // the one kind 3 uses.
    const Case cases[] = {
        {0, 1800, true, 3, "30:00"}, {1, 61, true, 1, "01:01"},   {2, 1, true, 1, "00:01"},
        {3, 600, true, 0, "10:00"},  {4, 1200, true, 2, "20:00"}, {9, 300, true, 0, "05:00"},
        {-3, 300, true, 0, "05:00"}, {0, 0, false, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + std::to_string(c.left) + " s left");
        setSale(c.kind, c.left);
        // Builds by hand the tree the icon binds to: a button holding the pictures and a box with
        // the countdown label. The names must match, as they are all that identifies these nodes.
        engine::Node* layout = engine::Node::create();
        scene_->addChild(layout);
        auto* button = engine::Widget::create();
        button->setName(game::layoutName(20));
        layout->addChild(button);
        for (int i = 0; i < game::SalesIcon::kPictureCount; ++i) {
            engine::Node* picture = engine::Node::create();
            // The pictures use consecutive layout entries, so index i here is the same i the icon
            // is asked for below.
            picture->setName(game::layoutName(game::SalesIcon::kFirstPictureEntry + i));
            button->addChild(picture);
        }
        engine::Node* box = engine::Node::create();
        box->setName(game::layoutName(110));
        button->addChild(box);
        auto* label = engine::Text::create("", "", 18);
        label->setName("Text");
        box->addChild(label);

        auto* icon = game::SalesIcon::create();
        // The sale has to be stored before this call, because visibility, picture and countdown
        // are checked straight after it with no tick between.
        icon->attachToLayout(layout, scene_);
        EXPECT_EQ(layout->isVisible(), c.shown);
        for (int i = 0; i < game::SalesIcon::kPictureCount; ++i)
            EXPECT_EQ(icon->picture(i)->isVisible(), i == c.picture) << "picture " << i;
        if (c.countdown) {
            EXPECT_EQ(icon->countdown()->getString(), c.countdown);
        }
        // Also holds for the row with 0 seconds left: a sale ending at this very moment is hidden,
        // not replaced by a new one.
        EXPECT_EQ(store().getDouble(SaleScheduler::kEndTimeKey, 0.0), static_cast<double>(now() + c.left))
            << "a running sale is kept";

        // Only the kind 2 row gets here. The clock moves to the sale's end first, and the step
        // then gives the icon a tick in which to notice.
        if (c.left == 1) {
            advanceClock(1.0);
            step(1.0);
            EXPECT_FALSE(layout->isVisible()) << "the icon hides once the sale ends";
        }
        // The fallback kinds are left out because the expected request is the first sale panel
        // plus the kind, which names a sale panel only for 0 to 4. The kind 2 row is tapped with
        // its icon already hidden.
        if (c.shown && c.kind >= 0 && c.kind <= 4) {
            // Clears the request left by the previous row, so the value read below must come from
            // this tap.
            game::requestLobbyPanel(-1);
            icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
            EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::superSale) + c.kind);
            EXPECT_EQ(stored(SaleScheduler::kShownKey), 0) << "a tap opens the panel without using its one opening";
        }
        // The icon is taken off separately from the layout, so neither carries over into the next
        // row.
        layout->removeFromParent();
        icon->removeFromParent();
    }
}

// The counterpart to the rows above: with no end time stored, the read gives the default 0.0 and
// attaching the icon must start a sale.
TEST_F(SalePanelsTest, BindingTheIconStartsADueSale) {
    EXPECT_EQ(store().getDouble(SaleScheduler::kEndTimeKey, 0.0), 0.0);
    engine::Node* layout = engine::Node::create();
    scene_->addChild(layout);
    auto* icon = game::SalesIcon::create();
    icon->attachToLayout(layout, scene_);
    EXPECT_TRUE(layout->isVisible());
    // The full length is expected exactly, since the test clock has not moved since the sale
    // began.
    EXPECT_EQ(SaleScheduler::remainingSeconds(), SaleScheduler::kSaleSeconds);
    EXPECT_TRUE(SaleScheduler::shouldShow());
}

}  // namespace
