/*
 * Fills the title and the one button of a small notice, then waits for that button to close it.
 * Nothing is granted or stored here.
 */
#include "game/passes/LayerMonthlyPassComplete.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/passes/MonthlyPassTexts.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kButtonEntry = 77;
constexpr int kNoticeTitleEntry = 22;

}  // namespace

bool LayerMonthlyPassComplete::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    // The button carries the close tag, so onButtonTouch needs no other case.
    engine::Widget* button = bindButton(childByEntry(content_, kButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(button)) setLocalizedText(label, monthlytext::kOk);
    engine::Node* title = childByEntry(content_, kNoticeTitleEntry);
    // The title entry can be the text itself or its holder.
    if (auto* text = dynamic_cast<engine::Text*>(title)) setLocalizedText(text, monthlytext::kBought);
    else if (engine::Text* label = textChild(title)) setLocalizedText(label, monthlytext::kBought);
    return true;
}

void LayerMonthlyPassComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kCloseTag) close();
}

}  // namespace game
