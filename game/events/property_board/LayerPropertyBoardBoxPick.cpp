/*
 * Draws the contents of all the boxes up front, lets the player open kPicks of them and grants
 * only those. initWith ties each box's button, tag and drawn content to one index; a touch goes
 * through onButtonTouch to open, which adds the content to opened_. The size of opened_ is the
 * only record of progress: it drives the counter, the collect button and the limit on picks.
 */
#include "game/events/property_board/LayerPropertyBoardBoxPick.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;

constexpr const char* kOpenBoxSound = "kvx_ope_arrow";
constexpr float kIconScale = 0.9f;

}  // namespace

LayerPropertyBoardBoxPick* LayerPropertyBoardBoxPick::create(std::function<void()> done) {
    return engine::createRefWith(&LayerPropertyBoardBoxPick::initWith, std::move(done));
}

bool LayerPropertyBoardBoxPick::initWith(std::function<void()> done) {
    if (!Layer::init()) return false;
    done_ = std::move(done);
    contents_ = Rules::drawBoxes(&RandomPool::next);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (!content_) return true;
    setLocalizedText(textChild(content_->getChildByName("title_label")), localizedString(kTitleRow));
    counter_ = dynamic_cast<engine::Text*>(content_->getChildByName("counter"));
    for (int b = 0; b < Rules::kBoxes; ++b) {
        // Node names count from 1 but tags and indexes from 0: "Node_1" gets tag 0 and shows
        // contents_[0].
        engine::Widget* button = bindButton(content_->getChildByName("Node_" + std::to_string(b + 1)), b);
        boxes_[static_cast<size_t>(b)] = button;
        if (auto* mark = button ? dynamic_cast<engine::Text*>(button->getChildByName("mark")) : nullptr)
            mark->setString("?");
    }
    collect_ = bindButton(content_->getChildByName("btn_collect"), kCollectTag);
    setLocalizedText(textChild(collect_), localizedString(kCollectRow));
    // Has to follow the lookups above, since it skips a null counter_ or collect_; it starts the
    // popup at "(0/3)" with collecting disabled.
    refreshCounter();
    return true;
}

void LayerPropertyBoardBoxPick::refreshCounter() {
    if (counter_) counter_->setString("(" + std::to_string(opened()) + "/" + std::to_string(kPicks) + ")");
    if (collect_) collect_->setEnabled(opened() >= kPicks);
}

void LayerPropertyBoardBoxPick::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    // After a failed layout boxes_ holds only nulls, so no tag is taken for a box and open never
    // gets a null button.
    if (tag >= 0 && tag < Rules::kBoxes && boxes_[static_cast<size_t>(tag)]) return open(tag);
    // The collect button, or the load-failure panel's button standing for it.
    if (tag != kCollectTag && tag != kCloseTag) return;
    // The failure panel has no boxes to open, so there the limit is waived and opened_ goes on
    // empty.
    if (opened() < kPicks && !loadFailure()) return;
    Rules::collectBoxes(opened_);
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, std::move(done_));
}

void LayerPropertyBoardBoxPick::open(int b) {
    engine::Widget* button = boxes_[static_cast<size_t>(b)];
    // A disabled button marks a box already opened, so a box counts once; after the third pick the
    // remaining one stays shut.
    if (opened() >= kPicks || !button->isEnabled()) return;
    playSoundEffect(kOpenBoxSound);
    button->setEnabled(false);
    const auto& [item, amount] = contents_[static_cast<size_t>(b)];
    opened_.emplace_back(item, amount);
    if (engine::Node* mark = button->getChildByName("mark")) mark->setVisible(false);
    if (engine::Node* holder = button->getChildByName("icon"))
        if (engine::Node* icon = ItemInventory::createItemIcon(item, amount, 0, false)) {
            icon->setScale(kIconScale);
            holder->addChild(icon);
        }
    // Runs after opened_ has grown: the third pick gives "(3/3)" and enables the collect button.
    refreshCounter();
}

}  // namespace game
