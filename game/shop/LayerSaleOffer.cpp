/*
 * Builds the panel of one offer from its SaleKinds row and turns its buttons into a close or a
 * message to the host. init finds the row by kind_, opens the layout, binds the buttons, fills the
 * texts and arranges an idle loop to follow the opening. Buying grants nothing here and leaves the
 * panel open.
 */
#include "game/shop/LayerSaleOffer.h"

#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/HostBridge.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleLayoutTexts.h"
#include "game/shop/SaleTexts.h"

namespace game {

bool LayerSaleOffer::init() {
    if (!Layer::init()) return false;
    const SaleKind* offer = SaleKinds::of(kind_);
    if (!offer) return false;
    if (!openLayout(offer->panelLayout, offer->openLastFrame)) return showsLoadFailure();

    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    // A positive buyParent names a node under the frame that holds the buy button; otherwise the
    // button is sought in the panel's content.
    engine::Node* buyParent = offer->buyParent > 0 ? childByEntries(root_, {kFrameEntry, offer->buyParent}) : content_;
    buyButton_ = bindButton(childByEntry(buyParent, offer->buyEntry), kBuyTag);
    fillTexts(*offer);

    if (offer->loopFirstFrame > 0) {
        const int first = offer->loopFirstFrame;
        const int last = offer->openLastFrame;
        // Waits for the opening at 60 frames a second, so a last frame of 90 starts the loop after
        // 1.5 s.
        scheduleOnce(
            [this, first, last](float) {
                // A panel already closing keeps its timeline, or the loop would cut into the
                // closing frames.
                if (timeline_ && !closing_) timeline_->gotoFrameAndPlay(first, last, true);
            },
            static_cast<float>(last) / 60.0f, "sale_offer_loop");
    }
    return true;
}

void LayerSaleOffer::fillTexts(const SaleKind& offer) {
    showSaleTitle(content_, saletext::row(offer.titleRow));
    engine::Node* frame = childByEntry(root_, kFrameEntry);
    for (const SaleLabel& label : offer.labels) {
        engine::Node* parent = label.underFrame ? frame : content_;
        // Entry 0 means the label sits directly under the frame or the content. A label whose text
        // is not found is skipped, and the rest are still filled.
        if (label.parentEntry != 0) parent = childByEntry(parent, label.parentEntry);
        engine::Text* text = saleLabelText(childByEntry(parent, label.entry));
        if (!text) continue;
        if (label.lines > 0)
            setLocalizedText(text, saletext::row(label.row), label.lines);
        else
            setLocalizedText(text, saletext::row(label.row));
    }
}

void LayerSaleOffer::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // init fails for a kind without a row, so the row is used below unchecked.
    const SaleKind* offer = SaleKinds::of(kind_);
    switch (tagOf(sender)) {
        case kCloseTag:
            // The loop may still be waiting if the player closes during the opening. The key must
            // match the one given in init.
            unschedule("sale_offer_loop");
            close(kCloseSound, offer->closeFirstFrame, offer->closeLastFrame,
                  [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            break;
        case kBuyTag:
            // Asked again on every tap while the host has not answered: the delivery grants each
            // purchase it reports once.
            playSoundEffect(kClickSound);
            sendHostMessage(offer->buyMessage);
            break;
        default: break;
    }
}

}  // namespace game
