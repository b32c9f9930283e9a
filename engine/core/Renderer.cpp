#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

void CommandDetail::reset() {
    text.clear();
    font.clear();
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
    if (!other.owned_ && !other.store_) return;
    const CommandVertices from = other.vertices();
    owned_ = std::make_unique<Owned>();
    owned_->vertices.assign(from.begin(), from.end());
    owned_->detail = other.detail();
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

void Renderer::growVertices() { vertices_.resize(std::max(usedVertices_, vertices_.size() * 2)); }

void Renderer::addQuad(Texture2D* texture, const AffineTransform& t, Size size, Rect uv, Color4B color,
                       bool flipX, bool flipY, BlendMode blend, const std::vector<FragmentEffect>& effects) {
    float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Bottom-left, bottom-right, top-left, top-right in node space; v grows downwards in images.
    Vertex bl{t.apply({0, 0}), color, {u0, v1}};
    Vertex br{t.apply({size.width, 0}), color, {u1, v1}};
    Vertex tl{t.apply({0, size.height}), color, {u0, v0}};
    Vertex tr{t.apply({size.width, size.height}), color, {u1, v0}};
    Vertex* out = addTriangles(texture, 6, blend);
    out[0] = bl;
    out[1] = br;
    out[2] = tl;
    out[3] = tl;
    out[4] = br;
    out[5] = tr;
    if (!effects.empty()) addDetail().effects = effects;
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
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.color = color;
    cmd.store_ = this;
    CommandDetail& detail = addDetail();
    detail.text = text;
    detail.font = font;
    detail.fontSize = fontSize;
    detail.box = box;
    detail.transform = t;
    detail.hAlign = hAlign;
    detail.vAlign = vAlign;
    detail.outlineColor = outlineColor;
    detail.outlineSize = outlineSize;
}

}  // namespace engine
