/*
 * Shows the popup for a lack of stars and, from its play button, asks the lobby for the level
 * start panel; any other accepted release just closes it.
 */
#include "game/building/LayerBuildNotEnough.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/building/BuildTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

bool LayerBuildNotEnough::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    // The tag set here is what onButtonTouch compares later; the label is the button's own text
    // child.
    engine::Widget* play = bindButton(childByEntry(content_, kPlayEntry), kPlayTag);
    if (engine::Text* label = textChild(play)) setLocalizedText(label, buildtext::kPlay);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, buildtext::kNotEnoughTitle);
    if (auto* message = childByEntryAs<engine::Text>(content_, kMessageEntry))
        setLocalizedText(message, buildtext::kNotEnoughBody, 2);
    return true;
}

void LayerBuildNotEnough::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    playSoundEffect(kClickSound);
    // The panel request is handed to close as its callback instead of being made here, so it
    // belongs to the closing of this popup.
    if (tagOf(sender) == kPlayTag)
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [] { requestLobbyPanel(ELayers::levelStart); });
    else
        close();
}

}  // namespace game
