/*
 * Supplies the sale's remaining time and its layout values to the countdown icon it derives from,
 * and adds a sparkle that copies the position and visibility of an anchor node. Binding a layout
 * creates the sparkle and starts a timer that repeats the copy 60 times a second.
 */
#include "game/sales/magical_sale/MagicalSaleIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr const char* kFollowKey = "magical_sale_icon_sparkle";
constexpr float kFrameSeconds = 1.0f / 60.0f;
}  // namespace

int MagicalSaleIcon::secondsLeft() const { return LayerMagicalSale::remainingSeconds(); }

MagicalSaleIcon::Look MagicalSaleIcon::look() const {
    return {kTimelineEntry, kLoopLastFrame, static_cast<int>(ELayers::magicalSale), kHostName};
}

void MagicalSaleIcon::bindLayout(engine::Node* layoutNode) {
    RunCountdownIcon::bindLayout(layoutNode);
    // A repeated bind starts over: the old timer and sparkle go first, so neither remains beside
    // the new ones if the layout lacks a node.
    unschedule(kFollowKey);
    if (sparkle_) sparkle_->removeFromParent();
    sparkle_ = nullptr;
    anchor_ = childByEntry(button(), kSparkleAnchorEntry);
    engine::Node* holder = childByEntry(button(), kSparkleHolderEntry);
    if (!anchor_ || !holder) return;
    sparkle_ = engine::ParticleSystem::create(kSparkleFile);
    if (!sparkle_) return;
    holder->addChild(sparkle_.get());
    followAnchor();
    schedule([this](float) { followAnchor(); }, kFrameSeconds, kFollowKey);
}

void MagicalSaleIcon::followAnchor() {
    if (!sparkle_ || !anchor_) return;
    sparkle_->setPosition(anchor_->getPosition());
    sparkle_->setVisible(anchor_->isVisible());
}

}  // namespace game
