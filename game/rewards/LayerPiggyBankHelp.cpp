/*
 * Fills the help page's title and text lines from the string table when it opens, and closes it
 * with the page's own frames when the close button is released.
 */
#include "game/rewards/LayerPiggyBankHelp.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/rewards/PiggyBankTexts.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

struct HelpLine {
    int entry;
    int row;
    int lines;
};
// Each row pairs a layout entry with its string row and the line count passed to setLocalizedText.
// A line whose entry is not a Text in the layout is skipped, and the others are still filled.
constexpr HelpLine kLines[] = {
    {87, piggytext::kHelpFill, 1},
    {88, piggytext::kHelpOpen, 2},
    {89, piggytext::kHelpFull, 2},
};

}  // namespace

bool LayerPiggyBankHelp::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kHelpOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, piggytext::kHelpTitle);
    for (const HelpLine& line : kLines) {
        if (auto* text = childByEntryAs<engine::Text>(content_, line.entry))
            setLocalizedText(text, line.row, line.lines);
    }
    return true;
}

void LayerPiggyBankHelp::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kCloseTag) close(kCloseSound, kHelpCloseFirstFrame, kHelpCloseLastFrame);
}

}  // namespace game
