#include "engine/core/Renderer.h"

namespace engine {

void Renderer::addQuad(Texture2D* texture, const AffineTransform& t, Size size, Rect uv, Color4B color,
                       bool flipX, bool flipY, BlendMode blend, const std::vector<FragmentEffect>& effects) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.effects = effects;
    float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Bottom-left, bottom-right, top-left, top-right in node space; v grows downwards in images.
    Vertex bl{t.apply({0, 0}), color, {u0, v1}};
    Vertex br{t.apply({size.width, 0}), color, {u1, v1}};
    Vertex tl{t.apply({0, size.height}), color, {u0, v0}};
    Vertex tr{t.apply({size.width, size.height}), color, {u1, v0}};
    cmd.vertices = {bl, br, tl, tl, br, tr};
    commands_.push_back(std::move(cmd));
}

void Renderer::addPlaceholder(const std::string& label, const AffineTransform& t, Size size, Color4B color) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Placeholder;
    cmd.text = label;
    cmd.box = size;
    cmd.transform = t;
    cmd.color = color;
    commands_.push_back(std::move(cmd));
}

void Renderer::addText(const std::string& text, const std::string& font, float fontSize, Size box,
                       const AffineTransform& t, Color4B color, int hAlign, int vAlign, Color4B outlineColor,
                       int outlineSize) {
    DrawCommand cmd;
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
    commands_.push_back(std::move(cmd));
}

}  // namespace engine
