/*
 * Adds a count badge to the countdown icon: binding finds the badge, and each refresh sets its
 * visibility and number from badgeCount().
 */
#include "game/ui/BadgedRunCountdownIcon.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"

namespace game {

void BadgedRunCountdownIcon::bindLayout(engine::Node* layoutNode) {
    RunCountdownIcon::bindLayout(layoutNode);
    // Looked up after the base binding, since the search starts from button().
    badge_ = childByEntry(button(), kBadgeEntry);
    refreshView();
}

void BadgedRunCountdownIcon::refreshView() {
    RunCountdownIcon::refreshView();
    if (!badge_) return;
    const int count = badgeCount();
    badge_->setVisible(count > 0);
    if (engine::Text* label = textChild(badge_)) label->setString(std::to_string(count));
}

}  // namespace game
