/*
 * Lets the player pick a language from a scrolling list and applies the choice at once, while the
 * picker stays open. Init binds each button with a tag derived from its list position, and
 * onButtonTouch turns the tag back into a language through languageOfTag. The selection frame
 * follows the chosen button, and refreshView sets the title and done label again.
 */
#include "game/popups/LayerLanguageSelect.h"

#include <string>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/popups/LayerSettings.h"

namespace game {

namespace {

constexpr int kDoneEntry = 1667;
constexpr int kListEntry = 10;
constexpr int kSelectionFrameEntry = 1669;
constexpr int kLanguageButtonEntry = 1670;
constexpr int kTitleRow = 30;
constexpr int kDoneRow = 31;

}  // namespace

// List positions start at 0, so tag 2 is position 0 and tag 31 is position 29.
int LayerLanguageSelect::languageOfTag(int tag) { return languageAtListPosition(tag - kFirstLanguageTag); }

bool LayerLanguageSelect::init() {
    if (!Layer::init()) return false;
    // The picker opens over the settings panel, which already dims the screen.
    if (!openLayout(kLayoutEntry, 20, kContentEntry, false)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    done_ = bindButton(childByEntry(content_, kDoneEntry), kDoneTag);
    list_ = childByEntries(root_, {LayerPanel::kFrameEntry, kListEntry});
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(list_)) scroll->setScrollBarWidth(0);
    frame_ = childByEntry(list_, kSelectionFrameEntry);

    const std::string prefix = layoutName(kLanguageButtonEntry);
    // This is a position in the list, not a language number, so it can be compared with k below.
    const int selected = languageListPosition();
    for (int k = 0; k < kLanguageCount && list_ && !prefix.empty(); ++k) {
        // Names count from 1 and tags from 2: position 0 has the suffix "1" and tag 2.
        languages_[k] = bindButton(engine::findChild(list_, prefix + std::to_string(k + 1)), k + kFirstLanguageTag);
        // Each name is written in its own script, whatever language the game is in: it takes
        // that language's font (and script) rather than the current one's.
        applyLanguageFont(textChild(languages_[k]), languageAtListPosition(k));
        if (k == selected) moveFrameTo(languages_[k]);
    }
    title_ = textChild(childByEntry(content_, kTitleEntry));
    doneLabel_ = textChild(done_);
    // Comes after title_ and doneLabel_ are found, since refreshView skips null labels.
    refreshView();
    return true;
}

engine::Widget* LayerLanguageSelect::languageButton(int position) const {
    return position >= 0 && position < kLanguageCount ? languages_[position] : nullptr;
}

void LayerLanguageSelect::refreshView() {
    if (title_) setLocalizedText(title_, kTitleRow);
    if (doneLabel_) setLocalizedText(doneLabel_, kDoneRow);
}

void LayerLanguageSelect::moveFrameTo(const engine::Node* button) {
    // The position is copied without conversion, so the frame and the buttons must share a parent.
    if (frame_ && button) frame_->setPosition(button->getPosition());
}

void LayerLanguageSelect::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close(nullptr);
        playSoundEffect(kCloseSound);
    } else if (tag == kDoneTag) {
        playSoundEffect(kCloseSound);
        close(nullptr);
    } else {
        playSoundEffect(kClickSound);
        // Must come before the post and refreshView: listeners and the picker's own labels are to
        // get their texts in the new language.
        setLanguage(languageOfTag(tag));
        moveFrameTo(dynamic_cast<engine::Node*>(sender));
        engine::NotificationCenter::instance().post(notify::kLanguageChanged);
        refreshView();
    }
}

}  // namespace game
