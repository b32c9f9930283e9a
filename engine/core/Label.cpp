/*
 * Keeps a label's content size in step with its text, face, font size and dimensions, and hands
 * the text to the renderer. Setters that affect the size end in relayout, which measures through
 * TextMetrics unless both dimensions are set; colors, outline and alignment only take effect in
 * draw.
 */
#include "engine/core/Label.h"

#include "engine/core/Renderer.h"
#include "engine/core/TextMetrics.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    Label* label = create();
    if (!label) return nullptr;
    // Set directly, since setFontSize below lays the text out anyway.
    label->face_.font = font;
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                     TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create(text, font, fontSize);
    if (!label) return nullptr;
    label->setAlignment(hAlign, vAlign);
    label->setDimensions(dimensions.width, dimensions.height);
    return label;
}

bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    relayout();
    return true;
}

bool Label::setString(const std::string& text) {
    // The size always follows text, font and area, so the same text again lays out the same.
    if (text == text_) return false;
    text_ = text;
    relayout();
    return true;
}

void Label::setFontName(const std::string& font) {
    if (font == face_.font) return;
    face_.font = font;
    relayout();
}

void Label::setScript(const std::string& iso15924, const std::string& language) {
    if (iso15924 == face_.script && language == face_.language) return;
    face_.script = iso15924;
    face_.language = language;
    relayout();
}

void Label::setFontSize(float size) {
    // NaN fails the comparison and becomes 0, as do infinity and sizes from 1e6 up.
    fontSize_ = size > 0 && size < 1e6f ? size : 0;
    relayout();
}

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size > 0 ? size : 0;
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width > 0 ? width : 0, height > 0 ? height : 0);
    relayout();
}

int Label::getLineCount() const {
    // Breaks the text anew on each call, at the width of the dimensions; their height plays no
    // part.
    return static_cast<int>(TextMetrics::breakLines(text_, fontSize_, dimensions_.width, face_).size());
}

void Label::relayout() {
    // A label with a set area takes its size from it; the text need not be measured.
    if (dimensions_.width > 0 && dimensions_.height > 0) {
        // The call names Node because Label's own setContentSize stores the size as dimensions and
        // calls relayout, which would recurse without end.
        Node::setContentSize(dimensions_);
        return;
    }
    Size measured = TextMetrics::measure(text_, fontSize_, dimensions_.width, face_);
    Size size(dimensions_.width > 0 ? dimensions_.width : measured.width,
              dimensions_.height > 0 ? dimensions_.height : measured.height);
    Node::setContentSize(size);
}

void Label::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (text_.empty() || fontSize_ <= 0 || opacity == 0) return;
    // Rounds to nearest and leaves a value times 255 unchanged: 128 by 128 gives 16511 / 255 = 64.
    const auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    Color4B c(mul(textColor_.r, color.r), mul(textColor_.g, color.g), mul(textColor_.b, color.b),
              mul(textColor_.a, opacity));
    Color4B outline = outlineColor_;
    // Opacity fades the outline, but the node color does not tint it.
    outline.a = mul(outline.a, opacity);
    renderer.addText(text_, face_, fontSize_, getContentSize(), world, c, static_cast<int>(hAlign_),
                     static_cast<int>(vAlign_), outline, outlineSize_);
}

}  // namespace engine
