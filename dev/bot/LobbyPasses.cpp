/*
 * Finds a lobby icon whose button can be tapped and shows its red dot, and hands out that button
 * once per visit. The search runs afresh on the node tree at each call; only the opened_ flags
 * last between calls, until newVisit clears them.
 */
#include "dev/bot/LobbyPasses.h"

#include <cstring>

#include "dev/bot/PanelAnswer.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/ui/HudWidget.h"

namespace bot {

namespace {

// The first node below `root` whose type is `type`, at any depth.
engine::Node* findType(engine::Node* root, const char* type) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (std::strcmp(child->typeName(), type) == 0) return child;
        if (engine::Node* found = findType(child, type)) return found;
    }
    return nullptr;
}

// The icon's button while it shows its red dot and takes a tap; else null.
engine::Widget* waitingButton(engine::Node* lobby, const char* type) {
    auto* icon = dynamic_cast<game::HudWidget*>(findType(lobby, type));
    if (!icon) return nullptr;
    // A missing icon or button ends in null through the failed cast, so a lobby without these
    // icons simply has nothing waiting.
    auto* button = dynamic_cast<engine::Widget*>(findNamed(icon->layoutNode(), game::layoutName(LobbyPasses::kButtonEntry)));
    if (!button || !button->isVisibleInTree() || !button->isEnabled() || !button->isTouchEnabled()) return nullptr;
    engine::Node* dot = findNamed(button, game::layoutName(LobbyPasses::kDotEntry));
    return dot && dot->isVisibleInTree() ? button : nullptr;
}

}  // namespace

int LobbyPasses::find(engine::Node* lobby) const {
    for (int i = 0; i < kIcons; ++i)
        if (!opened_[static_cast<size_t>(i)] && waitingButton(lobby, kIconTypes[i])) return i;
    return -1;
}

engine::Widget* LobbyPasses::takeWaiting(engine::Node* lobby, const char*& type) {
    const int i = find(lobby);
    if (i < 0) return nullptr;
    // Marked when handed out, not when the pass closes, so a dot that stays lit cannot bring the
    // same icon back this visit.
    opened_[static_cast<size_t>(i)] = true;
    type = kIconTypes[i];
    return waitingButton(lobby, type);
}

}  // namespace bot
