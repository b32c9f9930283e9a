/*
 * Shows the villa notice: takes the node already on the lobby or loads and places a new one, then
 * sets its text and plays its timeline from the start. The name given in addChild is what lets the
 * next call find the node again.
 */
#include "game/villa/VillaNotice.h"

#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr float kX = 360.0f;
constexpr float kY = 640.0f;
constexpr float kTallY = 720.0f;
}  // namespace

VillaNotice VillaNotice::showOn(engine::Node& lobby, int row) {
    VillaNotice notice;
    const std::string file = layoutName(kLayoutEntry);
    engine::Node* node = lobby.getChildByName(layoutName(kNameEntry));
    if (!node) {
        node = engine::LayoutReader::createNode(file);
        // Nothing has been added to the lobby yet, so the next call simply tries again.
        if (!node) return notice;
        lobby.addChild(node, kZOrder, layoutName(kNameEntry));
        node->setPosition(kX, isTallScreen() ? kTallY : kY);
    }
    if (engine::Node* extra = childByEntry(node, kExtraEntry)) extra->setVisible(false);
    engine::Node* box = childByEntry(node, kBoxEntry);
    engine::Node* holder = box ? box->getChildByName("guide") : nullptr;
    if (auto* text = childByEntryAs<engine::Text>(holder, kTextEntry)) setLocalizedText(text, localizedString(row));
    notice.node = node;
    notice.timeline = runLayoutTimeline(node, file, 0, 0, false);
    // Plays frames 0 to 120 once; on a reused node this also restarts a notice still in progress.
    if (notice.timeline) notice.timeline->gotoFrameAndPlay(0, kLastFrame, false);
    return notice;
}

}  // namespace game
