/*
 * Fills a static text popup and closes it on a button's release, with no callback and no stored
 * state.
 */
#include "game/events/property_board/LayerPropertyBoardHelp.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/ui/PanelSupport.h"

namespace game {

bool LayerPropertyBoardHelp::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (!content_) return true;
    setLocalizedText(textChild(content_->getChildByName("title_label")), localizedString(kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(content_->getChildByName("message")), localizedString(kTextRow),
                     kTextLines);
    // Found by its layout-name entry, not by a literal node name like the texts above.
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    return true;
}

void LayerPropertyBoardHelp::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close();
}

}  // namespace game
