#pragma once
// The picker of the 30 languages, opened inside the settings panel. A language button stores
// the language, moves the selection frame to it, sets the picker's own texts again and posts
// "lang_changed" (the settings panel refreshes and relays "update_language"); the close and
// done buttons close it.
//
// Layout (layout-name entries): the root of entry 1662; the panel is entry 4 of entry 3 with
// the title ("Text" of 17), the close button (5, tag 0) and the done button (1667, tag 1,
// label "Text"); the scroll list is entry 10 of entry 3, holding the selection frame (1669,
// the kit's ui/selection.png drawn over the chosen button) and the language buttons, named
// entry 1670 followed by 1..30 (list position k has tag k + 2). The buttons' names are the
// layout's texts, the same in every language, each drawn with its own language's font.
#include "game/base/Localization.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerLanguageSelect : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1662;
    static constexpr int kDoneTag = 1;
    // The button of list position k has tag k + kFirstLanguageTag.
    static constexpr int kFirstLanguageTag = 2;

    // The language a button tag chooses (0 for tags outside the list).
    static int languageOfTag(int tag);

    ENGINE_CREATE_FUNC(LayerLanguageSelect)
    bool init() override;
    const char* typeName() const override { return "LayerLanguageSelect"; }

    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The button of list position k (0..29), or null.
    engine::Widget* languageButton(int position) const;
    engine::Node* selectionFrame() const { return frame_; }
    engine::Widget* doneButton() const { return done_; }

private:
    void moveFrameTo(const engine::Node* button);

    engine::Node* list_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Widget* done_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* doneLabel_ = nullptr;
    engine::Widget* languages_[kLanguageCount] = {};
};

}  // namespace game
