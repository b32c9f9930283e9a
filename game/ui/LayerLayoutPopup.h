#pragma once
// A generic notice over a dimmed background: a layout with a title, a body and a button
// label from the main table. Either button closes it (frames 80..100, removed after 1/3 s).
//
// Layout structure (entries of the layout-name table): entry 1 of the root is the dimmed
// background; the panel is entry 5 of entry 4 of entry 3 of the root; in it entries 5 and 77
// are the buttons, "Text" of entry 77 the button label, "Text" of entry 17 the title and
// entry 458 the body.
#include <string>

#include "engine/ui/Widget.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerLayoutPopup : public LayerPanel {
public:
    static LayerLayoutPopup* create(const std::string& layoutFile, int titleRow, int textRow, int buttonRow,
                                    int textLines);
    ENGINE_CREATE_FUNC(LayerLayoutPopup)
    // The layer and the open sound.
    bool init() override;
    // init() followed by initWithLayout().
    bool init(const std::string& layoutFile, int titleRow, int textRow, int buttonRow, int textLines);
    // Loads the layout and sets the texts (the body in textLines lines when that is 2 or more).
    // False when the layout cannot be loaded.
    bool initWithLayout(const std::string& layoutFile, int titleRow, int textRow, int buttonRow, int textLines);
    const char* typeName() const override { return "LayerLayoutPopup"; }

    engine::Text* titleText() const { return title_; }
    // The caller may overwrite the body (amounts filled in, for example).
    engine::Text* bodyText() const { return body_; }
    engine::Text* buttonText() const { return buttonLabel_; }

    // The common feedback; a released button closes the popup (once: the close sound, frames
    // 80..100, removal after 1/3 s).
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // Layout-name entries of the structure above.
    static constexpr int kDimEntry = 1;
    static constexpr int kContentEntry = 3;
    static constexpr int kFrameEntry = 4;
    static constexpr int kPanelEntry = 5;
    static constexpr int kCloseButtonEntry = 5;
    static constexpr int kConfirmButtonEntry = 77;
    static constexpr int kTitleEntry = 17;
    static constexpr int kBodyEntry = 458;

private:
    engine::Text* title_ = nullptr;
    engine::Text* body_ = nullptr;
    engine::Text* buttonLabel_ = nullptr;
};

}  // namespace game
