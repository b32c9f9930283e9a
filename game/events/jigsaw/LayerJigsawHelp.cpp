/*
 * Fills a static help page from localized rows and waits for its one button. A release there
 * closes the page, and the close's callback posts the notice that brings the model die back.
 */
#include "game/events/jigsaw/LayerJigsawHelp.h"

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/jigsaw/JigsawDieNotices.h"

namespace game {

namespace {

constexpr const char* kHelpOpenSound = "kvx_clo_rub";
constexpr int kTitleLabelEntry = 22;
constexpr int kFirstLineEntry = 87;

}  // namespace

bool LayerJigsawHelp::init() {
    if (!Layer::init()) return false;
    // Help pages open with their own sound, not the panels' usual one.
    playSoundEffect(kHelpOpenSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    // Entry, text row and line count advance together: k = 2 takes entry 89, row 509 and a layout
    // of 2 lines.
    for (int k = 0; k < kLines; ++k)
        setLocalizedText(textChild(childByEntry(content_, kFirstLineEntry + k)), localizedString(kFirstLineRow + k),
                         kTextLines[k]);
    return true;
}

void LayerJigsawHelp::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The callback captures nothing, so it doesn't depend on this layer still existing when it
    // runs.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(kShowModelDie); });
}

}  // namespace game
