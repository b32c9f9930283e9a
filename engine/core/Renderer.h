#pragma once
// The scene graph draws into a list of commands; a backend turns them into pixels (or nothing).
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AffineLanes.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TextShaper.h"
#include "engine/core/Texture.h"

namespace engine {

struct Vertex {
    Vec2 pos;          // design coordinates, origin bottom-left
    Color4B color;
    Vec2 uv;           // 0..1 over the texture, v = 0 at the top row
};

// A quad as the two triangles the draw list holds (bl br tl, tl br tr), stored at `out`.
inline void writeQuadTriangles(Vertex* out, const Vertex& bl, const Vertex& br, const Vertex& tl, const Vertex& tr) {
    out[0] = bl;
    out[1] = br;
    out[2] = tl;
    out[3] = tl;
    out[4] = br;
    out[5] = tr;
}

enum class BlendMode : uint8_t { Alpha, Additive };

// Effects applied to a drawn texture by the backend; the list is ordered.
enum class FragmentEffect { None, GreyScale };

// The triangles of one command, three vertices each: a view into the vertex array of the
// renderer that recorded it (valid until that renderer is cleared or records more), or into a
// copied command's own vertices.
class CommandVertices {
public:
    CommandVertices() = default;
    CommandVertices(const Vertex* first, size_t count) : first_(first), count_(count) {}

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Vertex* begin() const { return first_; }
    const Vertex* end() const { return first_ + count_; }
    const Vertex& operator[](size_t i) const { return first_[i]; }
    const Vertex& front() const { return *first_; }
    const Vertex& back() const { return first_[count_ - 1]; }

private:
    const Vertex* first_ = nullptr;
    size_t count_ = 0;
};

// What only texts, placeholders and effect-drawn triangles carry. Few commands have one, so it
// lives in a side table of the renderer and the command itself stays a small record.
struct CommandDetail {
    // Text and placeholders: the string, the font file and size, laid into `box` under `transform`.
    std::string text;
    std::string font;
    std::string script;    // ISO 15924 tag of a text; empty: guessed from the text
    std::string language;  // language tag of a text; empty: none
    float fontSize = 0;
    Size box;
    AffineTransform transform;
    Color4B outlineColor{0, 0, 0, 0};
    int outlineSize = 0;
    int hAlign = 0;  // 0 left, 1 centre, 2 right
    int vAlign = 0;  // 0 top, 1 centre, 2 bottom
    std::vector<FragmentEffect> effects;

    // Back to a fresh detail, keeping the room the strings and the list already have.
    void reset();
};

class Renderer;

// The texture a command draws with, as a plain pointer. A recorded command does not count a
// reference to it: its renderer holds each texture its commands use until it is cleared, once
// per run of commands on one texture, so thousands of sprites on one atlas touch no reference
// count per sprite and their commands are destroyed without a release each. A copied command
// holds its texture itself.
class CommandTexture {
public:
    CommandTexture() = default;
    CommandTexture(Texture2D* texture) : texture_(texture) {}  // NOLINT: implicit, as the pointer it stands for
    Texture2D* get() const { return texture_; }
    Texture2D* operator->() const { return texture_; }
    explicit operator bool() const { return texture_ != nullptr; }
    bool operator==(const Texture2D* other) const { return texture_ == other; }

private:
    Texture2D* texture_ = nullptr;
};

// One entry of the draw list. A recorded command looks into its renderer's vertex array and
// detail table (valid until that renderer is cleared); a copy of a command carries its own
// vertices and detail, so it may outlive the renderer.
class DrawCommand {
public:
    enum class Kind : uint8_t { Triangles, Text, Placeholder };
    Kind kind = Kind::Triangles;
    BlendMode blend = BlendMode::Alpha;
    Color4B color;
    // The global z of the node that drew it, or of its nearest ancestor with one; commands
    // are drawn in ascending global z, in tree order within one value.
    float globalZ = 0;
    CommandTexture texture;  // null: untextured color

    DrawCommand() = default;
    DrawCommand(const DrawCommand& other);
    DrawCommand& operator=(const DrawCommand& other);
    DrawCommand(DrawCommand&&) noexcept = default;
    DrawCommand& operator=(DrawCommand&&) noexcept = default;
    ~DrawCommand();

    inline CommandVertices vertices() const;
    inline const CommandDetail& detail() const;
    // The rectangle (design space, as the command's vertices) outside which nothing of this
    // command shows: the window of the scroll view it was drawn in, or null when it draws whole.
    inline const Rect* clip() const;
    const std::string& text() const { return detail().text; }
    const std::string& font() const { return detail().font; }
    TextFace face() const { return {detail().font, detail().script, detail().language}; }
    float fontSize() const { return detail().fontSize; }
    Size box() const { return detail().box; }
    const AffineTransform& transform() const { return detail().transform; }
    Color4B outlineColor() const { return detail().outlineColor; }
    int outlineSize() const { return detail().outlineSize; }
    int hAlign() const { return detail().hAlign; }
    int vAlign() const { return detail().vAlign; }
    const std::vector<FragmentEffect>& effects() const { return detail().effects; }

private:
    friend class Renderer;
    struct Owned;
    static constexpr uint32_t kNoDetail = UINT32_MAX;
    static const CommandDetail& noDetail();

    uint32_t detail_ = kNoDetail;
    uint32_t firstVertex_ = 0, vertexCount_ = 0;
    // Into the recording renderer's table of clips, counted from 1; 0: none. A copy marks its
    // own clip with kOwnClip.
    uint32_t clip_ = 0;
    static constexpr uint32_t kOwnClip = 1;
    const Renderer* store_ = nullptr;  // the recording renderer, while this is not a copy
    std::unique_ptr<Owned> owned_;     // a copy's own vertices and detail
};

// The command list, the vertex array and the detail table keep their capacity from frame to
// frame, so a steady scene records without allocating.
class Renderer {
public:
    Renderer() = default;
    // Recorded commands point at this renderer's arrays, so a renderer is never moved; a copy
    // gives the copied commands vertices and details of their own.
    Renderer(const Renderer&) = default;
    Renderer& operator=(const Renderer&) = default;

    void clear() {
        commands_.clear();
        heldTextures_.clear();
        lastHeld_ = nullptr;
        usedVertices_ = 0;
        usedDetails_ = 0;
        layered_ = false;
        clips_.clear();
        openClip_ = 0;
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    void add(DrawCommand command) {
        if (command.globalZ != 0) layered_ = true;
        hold(command.texture.get());
        commands_.push_back(std::move(command));
    }
    // Whether a command may carry a global z (one of them was given one since the last
    // clear); a list that is not layered is already in drawing order.
    bool isLayered() const { return layered_; }
    void markLayered() { layered_ = true; }

    // A triangles command of `vertexCount` vertices for the caller to fill in, every one of
    // them (the room may hold an earlier frame's); it is valid until the next command.
    inline Vertex* addTriangles(Texture2D* texture, size_t vertexCount, BlendMode blend = BlendMode::Alpha);

    // A textured (or plain, when texture is null) rectangle of `size` under `transform`;
    // `uv` is the source rectangle in 0..1 texture space, top-left origin.
    // Always in line: its caller's transform stays in registers. Passed through the stack, the
    // floats the caller just stored one by one are read back in pairs, which waits for the
    // stores to drain (a failed store-to-load forward) on every sprite.
    [[gnu::always_inline]] inline void addQuad(Texture2D* texture, const AffineTransform& transform, Size size, Rect uv,
                                               Color4B color, bool flipX = false, bool flipY = false,
                                               BlendMode blend = BlendMode::Alpha,
                                               const std::vector<FragmentEffect>& effects = {});
    // The same under a transform already in lanes (a sprite's draw composes in them).
    [[gnu::always_inline]] inline void addQuad(Texture2D* texture, const AffineLanes& transform, Size size, Rect uv,
                                               Color4B color, bool flipX, bool flipY, BlendMode blend,
                                               const std::vector<FragmentEffect>& effects);
    // Gives the last command these fragment effects; none leaves it as it is.
    void addEffects(const std::vector<FragmentEffect>& effects) {
        if (!effects.empty()) addDetail().effects = effects;
    }
    void addPlaceholder(const std::string& label, const AffineTransform& transform, Size size, Color4B color);
    void addText(const std::string& text, const std::string& font, float fontSize, Size box,
                 const AffineTransform& transform, Color4B color, int hAlign, int vAlign,
                 Color4B outlineColor = {0, 0, 0, 0}, int outlineSize = 0);
    // The same, in a face that also names the script and language the text is shaped in.
    void addText(const std::string& text, const TextFace& face, float fontSize, Size box,
                 const AffineTransform& transform, Color4B color, int hAlign, int vAlign,
                 Color4B outlineColor = {0, 0, 0, 0}, int outlineSize = 0);

    // Cutting to a window: what is recorded between beginClip and its endClip shows only
    // inside `window` (design space), and inside the clips already open around it. A clip is
    // given to the commands when it ends, so recording itself stays as it is; a command that
    // already has an inner clip keeps it, that clip being the intersection.
    struct ClipScope {
        size_t firstCommand = 0;
        uint32_t outer = 0;
    };
    ClipScope beginClip(const Rect& window);
    void endClip(const ClipScope& scope);

    // When false the scene graph skips drawing altogether (the headless backend).
    bool enabled = false;

private:
    friend class DrawCommand;
    // A fresh detail for the last command.
    CommandDetail& addDetail();
    // Room for the vertices used so far, kept apart so that recording stays small.
    void growVertices();
    // Gives `command` the clip `index` of this renderer's table.
    void setClip(DrawCommand& command, uint32_t index);
    // Keeps a texture of this frame's commands alive until the next clear.
    void hold(Texture2D* texture) {
        if (texture == lastHeld_ || !texture) return;
        heldTextures_.emplace_back(texture);
        lastHeld_ = texture;
    }

    std::vector<DrawCommand> commands_;
    // Only the first `usedVertices_` / `usedDetails_` belong to this frame; the rest is room
    // kept made.
    std::vector<Vertex> vertices_;
    size_t usedVertices_ = 0;
    size_t vertexRoom_ = 0;  // vertices_.size(), kept so that a quad does not divide to learn it
    std::vector<CommandDetail> details_;
    size_t usedDetails_ = 0;
    std::vector<RefPtr<Texture2D>> heldTextures_;
    Texture2D* lastHeld_ = nullptr;  // the last of heldTextures_
    bool layered_ = false;
    std::vector<Rect> clips_;  // this frame's clips; a command's clip_ k is clips_[k - 1]
    uint32_t openClip_ = 0;    // the innermost clip open now, 0: none
};

struct DrawCommand::Owned {
    std::vector<Vertex> vertices;
    CommandDetail detail;
    RefPtr<Texture2D> texture;
    Rect clip;  // when the copy's clip_ is kOwnClip
};

inline DrawCommand::~DrawCommand() = default;

inline Vertex* Renderer::addTriangles(Texture2D* texture, size_t vertexCount, BlendMode blend) {
    hold(texture);
    DrawCommand& cmd = commands_.emplace_back();
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.store_ = this;
    const size_t first = usedVertices_;
    usedVertices_ += vertexCount;
    if (vertexRoom_ < usedVertices_) growVertices();
    cmd.firstVertex_ = static_cast<uint32_t>(first);
    cmd.vertexCount_ = static_cast<uint32_t>(vertexCount);
    return vertices_.data() + first;
}

inline void Renderer::addQuad(Texture2D* texture, const AffineTransform& t, Size size, Rect uv, Color4B color,
                              bool flipX, bool flipY, BlendMode blend, const std::vector<FragmentEffect>& effects) {
    addQuad(texture, AffineLanes::of(t), size, uv, color, flipX, flipY, blend, effects);
}

inline void Renderer::addQuad(Texture2D* texture, const AffineLanes& t, Size size, Rect uv, Color4B color, bool flipX,
                              bool flipY, BlendMode blend, const std::vector<FragmentEffect>& effects) {
    float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Bottom-left, bottom-right, top-left, top-right in node space; v grows downwards in images.
    // Each field is stored straight from the registers it was made in, a pair of floats at a
    // time: putting whole vertices together first took more shuffles than the stores it saved,
    // and copying a vertex back out of the storage just written would wait on those stores.
    Float4 xs, ys;
    t.corners(size, xs, ys);
    const Float4 bottomXY = __builtin_shufflevector(xs, ys, 0, 4, 1, 5);  // bl, br
    const Float4 topXY = __builtin_shufflevector(xs, ys, 2, 6, 3, 7);     // tl, tr
    const Float4 bottomUV{u0, v1, u1, v1};
    const Float4 topUV{u0, v0, u1, v0};
    Vertex* out = addTriangles(texture, 6, blend);
    const auto put = [color](Vertex& v, const Float4& xy, const Float4& texels, int half) {
        std::memcpy(static_cast<void*>(&v.pos), reinterpret_cast<const float*>(&xy) + 2 * half, sizeof(Vec2));
        v.color = color;
        std::memcpy(static_cast<void*>(&v.uv), reinterpret_cast<const float*>(&texels) + 2 * half, sizeof(Vec2));
    };
    put(out[0], bottomXY, bottomUV, 0);  // bl br tl, tl br tr
    put(out[1], bottomXY, bottomUV, 1);
    put(out[2], topXY, topUV, 0);
    put(out[3], topXY, topUV, 0);
    put(out[4], bottomXY, bottomUV, 1);
    put(out[5], topXY, topUV, 1);
    if (!effects.empty()) addDetail().effects = effects;
}

inline CommandVertices DrawCommand::vertices() const {
    if (owned_) return {owned_->vertices.data(), owned_->vertices.size()};
    if (!store_) return {};
    return {store_->vertices_.data() + firstVertex_, vertexCount_};
}

inline const Rect* DrawCommand::clip() const {
    if (clip_ == 0) return nullptr;
    if (owned_) return &owned_->clip;
    return store_ ? &store_->clips_[clip_ - 1] : nullptr;
}

inline const CommandDetail& DrawCommand::detail() const {
    if (owned_) return owned_->detail;
    if (!store_ || detail_ == kNoDetail) return noDetail();
    return store_->details_[detail_];
}

}  // namespace engine
