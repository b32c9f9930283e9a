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

// The triangles of one command, three vertices each. A recorded command looks into the vertex
// array its renderer keeps for the whole frame (valid until that renderer is cleared); a copy
// of a command carries its own vertices, so it may outlive the renderer.
class CommandVertices {
public:
    CommandVertices() = default;
    CommandVertices(const CommandVertices& other) : owned_(other.begin(), other.end()) {}
    CommandVertices& operator=(const CommandVertices& other);
    CommandVertices(CommandVertices&&) noexcept = default;
    CommandVertices& operator=(CommandVertices&&) noexcept = default;

    size_t size() const { return store_ ? count_ : owned_.size(); }
    bool empty() const { return size() == 0; }
    const Vertex* begin() const { return store_ ? store_->data() + first_ : owned_.data(); }
    const Vertex* end() const { return begin() + size(); }
    const Vertex& operator[](size_t i) const { return begin()[i]; }
    const Vertex& front() const { return *begin(); }
    const Vertex& back() const { return end()[-1]; }

private:
    friend class Renderer;
    std::vector<Vertex> owned_;
    const std::vector<Vertex>* store_ = nullptr;
    size_t first_ = 0, count_ = 0;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, Placeholder };
    Kind kind = Kind::Triangles;
    RefPtr<Texture2D> texture;         // null: untextured color
    CommandVertices vertices;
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

// Both lists keep their capacity from frame to frame, so a steady scene records without
// allocating.
class Renderer {
public:
    Renderer() = default;
    // Recorded commands point at this renderer's vertex array, so a renderer is never moved;
    // a copy gives the copied commands vertices of their own.
    Renderer(const Renderer&) = default;
    Renderer& operator=(const Renderer&) = default;

    void clear() {
        commands_.clear();
        usedVertices_ = 0;
        layered_ = false;
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    void add(DrawCommand command) {
        if (command.globalZ != 0) layered_ = true;
        commands_.push_back(std::move(command));
    }
    // Whether a command may carry a global z (one of them was given one since the last
    // clear); a list that is not layered is already in drawing order.
    bool isLayered() const { return layered_; }
    void markLayered() { layered_ = true; }

    // A triangles command of `vertexCount` vertices for the caller to fill in, every one of
    // them (the room may hold an earlier frame's); it is valid until the next command.
    Vertex* addTriangles(Texture2D* texture, size_t vertexCount, BlendMode blend = BlendMode::Alpha);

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
    // Only the first `usedVertices_` belong to this frame; the rest is room kept made.
    std::vector<Vertex> vertices_;
    size_t usedVertices_ = 0;
    bool layered_ = false;
};

}  // namespace engine
