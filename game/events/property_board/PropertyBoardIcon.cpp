/*
 * Answers the base icon's questions about time, look and badge straight from PropertyBoardRules,
 * keeping no state of its own, and opens the board on a finished tap.
 */
#include "game/events/property_board/PropertyBoardIcon.h"

#include "game/base/LayoutNames.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/ui/PanelAdding.h"

namespace game {

int PropertyBoardIcon::secondsLeft() const { return PropertyBoardRules::remainingSeconds(); }

PropertyBoardIcon::Look PropertyBoardIcon::look() const { return {kTimelineEntry, kPulseLastFrame, -1, kHostName}; }

int PropertyBoardIcon::badgeCount() const { return PropertyBoardRules::shownDice(); }

void PropertyBoardIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    engine::Node* lobby = getParent();
    // The lookup uses the parent and node name the panel is added under, so the two must stay in
    // step.
    if (!lobby || openChildAs<LayerPropertyBoard>(*lobby, LayerPropertyBoard::kNodeNameEntry)) return;
    addNewPanel<LayerPropertyBoard>(*lobby, 0, layoutName(LayerPropertyBoard::kNodeNameEntry));
}

}  // namespace game
