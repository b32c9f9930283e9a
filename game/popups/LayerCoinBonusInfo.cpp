/*
 * Fills a static popup from its layout and closes it on a button release, without reading or
 * changing the bonus it explains.
 */
#include "game/popups/LayerCoinBonusInfo.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"

namespace game {

namespace {

constexpr int kBodyEntry = 458;
constexpr int kSecondButtonEntry = 77;
constexpr int kButtonRow = 3;
constexpr int kTitleRow = 41;
constexpr int kBodyRow = 42;

}  // namespace

bool LayerCoinBonusInfo::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    // The label is a child of the button, so it is looked up only once the button is found.
    if (engine::Widget* second = bindButton(childByEntry(content_, kSecondButtonEntry), 1)) {
        if (engine::Text* label = textChild(second)) setLocalizedText(label, kButtonRow);
    }
    if (auto* body = childByEntryAs<engine::Text>(content_, kBodyEntry)) setLocalizedText(body, kBodyRow, 2);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    return true;
}

void LayerCoinBonusInfo::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The tag is not read here: tags 0 and 1 lead to the same close.
    if (takeRelease(sender, type)) close();
}

}  // namespace game
