/*
 * Builds the popup of a bought offer from the static type, read once in init, and closes it on the
 * OK button. The kind is copied into shownType_, so a later change of type does not alter what an
 * open popup reports.
 */
#include "game/shop/LayerPurchaseComplete.h"

#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleLayoutTexts.h"
#include "game/shop/SaleTexts.h"

namespace game {

int LayerPurchaseComplete::type = 0;

bool LayerPurchaseComplete::init() {
    if (!Layer::init()) return false;
    shownType_ = SaleKinds::of(type) ? type : 0;
    // Kind 0 must have a row, because the fallback uses it unchecked.
    if (!openLayout(SaleKinds::of(shownType_)->popupLayout, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* button = bindButton(childByEntry(content_, kButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(button)) setLocalizedText(label, saletext::kOk);
    showSaleTitle(content_, saletext::kPurchaseSuccessful);
    return true;
}

void LayerPurchaseComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kCloseTag) close();
}

}  // namespace game
