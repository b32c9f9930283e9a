#pragma once
// The scene graph draws into a list of commands; a backend turns them into pixels (or nothing).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

namespace engine {

struct Vertex {
    Vec2 pos;          // design coordinates, origin bottom-left
    Color4B color;
    Vec2 uv;           // 0..1 over the texture, v = 0 at the top row
};

enum class BlendMode { Alpha, Additive };

// Effects applied to a drawn texture by the backend; the list is ordered.
enum class FragmentEffect { None, GreyScale };

struct DrawCommand {
    enum class Kind { Triangles, Text, Placeholder };
    Kind kind = Kind::Triangles;
    RefPtr<Texture2D> texture;         // null: untextured color
    std::vector<Vertex> vertices;      // triangles, three vertices each
    BlendMode blend = BlendMode::Alpha;
    std::vector<FragmentEffect> effects;
    // Text and placeholders: the string, the font file and size, laid into `box` under `transform`.
    std::string text;
    std::string font;
    float fontSize = 0;
    Size box;
    AffineTransform transform;
    Color4B color;
    Color4B outlineColor{0, 0, 0, 0};
    int outlineSize = 0;
    int hAlign = 0;  // 0 left, 1 centre, 2 right
    int vAlign = 0;  // 0 top, 1 centre, 2 bottom
    // The global z of the node that drew it, or of its nearest ancestor with one; commands
    // are drawn in ascending global z, in tree order within one value.
    float globalZ = 0;
};

class Renderer {
public:
    void clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    void add(DrawCommand command) { commands_.push_back(std::move(command)); }

    // A textured (or plain, when texture is null) rectangle of `size` under `transform`;
    // `uv` is the source rectangle in 0..1 texture space, top-left origin.
    void addQuad(Texture2D* texture, const AffineTransform& transform, Size size, Rect uv, Color4B color,
                 bool flipX = false, bool flipY = false, BlendMode blend = BlendMode::Alpha,
                 const std::vector<FragmentEffect>& effects = {});
    void addPlaceholder(const std::string& label, const AffineTransform& transform, Size size, Color4B color);
    void addText(const std::string& text, const std::string& font, float fontSize, Size box,
                 const AffineTransform& transform, Color4B color, int hAlign, int vAlign,
                 Color4B outlineColor = {0, 0, 0, 0}, int outlineSize = 0);

    // When false the scene graph skips drawing altogether (the headless backend).
    bool enabled = false;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
