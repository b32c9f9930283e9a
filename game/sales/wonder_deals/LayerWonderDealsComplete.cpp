/*
 * Shows what a bought deal gave and, when closed, moves the deals' panel on. It grants nothing
 * itself: initWith looks the goods up by deal number and only draws them. The close callback looks
 * for an open LayerWonderDeals under the same parent and advances it, or else adds a new one
 * there.
 */
#include "game/sales/wonder_deals/LayerWonderDealsComplete.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/sales/wonder_deals/WonderDealTable.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kButtonEntry = 77;
constexpr int kTitleLabelEntry = 22;
constexpr int kGoodsEntry = 199;
constexpr float kGoodsSpacing = 110.0f;
constexpr float kGoodsScale = 0.8f;
constexpr int kIconTextOffset = 5;

}  // namespace

LayerWonderDealsComplete* LayerWonderDealsComplete::create(int deal) {
    return engine::createRefWith(&LayerWonderDealsComplete::initWith, deal);
}

bool LayerWonderDealsComplete::initWith(int deal) {
    if (!Layer::init()) return false;
    deal_ = deal;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* button = bindButton(childByEntry(content_, kButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(button)) setLocalizedText(label, kOkRow);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleLabelEntry))) setLocalizedText(title, kBoughtRow);
    goods_ = childByEntry(content_, kGoodsEntry);
    const WonderDeal& row = WonderDealTable::shared().deal(deal);
    // A layout without the goods node still gives a working popup with its button.
    if (!goods_) return true;
    // Centres the row on the goods node: four goods stand at -165, -55, 55 and 165, a single one
    // at 0. A deal without goods skips the loop.
    const float first = -kGoodsSpacing * static_cast<float>(row.goods - 1) / 2;
    for (int g = 0; g < row.goods; ++g) {
        engine::Node* icon =
            ItemInventory::createItemIcon(row.pairs[g].item, row.pairs[g].amount, kIconTextOffset, true);
        if (!icon) continue;
        icon->setScale(kGoodsScale);
        icon->setPosition(engine::Vec2(first + kGoodsSpacing * static_cast<float>(g), 0));
        goods_->addChild(icon);
    }
    return true;
}

void LayerWonderDealsComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || tagOf(sender) != kCloseTag) return;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [this] {
        engine::Node* parent = getParent();
        if (!parent) return;
        if (auto* panel = openChildAs<LayerWonderDeals>(*parent, LayerWonderDeals::kNodeNameEntry)) {
            // An open panel still shows the bought deal, so it plays the move and redraws at its
            // end.
            panel->advanceDeals();
        } else {
            // A new panel reads the current deal in its init, so it needs no move.
            addNewPanel<LayerWonderDeals>(*parent, 0, layoutName(LayerWonderDeals::kNodeNameEntry));
        }
    });
}

}  // namespace game
