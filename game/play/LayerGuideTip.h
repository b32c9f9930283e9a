#pragma once
// The tip box of the in-level aim guides: a text and a pointer position the aim sweep moves.
// The board hides it when a touch begins, which ends the sweep. It draws nothing of its own
// (the in-level effect layers give it its look).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game {

class LayerGuideTip : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerGuideTip)
    bool init() override {
        if (!Layer::init()) return false;
        setVisible(false);
        return true;
    }
    const char* typeName() const override { return "LayerGuideTip"; }

    // The tip's text with its two layout arguments (lines and width).
    void showText(const std::string& text, int lines, int width) {
        text_ = text;
        lines_ = lines;
        width_ = width;
    }
    void pointTo(const engine::Vec2& point) { pointer_ = point; }

    const std::string& text() const { return text_; }
    engine::Vec2 pointer() const { return pointer_; }
    int lines() const { return lines_; }
    int width() const { return width_; }

private:
    std::string text_;
    engine::Vec2 pointer_;
    int lines_ = 0;
    int width_ = 0;
};

}  // namespace game
