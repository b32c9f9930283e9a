#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

void CommandDetail::reset() {
    text.clear();
    font.clear();
    script.clear();
    language.clear();
    fontSize = 0;
    box = Size();
    transform = AffineTransform();
    outlineColor = Color4B(0, 0, 0, 0);
    outlineSize = 0;
    hAlign = vAlign = 0;
    effects.clear();
}

DrawCommand::DrawCommand(const DrawCommand& other)
    : kind(other.kind), blend(other.blend), color(other.color), globalZ(other.globalZ), texture(other.texture) {
    if (!other.owned_ && !other.store_ && !other.texture) return;
    const CommandVertices from = other.vertices();
    owned_ = std::make_unique<Owned>();
    owned_->vertices.assign(from.begin(), from.end());
    owned_->detail = other.detail();
    owned_->texture = other.texture.get();
}

DrawCommand& DrawCommand::operator=(const DrawCommand& other) {
    if (this != &other) *this = DrawCommand(other);
    return *this;
}

const CommandDetail& DrawCommand::noDetail() {
    static const CommandDetail none;
    return none;
}

CommandDetail& Renderer::addDetail() {
    if (details_.size() == usedDetails_) details_.emplace_back();
    CommandDetail& detail = details_[usedDetails_];
    detail.reset();
    commands_.back().detail_ = static_cast<uint32_t>(usedDetails_++);
    return detail;
}

void Renderer::growVertices() {
    vertices_.resize(std::max(usedVertices_, vertices_.size() * 2));
    vertexRoom_ = vertices_.size();
}

void Renderer::addPlaceholder(const std::string& label, const AffineTransform& t, Size size, Color4B color) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Placeholder;
    cmd.color = color;
    cmd.store_ = this;
    CommandDetail& detail = addDetail();
    detail.text = label;
    detail.box = size;
    detail.transform = t;
}

void Renderer::addText(const std::string& text, const std::string& font, float fontSize, Size box,
                       const AffineTransform& t, Color4B color, int hAlign, int vAlign, Color4B outlineColor,
                       int outlineSize) {
    addText(text, TextFace{font, {}, {}}, fontSize, box, t, color, hAlign, vAlign, outlineColor, outlineSize);
}

void Renderer::addText(const std::string& text, const TextFace& face, float fontSize, Size box,
                       const AffineTransform& t, Color4B color, int hAlign, int vAlign, Color4B outlineColor,
                       int outlineSize) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.color = color;
    cmd.store_ = this;
    CommandDetail& detail = addDetail();
    detail.text = text;
    detail.font = face.font;
    detail.script = face.script;
    detail.language = face.language;
    detail.fontSize = fontSize;
    detail.box = box;
    detail.transform = t;
    detail.hAlign = hAlign;
    detail.vAlign = vAlign;
    detail.outlineColor = outlineColor;
    detail.outlineSize = outlineSize;
}

}  // namespace engine
