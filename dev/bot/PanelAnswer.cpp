#include "dev/bot/PanelAnswer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/ModalDim.h"

namespace bot {

namespace {

// The children in the order they are drawn.
std::vector<engine::Node*> drawOrder(const engine::Node& node) {
    std::vector<engine::Node*> children = node.getChildren();
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->orderOfArrival() < b->orderOfArrival();
    });
    return children;
}

// Over the screen: a shown dimming of a panel, a guide step (which dims the screen itself), or
// the load-failure panel that stands in for a panel or screen that could not be read (it takes
// every touch, and a panel showing it never goes by itself).
bool covers(const engine::Node& node) {
    return dynamic_cast<const game::ModalDim*>(&node) || dynamic_cast<const game::LayerTutorialGuide*>(&node) ||
           dynamic_cast<const game::LayerLoadFailure*>(&node);
}

// The last visible cover below `node`, in drawing order.
engine::Node* lastCover(const engine::Node& node) {
    engine::Node* last = nullptr;
    for (engine::Node* child : drawOrder(node)) {
        if (!child->isVisible()) continue;
        if (covers(*child)) last = child;
        if (engine::Node* below = lastCover(*child)) last = below;
    }
    return last;
}

bool isPanelLayer(const engine::Node* node) {
    return dynamic_cast<const engine::Layer*>(node) && !dynamic_cast<const engine::LayerColor*>(node) &&
           !dynamic_cast<const engine::Scene*>(node);
}

// A button shrinking to nothing (a claim button leaving) shows no place to tap.
bool scaledAway(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node->getScaleX() == 0.0f || node->getScaleY() == 0.0f) return true;
    return false;
}

bool takesTap(const engine::Widget* button) {
    return button && button->isVisibleInTree() && button->isEnabled() && button->isTouchEnabled() &&
           !scaledAway(button);
}

// The first button named `name` below `node` that takes a tap, at any depth.
engine::Widget* shownButton(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::Widget*>(child);
        if (child->getName() == name && takesTap(button)) return button;
        if (engine::Widget* found = shownButton(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

engine::Node* topPanel(engine::Node* scene) {
    engine::Node* cover = scene ? lastCover(*scene) : nullptr;
    if (!cover || dynamic_cast<game::LayerTutorialGuide*>(cover) || dynamic_cast<game::LayerLoadFailure*>(cover))
        return cover;
    engine::Node* panel = cover->getParent();
    while (panel && !isPanelLayer(panel)) panel = panel->getParent();
    return panel;
}

engine::Widget* answerButton(engine::Node* panel) {
    if (!panel) return nullptr;
    if (auto* failure = dynamic_cast<game::LayerLoadFailure*>(panel))
        return takesTap(failure->button()) ? failure->button() : nullptr;
    for (const PanelAnswer& answer : kAnswers) {
        if (std::strcmp(answer.panel, panel->typeName()) != 0) continue;
        if (answer.button) return shownButton(panel, answer.button);
        for (const char* const* name = answer.buttons; name && *name; ++name)
            if (engine::Widget* button = shownButton(panel, *name)) return button;
        const bool held = answer.heldEntry != 0 && shownButton(panel, game::layoutName(answer.whileShown));
        for (int entry : answer.entries) {
            if (entry == 0) break;
            if (held && entry == answer.heldEntry) continue;
            if (engine::Widget* button = shownButton(panel, game::layoutName(entry))) return button;
        }
        return nullptr;
    }
    for (const char* name : kCloseButtons)
        if (engine::Widget* button = shownButton(panel, name)) return button;
    return nullptr;
}

}  // namespace bot
