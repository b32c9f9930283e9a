#pragma once
// The leave-level confirmation. Quitting after the first shot counts as losing (the
// level-failed panel follows); before it the player goes back to the lobby without losing a
// life. Keeping on playing returns a player who ran out of shots to the out-of-shots offer.
// Its buttons act once.
//
// Layout (layout-name entries): root 2458, its entry 1 dimmed; the panel is entry 4 of entry
// 3 with the title 17 (label "Text"), the message "next_life_caption", the close button 5 and
// "btn_no" (keep playing, tag 0) and "btn_yes" (quit, tag 1), each with a label "Text".
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelDirectory.h"

namespace game {

class LayerQuitLevelConfirm : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2458;
    static constexpr int kQuitTag = 1;
    // The node name it is added under.
    static constexpr const char* kNodeName = kQuitLevelConfirmNodeName;
    // A shot was fired in this level (the board sets it; every new play scene clears it).
    static inline bool hasPlayed = false;

    ENGINE_CREATE_FUNC(LayerQuitLevelConfirm)
    bool init() override;
    const char* typeName() const override { return "LayerQuitLevelConfirm"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

private:
    void quit();
    void keepPlaying();
};

}  // namespace game
