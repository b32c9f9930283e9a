#include "game/popups/LayerSettings.h"

#include <string>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/base/TicketChannel.h"
#include "game/base/UnreadMail.h"
#include "game/popups/LayerCredits.h"
#include "game/popups/LayerLanguageSelect.h"
#include "game/popups/LayerQuitGame.h"
#include "game/popups/LayerQuitLevelWarning.h"
#include "game/ui/PanelDirectory.h"

namespace game {

int LayerSettings::type = 0;
int LayerSettings::musicId = -1;

namespace {

constexpr int kDoneEntry = 2549;
constexpr int kLanguageEntry = 1670;
constexpr int kSoundEntry = 2554;
constexpr int kOffSignEntry = 2555;
constexpr int kMusicEntry = 2556;
constexpr int kQuitEntry = 2558;
constexpr int kMailboxEntry = 2559;
constexpr int kBadgeEntry = 413;
constexpr int kCaptionEntry = 2552;
constexpr int kFlagEntry = 2553;
// A switch shows its state beside its name whichever way it is set, not only when it is off.
constexpr const char* kOnSignName = "on_sign";
constexpr const char* kCreditsButtonName = "btn_credits";

constexpr int kTitleRow = 29;
constexpr int kCaptionRow = 30;
constexpr int kDoneRow = 31;
constexpr int kSoundRow = 596;
constexpr int kMusicRow = 597;
constexpr int kMailRow = 598;
constexpr int kQuitRow = 599;
constexpr int kChooseRow = 601;
constexpr int kOnRow = 602;
constexpr int kOffRow = 603;

struct ButtonWord {
    int tag;
    int row;
};
// The word on each button's "Text"; set again on a language change like every other text.
constexpr ButtonWord kButtonWords[] = {{LayerSettings::kLanguageTag, kChooseRow},
                                       {LayerSettings::kSoundTag, kSoundRow},
                                       {LayerSettings::kMusicTag, kMusicRow},
                                       {LayerSettings::kQuitTag, kQuitRow},
                                       {LayerSettings::kMailboxTag, kMailRow}};

constexpr int kInLevel = 1;
constexpr const char* kLanguagePickerName = "LayerLanguages";

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setRow(engine::Node* node, int row) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) setLocalizedText(text, row);
}

// The opposite of a stored on/off switch: 0 (on) becomes 1, anything else 0.
void flipSwitch(const char* key) { setStoredInt(key, getStoredInt(key, 0) == 0 ? 1 : 0); }

}  // namespace

// --- rules ----------------------------------------------------------------------------------

bool LayerSettings::isSoundOn() { return game::isSoundOn(); }

bool LayerSettings::isMusicOn() { return getStoredInt(kMusicOffKey, 0) == 0; }

void LayerSettings::playMusicIfEnabled() {
    if (!isMusicOn()) return;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (musicId != -1 && audio.isPlaying(musicId)) return;
    musicId = audio.play(kMusicFile, true, 1.0f);
}

bool LayerSettings::levelHasEventItems() {
    return LayerQuitLevelWarning::hasCollectedEventItems() || TicketChannel::anyCollected();
}

std::string LayerSettings::flagFrameName() {
    return kFlagFramePrefix + std::to_string(languageListPosition() + 1) + ".png";
}

// --- panel ----------------------------------------------------------------------------------

bool LayerSettings::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();

    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    buttons_[kCloseTag] = bindButton(childByEntry(content_, kDoneEntry), kCloseTag);
    buttons_[kLanguageTag] = bindButton(childByEntry(content_, kLanguageEntry), kLanguageTag);
    buttons_[kSoundTag] = bindButton(childByEntry(content_, kSoundEntry), kSoundTag);
    buttons_[kMusicTag] = bindButton(childByEntry(content_, kMusicEntry), kMusicTag);
    buttons_[kQuitTag] = bindButton(childByEntry(content_, kQuitEntry), kQuitTag);
    buttons_[kMailboxTag] = bindButton(childByEntry(content_, kMailboxEntry), kMailboxTag);
    buttons_[kCreditsTag] = bindButton(engine::findChild(content_, kCreditsButtonName), kCreditsTag);
    creditsLabel_ = textChild(buttons_[kCreditsTag]);
    soundOff_ = childByEntry(buttons_[kSoundTag], kOffSignEntry);
    musicOff_ = childByEntry(buttons_[kMusicTag], kOffSignEntry);
    soundOn_ = engine::findChild(buttons_[kSoundTag], kOnSignName);
    musicOn_ = engine::findChild(buttons_[kMusicTag], kOnSignName);
    badge_ = childByEntry(buttons_[kMailboxTag], kBadgeEntry);
    badgeText_ = textChild(badge_);

    title_ = textChild(childByEntry(content_, kTitleEntry));
    caption_ = childByEntryAs<engine::Text>(content_, kCaptionEntry);
    doneLabel_ = textChild(buttons_[kCloseTag]);
    flag_ = childByEntry(content_, kFlagEntry);

    refreshView();
    engine::NotificationCenter& center = engine::NotificationCenter::instance();
    center.addObserver(this, notify::kMailChanged, [this] { onLanguageChanged(); });
    center.addObserver(this, notify::kLanguageChanged, [this] { onLanguageChanged(); });
    return true;
}

LayerSettings::~LayerSettings() { engine::NotificationCenter::instance().removeAllObservers(this); }

engine::Widget* LayerSettings::button(int tag) const {
    return tag >= 0 && tag <= kCreditsTag ? buttons_[tag] : nullptr;
}

void LayerSettings::refreshView() {
    const bool inLevel = type == kInLevel;
    showIf(buttons_[kMailboxTag], !inLevel);
    showIf(buttons_[kQuitTag], inLevel);
    if (!inLevel) {
        const int unread = UnreadMail::count();
        showIf(badge_, unread > 0);
        if (badgeText_ && unread > 0) setLocalizedText(badgeText_, std::to_string(unread));
    }
    if (title_) setLocalizedText(title_, kTitleRow);
    if (caption_) setLocalizedText(caption_, kCaptionRow);
    if (doneLabel_) setLocalizedText(doneLabel_, kDoneRow);
    if (creditsLabel_) setLocalizedText(creditsLabel_, LayerCredits::kTitleRow);
    for (const ButtonWord& word : kButtonWords) {
        if (engine::Text* label = textChild(buttons_[word.tag])) setLocalizedText(label, word.row);
    }
    for (engine::Node* sign : {soundOn_, musicOn_}) setRow(sign, kOnRow);
    for (engine::Node* sign : {soundOff_, musicOff_}) setRow(sign, kOffRow);
    showIf(soundOff_, !isSoundOn());
    showIf(musicOff_, !isMusicOn());
    showIf(soundOn_, isSoundOn());
    showIf(musicOn_, isMusicOn());
    const std::string frame = flagFrameName();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(flag_)) {
        sprite->setSpriteFrame(frame);
    } else if (auto* image = dynamic_cast<engine::ImageView*>(flag_)) {
        image->loadTexture(frame);
    }
}

void LayerSettings::onLanguageChanged() {
    refreshView();
    engine::NotificationCenter::instance().post(notify::kUpdateLanguage);
}

void LayerSettings::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kCloseTag:
            close();
            break;
        case kLanguageTag:
            playSoundEffect(kClickSound);
            // One picker at a time, however fast the taps come.
            if (!getChildByName(kLanguagePickerName)) {
                if (LayerLanguageSelect* picker = LayerLanguageSelect::create()) addChild(picker, 0, kLanguagePickerName);
            }
            break;
        case kSoundTag:
            playSoundEffect(kClickSound);
            toggleSound();
            break;
        case kMusicTag:
            playSoundEffect(kClickSound);
            toggleMusic();
            break;
        case kQuitTag:
            playSoundEffect(kClickSound);
            quit();
            break;
        case kCreditsTag:
            playSoundEffect(kClickSound);
            if (!getChildByName(LayerCredits::kNodeName)) {
                if (LayerCredits* credits = LayerCredits::create()) addChild(credits, 0, LayerCredits::kNodeName);
            }
            break;
        case kMailboxTag:
            openBeside(PanelDirectory::create(PanelId::mailbox), kMailboxNodeName);
            break;
        default:
            break;
    }
}

void LayerSettings::toggleSound() {
    flipSwitch(kSoundOffKey);
    refreshView();
}

void LayerSettings::toggleMusic() {
    if (!isMusicOn()) {
        setStoredInt(kMusicOffKey, 0);
        playMusicIfEnabled();
    } else {
        setStoredInt(kMusicOffKey, 1);
        engine::AudioEngine& audio = engine::AudioEngine::instance();
        if (musicId != -1) {
            audio.stop(musicId);
        } else {
            audio.stopAll();
        }
    }
    refreshView();
}

void LayerSettings::quit() {
    if (type != kInLevel) {
        openBeside(LayerQuitGame::create(), LayerQuitGame::kNodeName);
        return;
    }
    // The parent is kept before closing: the next panel goes where this one was.
    engine::RefPtr<engine::Node> parent(getParent());
    close();
    if (!parent) return;
    if (!levelHasEventItems()) {
        playSoundEffect(kClickSound);
        PanelDirectory::open(PanelId::quitLevelConfirm, parent.get(), 0, kQuitLevelConfirmNodeName);
    } else if (LayerQuitLevelWarning* warning = LayerQuitLevelWarning::create()) {
        parent->addChild(warning, 0, LayerQuitLevelWarning::kNodeName);
    }
}

void LayerSettings::openBeside(engine::Node* panel, const std::string& name) {
    engine::Node* parent = getParent();
    if (!panel || !parent || parent->getChildByName(name)) return;
    parent->addChild(panel, 0, name);
}

}  // namespace game
