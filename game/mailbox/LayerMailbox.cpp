#include "game/mailbox/LayerMailbox.h"

#include <algorithm>
#include <string>

#include "engine/layout/LayoutDiagnostics.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/CoinWidgetHost.h"
#include "game/mailbox/MailList.h"
#include "game/mailbox/NodeMailRow.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {

constexpr int kEmptyPanelEntry = 6;
constexpr int kListPanelEntry = 7;
constexpr int kEmptyTextEntry = 8;
constexpr int kListTitleEntry = 9;
constexpr int kListEntry = 10;
constexpr int kDetailTitleEntry = 11;
constexpr int kClaimedMarkEntry = 12;
constexpr int kValueEntry = 13;
constexpr int kClaimedNoteEntry = 14;
constexpr int kClaimEntry = 15;
constexpr int kDeleteEntry = 16;

constexpr int kTitleRow = 539;
constexpr int kListTitleRow = 540;
constexpr int kRankBeforeRow = 541;
constexpr int kRankAfterRow = 542;
constexpr int kEmptyRow = 544;
constexpr int kClaimRow = 545;
constexpr int kClaimedRow = 546;

constexpr float kDetailTitleWidth = 240.0f;
constexpr float kRowX = 7.0f;
constexpr float kRowTopMargin = 10.0f;
// Where on the value text the coins set off, and where they land beside the coin widget.
constexpr float kFlightStartInValue = 50.0f;
constexpr float kCoinWidgetOffsetX = -84.0f;
constexpr float kTallCoinWidgetOffsetY = 160.0f;
// Longer than the two taps of one quick double tap, shorter than a player's next deliberate press.
constexpr float kDeleteGuardSeconds = 0.4f;

}  // namespace

std::string LayerMailbox::rankText(int rank, int language) {
    if (language != 0) return std::to_string(rank) + " ";
    // English ordinals: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
    const int lastTwo = (rank < 0 ? -rank : rank) % 100;
    const int last = lastTwo % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(rank) + suffix + " ";
}

bool LayerMailbox::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    if (engine::Text* heading = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(heading, kTitleRow);
    empty_ = childByEntry(content_, kEmptyPanelEntry);
    if (auto* text = childByEntryAs<engine::Text>(empty_, kEmptyTextEntry)) setLocalizedText(text, kEmptyRow, 2);
    listPanel_ = childByEntry(content_, kListPanelEntry);
    if (auto* text = childByEntryAs<engine::Text>(listPanel_, kListTitleEntry)) setLocalizedText(text, kListTitleRow);
    list_ = childByEntryAs<engine::ScrollView>(listPanel_, kListEntry);
    if (list_) {
        list_->removeAllChildren();
        list_->setScrollBarWidth(0);
        // Rows out of the window are hidden, not drawn; one across its edge is cut there.
        list_->addScrollEventListener([this](engine::Ref*, engine::ScrollView::EventType) { showRowsInWindow(); });
    }
    title_ = childByEntryAs<engine::Text>(listPanel_, kDetailTitleEntry);
    if (title_) {
        // Wrapped at word (or, in the scripts without spaces, character) breaks to the column.
        title_->setTextAreaSize({kDetailTitleWidth, 0});
        title_->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    claimed_ = childByEntry(listPanel_, kClaimedMarkEntry);
    value_ = childByEntryAs<engine::Text>(listPanel_, kValueEntry);
    claimedNote_ = childByEntry(listPanel_, kClaimedNoteEntry);
    if (engine::Text* note = textChild(claimedNote_)) setLocalizedText(note, kClaimedRow);
    claim_ = bindButton(childByEntry(listPanel_, kClaimEntry), kClaimTag);
    if (engine::Text* label = textChild(claim_)) setLocalizedText(label, kClaimRow);
    delete_ = bindButton(childByEntry(listPanel_, kDeleteEntry), kDeleteTag);
    selected_ = 0;
    refreshView();
    return true;
}

void LayerMailbox::select(int index) {
    selected_ = index;
    refreshView();
}

void LayerMailbox::refreshView() {
    const std::vector<Mail>& mails = MailList::mails();
    if (mails.empty()) {
        // No row is left standing for a mail that is gone.
        for (NodeMailRow* row : rows_) row->removeFromParent();
        rows_.clear();
        if (empty_) empty_->setVisible(true);
        if (listPanel_) listPanel_->setVisible(false);
        return;
    }
    if (empty_) empty_->setVisible(false);
    if (listPanel_) listPanel_->setVisible(true);
    if (rows_.size() != mails.size()) {
        rebuildRows();
    } else {
        for (NodeMailRow* row : rows_) row->refreshView(row->index() == selected_);
    }

    const Mail mail = MailList::mailAt(selected_);
    if (title_) {
        setLocalizedText(title_, localizedString(kRankBeforeRow) + rankText(mail.type, currentLanguage()) +
                                     localizedString(kRankAfterRow));
    }
    if (value_) value_->setString(FeatureStrings::formatThousands(mail.value));
    if (claimed_) claimed_->setVisible(mail.read);
    if (claimedNote_) claimedNote_->setVisible(mail.read);
    if (delete_) delete_->setVisible(mail.read);
    if (claim_) claim_->setVisible(!mail.read);
}

void LayerMailbox::rebuildRows() {
    for (NodeMailRow* row : rows_) row->removeFromParent();
    rows_.clear();
    if (!list_) return;
    const size_t n = MailList::mails().size();
    // The rows hang from the top of a list at least as tall as the window; it scrolls once they
    // reach past its bottom.
    const float height = std::max(list_->getContentSize().height,
                                  static_cast<float>(n) * kRowPitch * kRowScale + kRowTopMargin);
    list_->setInnerContainerSize({list_->getContentSize().width, height});
    for (size_t i = 0; i < n; ++i) {
        NodeMailRow* row = NodeMailRow::create(this, static_cast<int>(i));
        if (!row) continue;
        row->setScale(kRowScale);
        row->refreshView(static_cast<int>(i) == selected_);
        row->setPosition(kRowX, height - static_cast<float>(i) * kRowPitch * kRowScale - kRowTopMargin);
        list_->addChild(row);
        rows_.push_back(row);
    }
    list_->jumpToTop();
    showRowsInWindow();
}

void LayerMailbox::showRowsInWindow() {
    if (!list_) return;
    for (NodeMailRow* row : rows_) {
        const float top = row->getPositionY();
        row->setVisible(list_->showsContentBand(top - kRowPitch * kRowScale, top));
    }
}

void LayerMailbox::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kCloseTag: close(); break;
        case kClaimTag:
            playSoundEffect(kClickSound);
            claimSelected();
            break;
        case kDeleteTag:
            playSoundEffect(kClickSound);
            deleteSelected();
            break;
        default: break;
    }
}

void LayerMailbox::claimSelected() {
    const int coins = MailList::claim(selected_);
    if (coins <= 0) return;
    refreshView();
    // Paid already: the coins only fly, and only where the screen below shows its wallet.
    engine::Node* parent = getParent();
    // The screen below that shows a coin widget, or none (a level has none).
    const CoinWidgetHost* host = CoinWidgetHost::around(parent);
    engine::Node* widget = host ? host->coinWidgetNode() : nullptr;
    const auto* screen = dynamic_cast<const engine::Node*>(host);
    if (!widget || !screen || !value_) return;
    engine::Vec2 to = widget->getPosition() + engine::Vec2(kCoinWidgetOffsetX, 0);
    if (isTallScreen()) to.y += kTallCoinWidgetOffsetY;
    // The landing point is in the screen's coordinates, so the coins fly on the screen.
    auto* flightLayer = const_cast<engine::Node*>(screen);
    const engine::Vec2 from = value_->convertToWorldSpace({kFlightStartInValue, kFlightStartInValue});
    CoinCounter::flyCoins(flightLayer, flightLayer->convertToNodeSpace(from), to, coins);
}

void LayerMailbox::deleteSelected() {
    // The next mail moves up under the button that stays where it was, so the second tap of a
    // double tap would take it too: a removal holds the button back for a moment.
    if (deleteGuarded_) return;
    // Only a claimed mail can go: an unread one still owes its coins.
    if (MailList::mailAt(selected_).read) {
        MailList::removeMail(selected_);
        deleteGuarded_ = true;
        runAfterDelay(
            this, [this] { deleteGuarded_ = false; }, kDeleteGuardSeconds);
    }
    const int last = static_cast<int>(MailList::mails().size()) - 1;
    if (selected_ > last) selected_ = last;
    refreshView();
}

}  // namespace game
