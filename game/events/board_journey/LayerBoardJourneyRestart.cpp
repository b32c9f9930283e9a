/*
 * Shows a short notice whose buttons all close it, and closing is what sends the map back through
 * journey::restartMap. The opener keeps one notice per host by its name. The panel holds no state
 * of its own and writes no record here.
 */
#include "game/events/board_journey/LayerBoardJourneyRestart.h"

#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kConfirmEntry = 77;
constexpr int kMessageEntry = 80;

// Accepts both layout forms: the entry is itself a text, or it holds one as a child.
engine::Text* textOf(engine::Node* node) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) return text;
    return textChild(node);
}

std::string feature(int row) { return FeatureStrings::localizedText(journey::kTexts, row); }

}  // namespace

LayerBoardJourneyRestart* LayerBoardJourneyRestart::create() { return engine::createRef<LayerBoardJourneyRestart>(); }

bool LayerBoardJourneyRestart::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    setLocalizedText(textOf(childByEntry(content_, kTitleLabelEntry)), feature(kTitleRow));
    engine::Widget* confirm = bindButton(childByEntry(content_, kConfirmEntry), kCloseTag);
    setLocalizedText(textChild(confirm), feature(kConfirmRow));
    setLocalizedText(textOf(childByEntry(content_, kMessageEntry)), feature(kMessageRow), kMessageLines);
    // This button hangs on the frame under the root, not in the panel's content. It shares the
    // confirm button's tag, so the handler need not tell them apart.
    bindButton(childByEntries(root_, {kFrameEntry, kCloseButtonEntry}), kCloseTag);
    return true;
}

void LayerBoardJourneyRestart::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The claim reset the lap already; a notice reached while the reward is still owed leaves
    // the record alone, so the reward stays to be claimed.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [this] {
        // The parent is the map's host; it is read while the notice is still attached, and without
        // one the map is not restarted.
        if (engine::Node* host = getParent()) journey::restartMap(*host);
    });
}

// Returns the notice already open under this name, or null when a new one can't be created.
engine::Node* journey::openRestartNotice(engine::Node& host) {
    if (engine::Node* open = host.getChildByName(kRestartName)) return open;
    LayerBoardJourneyRestart* panel = LayerBoardJourneyRestart::create();
    if (panel) host.addChild(panel, 0, kRestartName);
    return panel;
}

}  // namespace game
