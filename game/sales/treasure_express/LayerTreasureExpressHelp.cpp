/*
 * Fills the help popup with its title and paragraphs from the text table it shares with the main
 * panel, and closes it on a button release.
 */
#include "game/sales/treasure_express/LayerTreasureExpressHelp.h"

#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
// The help's layout has its own closing frames, so these are passed to close() in place of the
// ones the other panels use.
constexpr int kCloseFirst = 120;
constexpr int kCloseLast = 140;
constexpr int kTitleLabelEntry = 22;
// Each paragraph is broken into two lines, so the short ones do not run as one thin line.
constexpr int kParagraphLines = 2;

std::string text(int row) { return FeatureStrings::localizedText(LayerTreasureExpress::kTexts, row); }

}  // namespace

bool LayerTreasureExpressHelp::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleLabelEntry)))
        setLocalizedText(title, text(kTitleRow));
    // Text rows and layout entries run in step: rows 6, 7 and 8 go to entries 87, 88 and 89, so
    // both sets must stay consecutive.
    for (int i = 0; i < kParagraphs; ++i)
        if (auto* paragraph = childByEntryAs<engine::Text>(content_, kFirstParagraphEntry + i))
            setLocalizedText(paragraph, text(kFirstParagraphRow + i), kParagraphLines);
    return true;
}

void LayerTreasureExpressHelp::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The tag is not looked at, so a button added to this layout would close it as well.
    if (!takeRelease(sender, type)) return;
    close(kCloseSound, kCloseFirst, kCloseLast);
}

}  // namespace game
