#pragma once
// The settings panel, opened from the lobby's settings button and from the level HUD: sound
// effects and music on or off, the language picker, the mailbox (in the lobby, with its unread
// count) and the quit dialogs (inside a level, the leave-level confirmation, or the warning
// when event items were collected in the level). The background music is started and stopped
// here.
//
// Stored: "asound" and "amusic", 0 = on (the default), any other value off.
//
// Layout (layout-name entries): the root of entry 2543, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the title ("Text" of 17), a caption (2552), the language flag (2553) and
// the buttons: close (5) and done (2549, label "Text") tag 0, language (1670) tag 1, sound
// (2554) tag 2 and music (2556) tag 3, each with its name ("Text"), an off sign (2555) and an
// on sign ("on_sign") in the same place, quit (2558) tag 4 and mailbox (2559) tag 5 with its
// unread badge (413, count "Text"); the credits button "btn_credits" (tag 6, label "Text")
// opens the credits over the panel.
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerSettings : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2543;
    static constexpr const char* kNodeName = "LayerSetting";
    static constexpr const char* kMusicOffKey = "amusic";
    static constexpr const char* kMusicFile = "take/kvx_dad_signal.mp3";
    static constexpr const char* kFlagFramePrefix = "delegation/hide/menu_bg13_ui_";

    enum Tag { kCloseTag = 0, kLanguageTag = 1, kSoundTag = 2, kMusicTag = 3, kQuitTag = 4, kMailboxTag = 5, kCreditsTag = 6 };

    // Where the panel is opened: 0 the lobby, 1 inside a level; set by the opener just before
    // creating it.
    static int type;
    // Audio id of the looped music; -1 before any was started.
    static int musicId;

    static bool isSoundOn();
    static bool isMusicOn();
    // Starts the looped music when music is on and none is playing.
    static void playMusicIfEnabled();
    // Whether leaving the level now loses event items: the quest's pending progress or the
    // tickets of any event collected in the level.
    static bool levelHasEventItems();
    // The flag frame of the current language.
    static std::string flagFrameName();

    ENGINE_CREATE_FUNC(LayerSettings)
    bool init() override;
    ~LayerSettings() override;
    const char* typeName() const override { return "LayerSettings"; }

    void refreshView();
    void onLanguageChanged();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button(int tag) const;
    engine::Node* soundOffSign() const { return soundOff_; }
    engine::Node* musicOffSign() const { return musicOff_; }
    engine::Node* soundOnSign() const { return soundOn_; }
    engine::Node* musicOnSign() const { return musicOn_; }
    engine::Node* unreadBadge() const { return badge_; }
    engine::Text* unreadText() const { return badgeText_; }
    engine::Node* flag() const { return flag_; }

private:
    void toggleSound();
    void toggleMusic();
    void quit();
    // Adds `panel` to this panel's parent under `name`, unless one of that name is open.
    void openBeside(engine::Node* panel, const std::string& name);

    engine::Widget* buttons_[kCreditsTag + 1] = {};
    engine::Text* creditsLabel_ = nullptr;
    engine::Node* soundOff_ = nullptr;
    engine::Node* musicOff_ = nullptr;
    engine::Node* soundOn_ = nullptr;
    engine::Node* musicOn_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Text* badgeText_ = nullptr;
    engine::Node* flag_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* caption_ = nullptr;
    engine::Text* doneLabel_ = nullptr;
};

}  // namespace game
