/*
 * Binds the sale icon to its lobby node and keeps it current with a one-second tick. Binding may
 * start a due sale; refreshView then carries the scheduler's state into the picture, the
 * visibility and the countdown. A tap only asks for the panel and leaves the stored shown mark as
 * it is.
 */
#include "game/shop/SalesIcon.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LocalClock.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleScheduler.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kButtonEntry = 20;
constexpr int kCountdownEntry = 110;
constexpr const char* kTickKey = "sales_icon_tick";

}  // namespace

// The common binding, not the least form's: the icon decides its visibility itself.
void SalesIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void SalesIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    // Comes before the time left is read, so a sale started here is visible at once.
    SaleScheduler::tryStartRun();
    layoutNode->setVisible(SaleScheduler::remainingSeconds() >= 1);
    playLayoutTimeline(kTimelineEntry);
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    for (int i = 0; i < kPictureCount; ++i) pictures_[i] = childByEntry(button_, kFirstPictureEntry + i);
    countdown_ = textChild(childByEntry(button_, kCountdownEntry));
    refreshView();
    // Drops the tick of an earlier binding before this one is added.
    unschedule(kTickKey);
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
}

void SalesIcon::refreshView() {
    const int left = SaleScheduler::remainingSeconds();
    const SaleKind* kind = SaleKinds::of(SaleScheduler::currentKind());
    // A stored kind outside the table falls back to picture 0; a tap then opens nothing.
    const int shown = kind ? kind->iconPicture : 0;
    for (int i = 0; i < kPictureCount; ++i)
        if (pictures_[i]) pictures_[i]->setVisible(i == shown);
    if (engine::Node* node = layoutNode()) node->setVisible(left >= 1);
    // At -1 the countdown keeps its last text, since the layout node is hidden then.
    if (countdown_ && left >= 0) countdown_->setString(formatClock(left));
}

void SalesIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    SaleScheduler::openPanel();
}

}  // namespace game
