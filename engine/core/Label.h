#pragma once
// A line or block of text in a system or TTF font. Its content size comes from TextMetrics:
// shaped in the font file when FileUtils finds it (the file the backend then draws with), the
// advance table otherwise, so layout never depends on which backend draws it. With dimensions
// set, the text wraps at the width and sits in the box by alignment.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/TextShaper.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // `font` is a font file (looked up through FileUtils) or a system font name; a backend
    // that has neither uses its own sans face.
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    static Label* create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                         TextHAlignment hAlign, TextVAlignment vAlign = TextVAlignment::Top);
    ENGINE_CREATE_FUNC(Label)
    bool init() override;
    const char* typeName() const override { return "Label"; }

    const std::string& getString() const { return text_; }
    std::string describeText() const override { return text_; }
    // Returns whether the text changed (the same text again changes nothing).
    bool setString(const std::string& text);
    const std::string& getFontName() const { return face_.font; }
    // A font file that is found measures the text by its own glyphs; the size follows.
    void setFontName(const std::string& font);
    // The ISO 15924 script ("Thai", "Deva"; empty: guessed from the text) and the language tag
    // the text is shaped, broken and drawn in.
    const std::string& getScript() const { return face_.script; }
    const std::string& getLanguage() const { return face_.language; }
    void setScript(const std::string& iso15924, const std::string& language);
    const TextFace& getFace() const { return face_; }
    float getFontSize() const { return fontSize_; }
    // Negative or NaN sizes count as 0 (the label then measures empty).
    void setFontSize(float size);

    // The text's own color; the node color and opacity still cascade over it.
    const Color4B& getTextColor() const { return textColor_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    void enableOutline(const Color4B& color, int size = 1);
    void disableOutline() { outlineSize_ = 0; }
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }

    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setHorizontalAlignment(TextHAlignment a) { hAlign_ = a; }
    void setVerticalAlignment(TextVAlignment a) { vAlign_ = a; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { hAlign_ = h; vAlign_ = v; }

    // A box for the text: a width > 0 wraps at it, a height > 0 fixes the height (text past it
    // is still drawn); 0 in either follows the text.
    const Size& getDimensions() const { return dimensions_; }
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    // Number of lines as laid out now.
    int getLineCount() const;

    // A size given from outside (a layout file, a widget) becomes the dimensions.
    void setContentSize(const Size& s) override { setDimensions(s.width, s.height); }
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    void relayout();

    std::string text_;
    TextFace face_;
    float fontSize_ = 12;
    Size dimensions_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 0};
    int outlineSize_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
};

}  // namespace engine
