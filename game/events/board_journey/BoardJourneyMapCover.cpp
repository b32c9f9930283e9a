/*
 * Hides the siblings drawn below an opaque full-screen layer and shows them again once it stops
 * covering them. Each update tests the cover first: a failed test goes to uncover, a passing one
 * to hideBelow, unless the host and its child count match the last look. The hidden nodes are held
 * by reference, so a sibling removed from the host meanwhile can still be shown again.
 */
#include "game/events/board_journey/BoardJourneyMapCover.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace game {

bool BoardJourneyMapCover::fillsScreen(const engine::Node& screen) {
    if (!screen.isRunning() || !screen.isVisibleInTree() || screen.getDisplayedOpacity() != 255) return false;
    const engine::Size size = screen.getContentSize();
    // Two opposite corners in world space stand for the whole box, so a parent's move or scale
    // counts too.
    const engine::Vec2 a = screen.convertToWorldSpace(engine::Vec2());
    const engine::Vec2 b = screen.convertToWorldSpace(engine::Vec2(size.width, size.height));
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // A map turned, mirrored or scaled away from the screen's corners covers less than its box.
    constexpr float kSlack = 0.5f;
    // Half a unit of slack absorbs rounding; the last two tests reject a box whose corners have
    // swapped sides.
    return std::min(a.x, b.x) <= origin.x + kSlack && std::min(a.y, b.y) <= origin.y + kSlack &&
           std::max(a.x, b.x) >= origin.x + visible.width - kSlack &&
           std::max(a.y, b.y) >= origin.y + visible.height - kSlack && a.x <= b.x && a.y <= b.y;
}

void BoardJourneyMapCover::update(engine::Node& layer, const engine::Node* screen, bool covers) {
    engine::Node* host = layer.getParent();
    if (!covers || !host || !screen || !fillsScreen(*screen)) return uncover();
    // A sibling added below the map since the last look is hidden too.
    if (host == host_ && host->getChildrenCount() == hostChildren_) return;
    // With the same host and a new child count the list is kept, and hideBelow only adds to it.
    if (host != host_) uncover();
    hideBelow(layer);
}

void BoardJourneyMapCover::hideBelow(engine::Node& layer) {
    engine::Node* host = layer.getParent();
    host_ = host;
    hostChildren_ = host->getChildrenCount();
    const int z = layer.getLocalZOrder();
    bool before = true;
    for (engine::Node* sibling : host->getChildren()) {
        if (sibling == &layer) {
            before = false;
            continue;
        }
        // Children draw by local z, then in the order they were added.
        const int other = sibling->getLocalZOrder();
        const bool below = other < z || (other == z && before);
        // A sibling already invisible is not recorded, so uncover can't show something that was
        // hidden for another reason.
        if (!below || !sibling->isVisible() || sibling->getGlobalZOrder() != 0) continue;
        sibling->setVisible(false);
        hidden_.emplace_back(sibling);
    }
}

void BoardJourneyMapCover::uncover() {
    for (const engine::RefPtr<engine::Node>& node : hidden_) node->setVisible(true);
    hidden_.clear();
    host_ = nullptr;
    hostChildren_ = 0;
}

bool BoardJourneyMapCover::hides(const engine::Node* node) const {
    return std::any_of(hidden_.begin(), hidden_.end(),
                       [node](const engine::RefPtr<engine::Node>& kept) { return kept.get() == node; });
}

}  // namespace game
