/*
 * Drives the star counter and the villa button. Each bindLayout starts the layout's timeline and
 * finds its nodes; from then on the counter redraws from StarBalance when notified, and a release
 * on the button either posts kShowVilla or shows a notice, depending on whether a villa room
 * exists.
 */
#include "game/villa/VillaItems.h"
#include "game/ui/NodeHelpers.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/economy/StarBalance.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaNotice.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

engine::Vec2 VillaTaskItem::starFlyOrigin;

void VillaTaskItem::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry);
    engine::Node* panel = childByEntries(layoutNode, {kBoxEntry, kPanelEntry});
    star_ = childByEntry(panel, kStarEntry);
    countText_ = textChild(panel);
    const engine::Vec2 widget = layoutNode->getWorldPosition();
    // With the star at x 300 and the widget at (280, 1200) the origin is (300, 1200); without a
    // star node it is the widget's own position.
    starFlyOrigin = engine::Vec2(star_ ? star_->getWorldPosition().x : widget.x, widget.y);
    // Removing first keeps a repeated bind from leaving two observers.
    engine::NotificationCenter::instance().removeAllObservers(this);
    engine::NotificationCenter::instance().addObserver(this, notify::kStarsChanged, [this] { refreshView(); });
    refreshView();
}

// The observer captures this, so it has to go before the object does.
VillaTaskItem::~VillaTaskItem() { engine::NotificationCenter::instance().removeAllObservers(this); }

void VillaTaskItem::refreshView() {
    if (countText_) countText_->setString(std::to_string(StarBalance::count()));
}

void VillaTaskItem::addDebugStars() {
    StarBalance::add(kDebugStars);
    refreshView();
}

void VillaShortcutItem::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(layoutNode, kButtonEntry));
    // onButtonTouch acts on tag 0 only; with another tag a release gives just feedback and sound.
    if (button_) button_->setTag(0);
    // lowered_ limits the shift to one per item: y 1000 becomes 840, and a second bind leaves it
    // there.
    if (isTallScreen() && !lowered_) {
        layoutNode->setPositionY(layoutNode->getPositionY() - kTallScreenDrop);
        lowered_ = true;
    }
}

void VillaShortcutItem::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    if (!button_ || button_->getTag() != 0) return;
    // Only the villa room opens the overview; until room building has opened the villa the
    // button says so instead of doing nothing.
    if (!LayerVillaRoom::instance) {
        if (getParent()) VillaNotice::showOn(*getParent(), kNotOpenRow);
        return;
    }
    engine::NotificationCenter::instance().post(notify::kShowVilla);
}

}  // namespace game
