/*
 * Draws one mail of the list and passes taps on it to the popup. A row stores no mail, only an
 * index: each refresh asks MailList for the mail at that position, so the row follows whatever the
 * list holds there now. Building the row looks up the layout's nodes, prepares the grey icon and
 * registers for mail changes, after which bind() can point the same row at another mail. The glow
 * is not remembered either; it lasts until the next refresh that passes false.
 */
#include "game/mailbox/NodeMailRow.h"

#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/ShaderEffectSprite.h"

namespace game {

namespace {

constexpr int kButtonEntry = 20;
constexpr int kAgeEntry = 21;
constexpr int kNameEntry = 22;
constexpr int kFromEntry = 23;
constexpr int kGlowEntry = 24;
constexpr int kIconEntry = 25;
constexpr int kIconCoinEntry = 26;

constexpr int kNameRow = 539;
constexpr int kFromRow = 543;
constexpr int kUnreadFrame = 0;
constexpr int kReadFrame = 1;

}  // namespace

NodeMailRow* NodeMailRow::create(LayerMailbox* owner, int index) {
    return engine::createRefWith(&NodeMailRow::initWith, owner, index);
}

// The observer's callback captures this row, so it must be gone before the row is.
NodeMailRow::~NodeMailRow() { engine::NotificationCenter::instance().removeAllObservers(this); }

bool NodeMailRow::initWith(LayerMailbox* owner, int index) {
    if (!Node::init()) return false;
    owner_ = owner;
    index_ = index;
    const std::string file = layoutName(kLayoutEntry);
    engine::Node* root = engine::LayoutReader::createNode(file);
    if (root) {
        addChild(root);
        timeline_ = runLayoutTimeline(root, file, kUnreadFrame, kUnreadFrame, false);
    }
    button_ = childByEntryAs<engine::Widget>(root, kButtonEntry);
    if (button_) {
        button_->setSwallowTouches(false);
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
    }
    age_ = childByEntryAs<engine::Text>(root, kAgeEntry);
    name_ = childByEntryAs<engine::Text>(root, kNameEntry);
    if (name_) setLocalizedText(name_, kNameRow);
    from_ = childByEntryAs<engine::Text>(root, kFromEntry);
    if (from_) setLocalizedText(from_, kFromRow, 2);
    glow_ = childByEntry(root, kGlowEntry);
    auto* icon = childByEntryAs<engine::Sprite>(root, kIconEntry);
    auto* coin = childByEntryAs<engine::Sprite>(icon, kIconCoinEntry);
    if (icon && icon->getParent()) {
        // The grey copy is a sibling laid over the coloured icon at the same z-order. It is added
        // later and so is drawn on top when visible, and refreshView() only has to switch the
        // copy.
        greyIcon_ = ShaderEffectSprite::createGreyCopy(icon);
        if (greyIcon_) icon->getParent()->addChild(greyIcon_, icon->getLocalZOrder());
        // The coin's grey copy sits in the icon's, where the coin sits in the icon.
        if (engine::Sprite* greyCoin = coin && greyIcon_ ? ShaderEffectSprite::createGreyCopy(coin) : nullptr)
            greyIcon_->addChild(greyCoin);
    }
    // Each mail change clears the glow of the row, so the popup has to refresh the selected row
    // with true afterwards.
    engine::NotificationCenter::instance().addObserver(this, notify::kMailChanged, [this] { refreshView(false); });
    refreshView(false);
    return true;
}

// Reuses the built nodes for another mail; the button keeps working because its callback reads
// owner_ and index_ at the time of the tap.
void NodeMailRow::bind(LayerMailbox* owner, int index) {
    owner_ = owner;
    index_ = index;
    refreshView(false);
}

void NodeMailRow::refreshView(bool selected) {
    // If the list has shrunk below this index, mailAt() answers an all-zero mail and the row is
    // drawn as unread.
    const Mail mail = MailList::mailAt(index_);
    if (glow_) glow_->setVisible(selected);
    const engine::Color4B colour = mail.read ? kReadColour : kUnreadColour;
    for (engine::Text* text : {age_, name_, from_}) {
        if (text) text->setTextColor(colour);
    }
    if (timeline_) timeline_->gotoFrameAndPause(mail.read ? kReadFrame : kUnreadFrame);
    if (greyIcon_) greyIcon_->setVisible(mail.read);
    if (age_) {
        // Whole days only: a mail sent a day and a half ago shows "1D". A sending time ahead of
        // the local clock gives a negative age, which is shown as "0D".
        const int64_t days = (static_cast<int64_t>(localClockSeconds()) - mail.time) / kClockDaySeconds;
        age_->setString(std::to_string(days > 0 ? days : 0) + "D");
    }
}

// The feedback needs every touch phase, while sound and selection wait for the finger to be lifted
// on the button.
void NodeMailRow::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    if (owner_) owner_->select(index_);
}

}  // namespace game
