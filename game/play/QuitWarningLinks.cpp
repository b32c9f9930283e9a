/*
 * Fills the quit warning's table of callbacks, so that the warning can read level figures and open
 * panels without knowing their classes. The callbacks run later, when the warning needs them.
 */
#include "game/play/QuitWarningLinks.h"

#include "game/base/LayoutNames.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/play/LayerLevelFailed.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/popups/LayerQuitLevelWarning.h"

namespace game {

namespace {

void openLevelFailed(engine::Node* parent) {
    if (LayerLevelFailed* failed = LayerLevelFailed::create()) parent->addChild(failed, 0, LayerLevelFailed::kNodeName);
}

void reopenOffer(engine::Node* parent) {
    // A player who quit with shots left has no offer to return to; this flag tells the two cases
    // apart.
    if (!LayerOutOfBubbles::showReopen) return;
    if (LayerOutOfBubbles* offer = LayerOutOfBubbles::create())
        parent->addChild(offer, 0, layoutName(LayerOutOfBubbles::kNodeNameEntry));
}

}  // namespace

void linkQuitWarning() {
    LayerQuitLevelWarning::Links links;
    // Wrapped in a lambda because the count is a variable: it is read at each call, not frozen at
    // link time.
    links.questProgress = [] { return NodeQuest::tempCount; };
    links.questPicture = &NodeQuest::targetSpritePath;
    links.starsEarned = &ScoreProgressBar::starsEarned;
    links.openLevelFailed = &openLevelFailed;
    links.reopenOffer = &reopenOffer;
    LayerQuitLevelWarning::link(links);
}

}  // namespace game
