/*
 * Fills a panel with a title and a run of text lines from the localized table when it is created,
 * and closes it again on a button release.
 */
#include "game/events/dream_board/LayerDreamBoardHelp.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/dream_board/DreamBoardNotices.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kFirstLineEntry = 87;

}  // namespace

bool LayerDreamBoardHelp::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kDreamPanelSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    // Layout entries and table rows both run in sequence, so k pairs them: k = 2 puts row 483 into
    // the text under entry 89.
    for (int k = 0; k < kLines; ++k)
        setLocalizedText(textChild(childByEntry(content_, kFirstLineEntry + k)), localizedString(kFirstLineRow + k),
                         kLinesPerText);
    return true;
}

void LayerDreamBoardHelp::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The tag isn't looked at, because init binds the close button alone.
    if (!takeRelease(sender, type)) return;
    playSoundEffect(kClickSound);
    close(kDreamPanelSound, kCloseFirstFrame, kCloseLastFrame);
}

}  // namespace game
