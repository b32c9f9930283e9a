/*
 * Shows whether unread mail waits and opens the settings panel on a tap. Binding sets the badge
 * once and then subscribes to mail changes, so each later notification runs the same refresh until
 * the destructor unsubscribes.
 */
#include "game/hud/SettingsButton.h"
#include "game/ui/NodeHelpers.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/UnreadMail.h"
#include "game/popups/LayerSettings.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

SettingsButton::~SettingsButton() {
    // The registered callback captures this, so it must not outlive the object.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void SettingsButton::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry);
    button_ = bindButton(childByEntryAs<engine::Widget>(layoutNode, kButtonEntry));
    refreshView();
    engine::NotificationCenter::instance().addObserver(this, notify::kMailChanged,
                                                      [this] { onMailChanged(); });
}

void SettingsButton::refreshView() {
    if (!timeline_) return;
    const int a = UnreadMail::count() > 0 ? 1 : 0;
    // With mail this plays frames 1 to 200 in a loop; without it the arguments become 0, 0 and
    // false, the still frame.
    timeline_->gotoFrameAndPlay(a, kBadgeLoopLast * a, a == 1);
}

void SettingsButton::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    engine::Node* host = getParent();
    // A panel already on the host turns a second tap into a click sound only.
    if (!host || host->getChildByName(LayerSettings::kNodeName)) return;
    LayerSettings::type = 0;
    if (LayerSettings* settings = LayerSettings::create()) host->addChild(settings, 0, LayerSettings::kNodeName);
}

}  // namespace game
