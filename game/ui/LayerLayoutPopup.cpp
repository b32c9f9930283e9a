/*
 * Fills a loaded notice layout with texts and closes it when a button is released. The full init
 * makes the layer first, then loads the layout, then looks up the parts from the panel down and
 * sets their texts. Loading, dimming and closing come from the base class.
 */
#include "game/ui/LayerLayoutPopup.h"

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 35;

// Null passes through, so a missing panel makes the lookups below it null instead of breaking the
// chain.
engine::Node* child(engine::Node* parent, int entry) {
    return parent ? engine::findChild(parent, layoutName(entry)) : nullptr;
}

engine::Text* textOf(engine::Node* node) { return node ? engine::findChild<engine::Text>(node, "Text") : nullptr; }

}  // namespace

LayerLayoutPopup* LayerLayoutPopup::create(const std::string& layoutFile, int titleRow, int textRow, int buttonRow,
                                           int textLines) {
    auto* popup = new (std::nothrow) LayerLayoutPopup();
    if (popup && popup->init(layoutFile, titleRow, textRow, buttonRow, textLines)) {
        popup->autorelease();
        return popup;
    }
    // Deleting null does nothing, so this covers a failed allocation as well as a failed init.
    delete popup;
    return nullptr;
}

bool LayerLayoutPopup::init() {
    if (!engine::Layer::init()) return false;
    // Plays before the layout is loaded, so it is started even when the loading then fails.
    playSoundEffect(kOpenSound);
    return true;
}

bool LayerLayoutPopup::init(const std::string& layoutFile, int titleRow, int textRow, int buttonRow, int textLines) {
    return init() && initWithLayout(layoutFile, titleRow, textRow, buttonRow, textLines);
}

bool LayerLayoutPopup::initWithLayout(const std::string& layoutFile, int titleRow, int textRow, int buttonRow,
                                      int textLines) {
    // The frame (entry 4 of entry 3) is the content. The shade is the modal dimming of the
    // other panels, so what waits for a bare screen (the lobby's arrivals, the aim
    // demonstration) waits for a notice too.
    if (!loadLayout(layoutFile, kOpenLastFrame, kFrameEntry, false)) return showsLoadFailure();
    addDimLayer(child(root_, kDimEntry));

    engine::Node* panel = child(content_, kPanelEntry);
    engine::Node* confirm = child(panel, kConfirmButtonEntry);
    listenTo(child(panel, kCloseButtonEntry));
    listenTo(confirm);

    buttonLabel_ = textOf(confirm);
    title_ = textOf(child(panel, kTitleEntry));
    // The body entry is the text itself, while the title and the button keep theirs in a child
    // named "Text".
    body_ = dynamic_cast<engine::Text*>(child(panel, kBodyEntry));
    setLocalizedText(buttonLabel_, buttonRow);
    setLocalizedText(title_, titleRow);
    // Below 2 the shorter call is used, so 0 and 1 both mean that no line count is given.
    if (textLines >= 2) {
        setLocalizedText(body_, textRow, textLines);
    } else {
        setLocalizedText(body_, textRow);
    }
    return true;
}

void LayerLayoutPopup::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (takeRelease(sender, type)) close();
}

}  // namespace game
