/*
 * Fills and animates one place in the row of deals. After bind has found the nodes and started the
 * timeline, show writes the same deal into both looks, and rest or play then picks what is seen by
 * timeline frame alone. That is why an unlock can pass from the later look to the current one
 * without refilling anything. The group chosen by the last show is kept in group_, and goods and
 * goodsWorldPosition answer from it until the next show.
 */
#include "game/sales/wonder_deals/WonderDealSlot.h"

#include <string>

#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/wonder_deals/WonderDealTable.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kLaterEntry = 199;
constexpr int kCurrentEntry = 208;
constexpr int kViewEntry = 200;
constexpr int kGoodsPlaceEntry = 201;
constexpr int kPriceEntry = 50;
constexpr int kButtonEntry = 60;
constexpr int kPriceBoxEntry = 214;
constexpr const char* kGroupNames[WonderDealSlot::kGroups] = {"Node1", "Node2", "Node4"};
// Runs parallel to kGroupNames: entry g is the number of goods positions in the group of that
// name.
constexpr int kGroupGoods[WonderDealSlot::kGroups] = {1, 2, 4};
constexpr int kIconTextOffset = 5;
constexpr float kGoodsScale = 0.62f;

// The group for that many goods; -1 for a count no group holds (a damaged table row).
int groupFor(int goods) {
    // Only exact counts match: four goods give index 2, while three goods, or the zero of a
    // missing table row, give -1.
    for (int g = 0; g < WonderDealSlot::kGroups; ++g)
        if (kGroupGoods[g] == goods) return g;
    return -1;
}

}  // namespace

// Collects the nodes of one look; whatever the layout lacks stays null in the view. The button
// pointer is written only when withButton is set, so the later look may pass null for it.
WonderDealSlot::View WonderDealSlot::findView(engine::Node* lookNode, bool withButton, engine::Widget** button) {
    View view;
    view.root = childByEntry(lookNode, kViewEntry);
    if (!view.root) return view;
    const std::string placeName = layoutName(kGoodsPlaceEntry);
    for (int g = 0; g < kGroups; ++g) {
        engine::Node* group = view.root->getChildByName(kGroupNames[g]);
        view.groups[static_cast<size_t>(g)] = group;
        if (!group) continue;
        // Only as many positions as the group holds are looked up; the others stay null, which
        // goodsWorldPosition relies on.
        for (int i = 0; i < kGroupGoods[g]; ++i)
            view.places[static_cast<size_t>(g)][static_cast<size_t>(i)] =
                group->getChildByName(placeName + std::to_string(i));
    }
    if (withButton) {
        *button = dynamic_cast<engine::Widget*>(childByEntry(view.root, kButtonEntry));
        view.price = dynamic_cast<engine::Text*>(childByEntry(childByEntry(*button, kPriceBoxEntry), kPriceEntry));
    } else {
        view.price = dynamic_cast<engine::Text*>(childByEntry(view.root, kPriceEntry));
    }
    return view;
}

bool WonderDealSlot::bind(engine::Node* slotNode) {
    // Stored even when null, because the other methods and the panel test node_ to see whether the
    // slot is usable.
    node_ = slotNode;
    if (!node_) return false;
    views_[index(Look::later)] = findView(childByEntry(node_, kLaterEntry), false, nullptr);
    views_[index(Look::current)] = findView(childByEntry(node_, kCurrentEntry), true, &button_);
    timeline_ = engine::Timeline::create(layoutName(kTimelineEntry));
    if (timeline_) {
        // The timeline runs as an action of the slot node without the panel's move tag, so
        // stopping a slide by that tag leaves it running.
        node_->runAction(timeline_);
        timeline_->gotoFrameAndPause(kLaterFrame);
    }
    return true;
}

void WonderDealSlot::show(const WonderDeal& deal, bool current) {
    if (!node_) return;
    group_ = groupFor(deal.goods);
    for (View& view : views_) {
        if (view.price) {
            if (deal.isPaid()) {
                setLocalizedText(view.price, WonderDealsRules::priceText(deal));
            } else {
                setLocalizedText(view.price, kFreeRow);
            }
        }
        for (int g = 0; g < kGroups; ++g) {
            engine::Node* group = view.groups[static_cast<size_t>(g)];
            if (!group) continue;
            group->setVisible(g == group_);
            // Slots are refilled on every redraw, so old icons are removed from all groups first,
            // or they would pile up under the new ones.
            for (engine::Node* place : view.places[static_cast<size_t>(g)])
                if (place) place->removeAllChildren();
        }
        // With no fitting group the goods stay hidden, but the price has already been set.
        if (group_ < 0) continue;
        // A match in groupFor means deal.goods equals the group's size, so i stays within the four
        // places.
        for (int i = 0; i < deal.goods; ++i) {
            engine::Node* place = view.places[static_cast<size_t>(group_)][static_cast<size_t>(i)];
            if (!place) continue;
            engine::Node* icon =
                ItemInventory::createItemIcon(deal.pairs[i].item, deal.pairs[i].amount, kIconTextOffset, true);
            if (!icon) continue;
            icon->setScale(kGoodsScale);
            place->addChild(icon);
        }
    }
    // Without its timeline (a lost file) the slot still shows one look, so a later deal never
    // shows a button.
    if (!timeline_) {
        if (engine::Node* later = childByEntry(node_, kLaterEntry)) later->setVisible(!current);
        if (engine::Node* offer = childByEntry(node_, kCurrentEntry)) offer->setVisible(current);
    }
    // Comes last and also ends a motion still playing, so a redraw leaves the slot on a still
    // look.
    rest(current ? kCurrentFrame : kLaterFrame);
}

void WonderDealSlot::rest(int frame) {
    if (timeline_) timeline_->gotoFrameAndPause(frame);
}

void WonderDealSlot::play(int firstFrame, int lastFrame) {
    if (timeline_) timeline_->gotoFrameAndPlay(firstFrame, lastFrame, false);
}

engine::Node* WonderDealSlot::goods(Look look) const {
    if (group_ < 0) return nullptr;
    return views_[index(look)].groups[static_cast<size_t>(group_)];
}

// Falls back step by step: the good's own position, then the slot's origin, then (0, 0). With two
// goods shown, index 3 has a null place and gives the slot's origin.
engine::Vec2 WonderDealSlot::goodsWorldPosition(int i) const {
    const View& view = views_[index(Look::current)];
    engine::Node* place = (group_ >= 0 && i >= 0 && i < kMostGoods)
                              ? view.places[static_cast<size_t>(group_)][static_cast<size_t>(i)]
                              : nullptr;
    if (place) return place->convertToWorldSpace(engine::Vec2(0, 0));
    return node_ ? node_->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
}

}  // namespace game
