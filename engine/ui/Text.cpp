#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/TextMetrics.h"

namespace engine {

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* t = create();
    if (!t) return nullptr;
    t->setFontName(font);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

bool Text::init() {
    label_ = Label::create();
    if (!label_ || !Widget::init()) return false;
    label_->setFontSize(kDefaultFontSize);
    relayout();
    return true;
}

void Text::setString(const std::string& text) {
    // Counters set the same text again and again; when the widget already has the label's
    // size, laying out again would change nothing.
    if (!label_->setString(text) && getContentSize() == label_->getContentSize()) return;
    relayout();
}

// A face measures its own widths: the widget follows when the label's size changed.
void Text::setFontName(const std::string& font) {
    label_->setFontName(font);
    if (!(getContentSize() == label_->getContentSize())) relayout();
}

void Text::setScript(const std::string& iso15924, const std::string& language) {
    label_->setScript(iso15924, language);
    if (!(getContentSize() == label_->getContentSize())) relayout();
}

void Text::setFontSize(float size) {
    label_->setFontSize(std::isfinite(size) ? size : 0);
    relayout();
}

void Text::setTextAreaSize(const Size& size) {
    float w = size.width > 0 && std::isfinite(size.width) ? size.width : 0;
    float h = size.height > 0 && std::isfinite(size.height) ? size.height : 0;
    label_->setDimensions(w, h);
    relayout();
}

Size Text::getVirtualRendererSize() const {
    return TextMetrics::measure(label_->getString(), label_->getFontSize(), label_->getDimensions().width,
                                label_->getFace());
}

void Text::relayout() {
    // The label already sizes itself to the area or the text; the widget takes that size.
    Node::setContentSize(label_->getContentSize());
    onSizeChanged();
}

void Text::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    label_->draw(renderer, world, opacity, color);
}

}  // namespace engine
