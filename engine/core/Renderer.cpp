/*
 * Records draw commands into a list, keeping their text details, clip rectangles and vertices in
 * side arrays of the renderer. A command refers to its detail and clip by index while it stays
 * with the renderer that recorded it; copying one gathers those parts into storage of its own.
 * Clips nest as scopes: beginClip opens one and endClip stamps it on the commands added since, so
 * scopes must close in reverse order of opening.
 */
#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

// The part both rectangles cover; none (a rectangle without area) when they do not meet or
// either is not made of numbers.
Rect overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Negated because a comparison with NaN is false, so a NaN edge ends here too. Ranges that
    // only touch, such as 0..10 and 10..20, also give none.
    if (!(x1 > x0) || !(y1 > y0)) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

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
    // With no store, owned parts or texture, the fields copied above are enough and nothing is
    // allocated.
    if (!other.owned_ && !other.store_ && !other.texture) return;
    const CommandVertices from = other.vertices();
    owned_ = std::make_unique<Owned>();
    owned_->vertices.assign(from.begin(), from.end());
    owned_->detail = other.detail();
    owned_->texture = other.texture.get();
    // The source's clip may be an index into a renderer's list, so the copy takes the rectangle
    // itself.
    if (const Rect* clip = other.clip()) {
        owned_->clip = *clip;
        clip_ = kOwnClip;
    }
}

DrawCommand& DrawCommand::operator=(const DrawCommand& other) {
    if (this != &other) *this = DrawCommand(other);
    return *this;
}

const CommandDetail& DrawCommand::noDetail() {
    static const CommandDetail none;
    return none;
}

// Attaches the detail to the last command, so the caller must append its command first. Slots past
// usedDetails_ are reused, hence the reset.
CommandDetail& Renderer::addDetail() {
    if (details_.size() == usedDetails_) details_.emplace_back();
    CommandDetail& detail = details_[usedDetails_];
    detail.reset();
    commands_.back().detail_ = static_cast<uint32_t>(usedDetails_++);
    return detail;
}

Renderer::ClipScope Renderer::beginClip(const Rect& window) {
    const ClipScope scope{commands_.size(), openClip_};
    // openClip_ is a one-based index, 0 meaning no clip. A 50..150 window inside a 0..100 one is
    // stored as 50..100, so a command needs only its innermost clip.
    clips_.push_back(openClip_ != 0 ? overlap(window, clips_[openClip_ - 1]) : overlap(window, window));
    openClip_ = static_cast<uint32_t>(clips_.size());
    return scope;
}

void Renderer::endClip(const ClipScope& scope) {
    const uint32_t clip = openClip_;
    openClip_ = scope.outer;
    if (clip == 0) return;
    // Commands stamped by an inner scope already have a nonzero clip and keep that narrower one.
    for (size_t k = scope.firstCommand; k < commands_.size(); ++k)
        if (commands_[k].clip_ == 0) setClip(commands_[k], clip);
}

void Renderer::setClip(DrawCommand& command, uint32_t index) {
    if (command.store_ == this && !command.owned_) {
        command.clip_ = index;
        return;
    }
    // A command another renderer recorded, added here: it carries its clip itself.
    if (!command.owned_) command = DrawCommand(command);
    // The copy above allocates nothing for a command without store or texture, yet the clip needs
    // a place.
    if (!command.owned_) command.owned_ = std::make_unique<DrawCommand::Owned>();
    command.owned_->clip = clips_[index - 1];
    command.clip_ = DrawCommand::kOwnClip;
}

void Renderer::growVertices() {
    // Doubles the room unless more is needed: from 100, a count of 104 gives 200 and a count of
    // 300 gives 300.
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
