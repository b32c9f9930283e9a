#include "game/passes/LayerRewardList.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/LayerFarmPass.h"
#include "game/ui/NodeFlyingReward.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelAdding.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kRaysTextOffset = 5;
constexpr int kFarmPassEntry = 3150;
const engine::Vec2 kTarget{50, 1175};
const engine::Vec2 kTallTarget{50, 1335};

}  // namespace

bool LayerRewardList::init() {
    if (!engine::Layer::init()) return false;
    counts_.fill(0);
    playSoundEffect(kOpenSound);
    // Held on its first frame: the popup opens when show() has its icons in place.
    if (!loadLayout(layoutName(kLayoutEntry), 0)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    return true;
}

void LayerRewardList::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (takeRelease(sender, type) && tagOf(sender) == kCloseTag) close();
}

void LayerRewardList::addItem(GameItem item, int amount) {
    const int kind = itemNumber(item);
    if (kind < 0 || kind >= kItemKinds) return;
    counts_[static_cast<size_t>(kind)] = saturatedSum(counts_[static_cast<size_t>(kind)], amount);
}

bool LayerRewardList::hasItems() const {
    for (int count : counts_)
        if (count > 0) return true;
    return false;
}

void LayerRewardList::show() {
    if (shown_) return;
    shown_ = true;
    if (!hasItems() || !getParent()) {
        removeFromParent();
        return;
    }
    // Without its layout the popup shows the load failure, whose button closes it.
    if (!content_) return;
    if (timeline_) timeline_->gotoFrameAndPlay(0, kOpenLastFrame, false);
    // The claim credited the coins already: the counters wait for their icon to land, and get
    // them back at once should the popup go before.
    coinHold_ = CoinCounter::holdShown(counts_[static_cast<size_t>(itemNumber(GameItem::coins))]);
    if (coinHold_) addChild(coinHold_.get());
    int shown = 0;
    for (int count : counts_)
        if (count > 0) ++shown;
    for (int kind = 0; kind < kItemKinds; ++kind) {
        const int count = counts_[static_cast<size_t>(kind)];
        if (count <= 0) continue;
        engine::Node* icon =
            ItemInventory::createRewardRaysNode(gameItem(kind), count, kRaysTextOffset, true, false);
        if (!icon) continue;
        icon->setScale(kIconScale);
        const int index = static_cast<int>(shownIcons_.size());
        icon->setPosition(itemPosition(index, shown, kIconSpacing, kRowGap) - engine::Vec2(0, kIconDrop));
        content_->addChild(icon, 0, kIconName);
        shownIcons_.push_back(icon);
        shownKinds_.push_back(kind);
    }
    runAfterDelay(
        this, [this] { flyIcons(); }, kFlightDelay);
}

engine::Vec2 LayerRewardList::flightTarget() { return isTallScreen() ? kTallTarget : kTarget; }

void LayerRewardList::flyIcons() {
    engine::Node* parent = getParent();
    if (flown_ || !parent) return;
    flown_ = true;
    const engine::Vec2 target = flightTarget();
    // Over the popup however high its caller put it, or the icons would leave from under it.
    const int flyingZ = std::max(kFlyingZ, getLocalZOrder() + 1);
    for (size_t i = 0; i < shownIcons_.size(); ++i) {
        const int kind = shownKinds_[i];
        engine::Node* copy = ItemInventory::createRewardRaysNode(gameItem(kind), counts_[static_cast<size_t>(kind)],
                                                                 kRaysTextOffset, true, false);
        if (!copy) continue;
        const engine::Vec2 from = parent->convertToNodeSpace(shownIcons_[i]->convertToWorldSpace(engine::Vec2()));
        copy->setVisible(false);
        copy->setPosition(from);
        copy->setScale(kIconScale);
        parent->addChild(copy, flyingZ, kFlyingName);
        // Only the last copy knows the popup, and keeps it alive until it lands or leaves the
        // scene: a popup removed early is then still there to be asked whether it is shown.
        engine::RefPtr<NodeFlyingReward> hold = kind == itemNumber(GameItem::coins) ? coinHold_ : nullptr;
        engine::RefPtr<LayerRewardList> popup(i + 1 == shownIcons_.size() ? this : nullptr);
        engine::FiniteTimeAction* landing = engine::CallFunc::create([hold, popup] {
            if (hold) hold->land();
            if (popup) popup->landLast();
        });
        const engine::BezierConfig path{ItemInventory::curveControlPoint(from, target),
                                        ItemInventory::curveControlPoint(from, target), target};
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create(kIconStagger * static_cast<double>(i)),
            engine::CallFunc::create([] { playSoundEffect(kFlightSound); }), engine::Show::create(),
            engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, path),
                                  engine::ScaleTo::create(kFlightSeconds, kLandedScale)),
            landing, engine::RemoveSelf::create()));
    }
}

void LayerRewardList::landLast() {
    engine::Node* parent = getParent();
    // Removed before its last icon landed (closed early, the scene left): nothing to do.
    if (!parent || !isRunning() || isClosing()) return;
    close();
    if (auto* pass = openChildAs<LayerFarmPass>(*parent, kFarmPassEntry)) pass->refreshView();
}

engine::Vec2 LayerRewardList::itemPosition(int index, int shown, int spacing, int rowGap) {
    int x = 0;
    int y = 0;
    if (shown <= 6) {
        x = (index - shown / 2) * spacing;
    } else if (index <= 5) {
        x = (index - shown / 2) * spacing + ((shown - 6) * spacing) / 2;
        y = rowGap / 2 + 35;
    } else {
        x = (index - (shown - 6) / 2 - 6) * spacing;
        y = -35 - rowGap / 2;
    }
    if (shown % 2 == 0) x += spacing / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace game
