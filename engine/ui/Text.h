#pragma once
// A text widget: a string in a TTF or system font with a color (alpha included), an outline
// and an alignment. Its size comes from TextMetrics, the measurement the drawing backend also
// fits its glyphs into, so code that scales a text to fit a box gets the same scale headless
// and in a window.
//
// Without a text area the widget is as large as its laid-out text. A text area (given as its
// content size, in code or by a layout) wraps the text at the area's width and fixes the
// widget's size; a zero in either direction follows the text. `getVirtualRendererSize` is
// always the laid-out text itself, unscaled, whatever the area.
#include <string>

#include "engine/core/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 20;

    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& font, float fontSize);
    bool init() override;
    const char* typeName() const override { return "Text"; }

    const std::string& getString() const { return label_->getString(); }
    std::string describeText() const override { return getString(); }
    void setString(const std::string& text);
    // A font file (found through FileUtils) or a system font name.
    const std::string& getFontName() const { return label_->getFontName(); }
    void setFontName(const std::string& font);
    // The ISO 15924 script ("Thai", "Deva"; empty: guessed from the text) and the language tag
    // the text is measured, broken and drawn in. The engine knows no languages: the game says.
    const std::string& getScript() const { return label_->getScript(); }
    const std::string& getLanguage() const { return label_->getLanguage(); }
    void setScript(const std::string& iso15924, const std::string& language);
    float getFontSize() const { return label_->getFontSize(); }
    // Sizes that are not positive finite numbers count as 0: the text then measures empty.
    void setFontSize(float size);

    // The text's own color; the node's color and opacity still cascade over it.
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    void setTextColor(const Color4B& color) { label_->setTextColor(color); }
    void enableOutline(const Color4B& color, int size = 1) { label_->enableOutline(color, size); }
    void disableOutline() { label_->disableOutline(); }
    int getOutlineSize() const { return label_->getOutlineSize(); }
    const Color4B& getOutlineColor() const { return label_->getOutlineColor(); }

    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
    void setTextHorizontalAlignment(TextHAlignment a) { label_->setHorizontalAlignment(a); }
    void setTextVerticalAlignment(TextVAlignment a) { label_->setVerticalAlignment(a); }

    // The text area; Size() for none.
    const Size& getTextAreaSize() const { return label_->getDimensions(); }
    void setTextAreaSize(const Size& size);
    // A size from outside is the text area.
    void setContentSize(const Size& size) override { setTextAreaSize(size); }

    // The laid-out text, unscaled: the widest line and the height of all lines.
    Size getVirtualRendererSize() const;
    int getLineCount() const { return label_->getLineCount(); }

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    void relayout();

    RefPtr<Label> label_;  // measures and draws; not part of the tree
};

}  // namespace engine
