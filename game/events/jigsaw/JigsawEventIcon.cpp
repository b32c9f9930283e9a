/*
 * Feeds the lobby icon from JigsawRules and opens the event's layer when the icon is tapped.
 */
#include "game/events/jigsaw/JigsawEventIcon.h"

#include "game/base/LayoutNames.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/LayerJigsawEvent.h"
#include "game/ui/PanelAdding.h"

namespace game {

int JigsawEventIcon::secondsLeft() const { return JigsawRules::remainingSeconds(); }

JigsawEventIcon::Look JigsawEventIcon::look() const { return {kTimelineEntry, kPulseLastFrame, -1, kHostName}; }

int JigsawEventIcon::badgeCount() const { return JigsawRules::shownDice(); }

void JigsawEventIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    engine::Node* lobby = getParent();
    // The icon's parent is both searched and given the new panel, under the same layout entry, so
    // a second tap finds the open layer and stops.
    if (!lobby || openChildAs<LayerJigsawEvent>(*lobby, LayerJigsawEvent::kNodeNameEntry)) return;
    addNewPanel<LayerJigsawEvent>(*lobby, 0, layoutName(LayerJigsawEvent::kNodeNameEntry));
}

}  // namespace game
