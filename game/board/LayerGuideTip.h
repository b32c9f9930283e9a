#pragma once
// The tip box of the in-level aim guides: a text box and a pointer that the aim sweep moves to
// the point the aim line runs to. Hidden until shown; the board hides it again when a touch
// begins, which ends the sweep.
//
// Its layout is full-screen and sits 80 higher on tall screens, so a pointer position given in
// the parent's space is lowered by the same amount to land on that point.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"

namespace engine {
class Text;
}

namespace game {

class LayerGuideTip : public engine::Layer {
public:
    static constexpr int kLayoutEntry = 118;
    static constexpr int kTextBoxEntry = 4;
    static constexpr int kPointerEntry = 121;
    static constexpr float kTallScreenLift = 80.0f;

    ENGINE_CREATE_FUNC(LayerGuideTip)
    bool init() override;
    const char* typeName() const override { return "LayerGuideTip"; }

    // Makes the tip visible with `text` spread over `textStyle` lines and its box at y = boxY.
    void show(const std::string& text, int textStyle, int boxY);
    // The pointer goes to `p` (the parent's space).
    void setPointerPosition(const engine::Vec2& p);
    // Box and pointer out of sight while a panel covers the board; the tip still counts as
    // shown, since hiding the tip itself is what ends a sweep.
    void setHeld(bool held);
    bool isHeld() const { return held_; }

    engine::Node* layout() const { return layout_; }
    engine::Node* textBox() const { return textBox_; }
    engine::Text* label() const { return label_; }
    engine::Node* pointer() const { return pointer_; }

private:
    engine::Node* layout_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* textBox_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Node* pointer_ = nullptr;
    bool held_ = false;
};

}  // namespace game
