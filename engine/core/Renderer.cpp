#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

CommandVertices& CommandVertices::operator=(const CommandVertices& other) {
    if (this == &other) return *this;
    std::vector<Vertex> copy(other.begin(), other.end());
    owned_.swap(copy);
    store_ = nullptr;
    first_ = count_ = 0;
    return *this;
}

Vertex* Renderer::addTriangles(Texture2D* texture, size_t vertexCount, BlendMode blend) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = texture;
    cmd.blend = blend;
    const size_t first = usedVertices_;
    usedVertices_ += vertexCount;
    if (vertices_.size() < usedVertices_) vertices_.resize(std::max(usedVertices_, vertices_.size() * 2));
    cmd.vertices.store_ = &vertices_;
    cmd.vertices.first_ = first;
    cmd.vertices.count_ = vertexCount;
    return vertices_.data() + first;
}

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
    if (!effects.empty()) commands_.back().effects = effects;
}

void Renderer::addPlaceholder(const std::string& label, const AffineTransform& t, Size size, Color4B color) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Placeholder;
    cmd.text = label;
    cmd.box = size;
    cmd.transform = t;
    cmd.color = color;
}

void Renderer::addText(const std::string& text, const std::string& font, float fontSize, Size box,
                       const AffineTransform& t, Color4B color, int hAlign, int vAlign, Color4B outlineColor,
                       int outlineSize) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = text;
    cmd.font = font;
    cmd.fontSize = fontSize;
    cmd.box = box;
    cmd.transform = t;
    cmd.color = color;
    cmd.hAlign = hAlign;
    cmd.vAlign = vAlign;
    cmd.outlineColor = outlineColor;
    cmd.outlineSize = outlineSize;
}

}  // namespace engine
