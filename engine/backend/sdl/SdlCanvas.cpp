#include "engine/backend/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlPixelRect.h"
#include "engine/core/TextMetrics.h"
#include "engine/core/View.h"

namespace engine {

namespace {

// Pixel coordinates past this are garbage (a NaN or runaway scale); SDL's rasterisers convert
// them to int, so such a command is skipped rather than drawn.
constexpr float kMaxPixelCoordinate = 1e7f;
// No rendered line gets wider than this many pixels; longer lines render smaller and scale up.
constexpr float kMaxLinePixels = 8192;
constexpr int kMaxFontPixels = 512;
// Where a line's baseline sits above the bottom of its 1.2 em line box: capitals and x-height
// letters of a common face then sit in the middle of the box, whatever room the font keeps
// above and below its glyphs.
constexpr float kBaselineEm = 0.25f;
// Scripts whose letters hang from a headline reach well above a Latin capital (Devanagari's
// vowel signs over the headline; Tibetan letters stand a whole em tall, with vowels above
// that): their baseline sits lower, Tibetan's just under the box, so the letters too sit in
// the middle of the box instead of against its top.
constexpr float kHangingBaselineEm = 0.17f;
constexpr float kTibetanBaselineEm = -0.1f;

float baselineEm(const std::string& script) {
    if (script == "Tibt") return kTibetanBaselineEm;
    if (script == "Deva") return kHangingBaselineEm;
    return kBaselineEm;
}

bool sane(const SDL_FPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kMaxPixelCoordinate &&
           std::fabs(p.y) < kMaxPixelCoordinate;
}

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Color sdlColor(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// The same luma as the texture's grey copy.
Color4B greyed(Color4B c) {
    const auto luma = static_cast<uint8_t>((c.r * 299u + c.g * 587u + c.b * 114u + 500u) / 1000u);
    return {luma, luma, luma, c.a};
}

uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// A steady color per placeholder name, so that different missing images look different.
Color3B placeholderTint(const std::string& label) {
    uint32_t h = 2166136261u;
    for (unsigned char c : label) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.0f, s = 0.45f, v = 0.9f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const auto byte = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string fallbackFont)
    : renderer_(renderer), textures_(renderer), text_(renderer, std::move(fallbackFont)) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlCanvas::draw(const std::vector<DrawCommand>& commands, const View* view, Color4B background) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (view && view->getDesignResolutionSize().height > 0) {
        map_.sx = view->getScaleX();
        map_.sy = view->getScaleY();
        map_.ox = view->getViewport().origin.x;
        map_.oy = view->getViewport().origin.y;
        map_.designHeight = view->getDesignResolutionSize().height;
    } else {
        map_ = Mapping{1, 1, 0, 0, static_cast<float>(outH)};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    drawCommands(commands);
}

void SdlCanvas::drawOver(const std::vector<DrawCommand>& commands) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    map_ = Mapping{1, 1, 0, 0, static_cast<float>(outH)};
    drawCommands(commands);
}

void SdlCanvas::drawCommands(const std::vector<DrawCommand>& commands) {
    lastClip_ = nullptr;
    lastClipShows_ = true;
    for (const DrawCommand& cmd : commands) {
        if (!applyClip(cmd.clip())) continue;
        switch (cmd.kind) {
            case DrawCommand::Kind::Triangles: drawTriangles(cmd); break;
            case DrawCommand::Kind::Text: drawText(cmd.detail(), cmd.color); break;
            case DrawCommand::Kind::Placeholder: drawPlaceholder(cmd); break;
        }
    }
    applyClip(nullptr);  // whoever draws on this target next draws on all of it
}

bool SdlCanvas::applyClip(const Rect* clip) {
    if (clip == lastClip_) return lastClipShows_;
    lastClip_ = clip;
    if (!clip) {
        if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
        return lastClipShows_ = true;
    }
    // Window corners to pixels, each edge on the nearest pixel boundary.
    const SDL_FPoint a = map_.toPixels({clip->getMinX(), clip->getMaxY()});
    const SDL_FPoint b = map_.toPixels({clip->getMaxX(), clip->getMinY()});
    if (!(clip->size.width > 0) || !(clip->size.height > 0) || !sane(a) || !sane(b)) return lastClipShows_ = false;
    const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    if (x1 <= x0 || y1 <= y0) return lastClipShows_ = false;
    const SDL_Rect pixels{x0, y0, x1 - x0, y1 - y0};
    if (!clipping_ || !SDL_RectEquals(&pixels, &clipPixels_)) {
        SDL_RenderSetClipRect(renderer_, &pixels);
        clipPixels_ = pixels;
        clipping_ = true;
    }
    return lastClipShows_ = true;
}

void SdlCanvas::endFrame() {
    textures_.endFrame();
    text_.endFrame();
}

void SdlCanvas::drawTriangles(const DrawCommand& cmd) {
    const CommandVertices from = cmd.vertices();
    const size_t count = from.size() / 3 * 3;
    if (count == 0) return;
    SDL_Texture* texture = nullptr;
    // Grey applies to the drawn result, tint included: the texture's grey copy under a grey tint.
    const std::vector<FragmentEffect>& effects = cmd.effects();
    const bool grey = std::find(effects.begin(), effects.end(), FragmentEffect::GreyScale) != effects.end();
    if (cmd.texture) {
        texture = textures_.get(cmd.texture.get(), grey);
        if (!texture) return;  // an image that cannot be decoded draws nothing rather than a blank quad
        SDL_SetTextureBlendMode(texture, sdlBlend(cmd.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(cmd.blend));
    }
    vertices_.clear();
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = from[i];
        SDL_Vertex out{map_.toPixels(v.pos), sdlColor(grey ? greyed(v.color) : v.color), {v.uv.x, v.uv.y}};
        if (!sane(out.position) || !std::isfinite(v.uv.x) || !std::isfinite(v.uv.y)) return;
        vertices_.push_back(out);
    }
    if (software_) {
        drawOnPixelGrid(texture);
    } else {
        // A GPU's rasteriser fills triangles that share an edge without a gap between them.
        drawGeometry(texture, 0, vertices_.size());
    }
}

void SdlCanvas::drawGeometry(SDL_Texture* texture, size_t first, size_t end) {
    if (end > first)
        SDL_RenderGeometry(renderer_, texture, vertices_.data() + first, static_cast<int>(end - first), nullptr, 0);
}

void SdlCanvas::drawOnPixelGrid(SDL_Texture* texture) {
    int texW = 0, texH = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    size_t pending = 0, i = 0;
    while (i + 6 <= vertices_.size()) {
        PixelRect rect;
        if (!findPixelRect(&vertices_[i], rect)) {
            i += 3;
            continue;
        }
        if (!texture) {
            // A plain rectangle is filled by whole pixels too: give it the rounded ones.
            snapCorners(&vertices_[i], rect);
            i += 6;
            continue;
        }
        const SDL_Rect texels = texelsOf(rect, texW, texH);
        if (texels.w <= 0 || texels.h <= 0) {  // under a texel: the triangles sample it
            i += 6;
            continue;
        }
        drawGeometry(texture, pending, i);
        i += 6;
        pending = i;
        if (rect.empty()) continue;  // covers no pixel centre
        const SDL_FRect to{static_cast<float>(rect.x0), static_cast<float>(rect.y0),
                           static_cast<float>(rect.x1 - rect.x0), static_cast<float>(rect.y1 - rect.y0)};
        const int flip =
            (rect.uLeft > rect.uRight ? SDL_FLIP_HORIZONTAL : 0) | (rect.vTop > rect.vBottom ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, rect.color.r, rect.color.g, rect.color.b);
        SDL_SetTextureAlphaMod(texture, rect.color.a);
        if (flip == 0)
            SDL_RenderCopyF(renderer_, texture, &texels, &to);
        else
            SDL_RenderCopyExF(renderer_, texture, &texels, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        // Triangles take their colour from their vertices alone.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    drawGeometry(texture, pending, vertices_.size());
}

void SdlCanvas::drawRect(SDL_Texture* texture, const AffineTransform& t, const Rect& r, Color4B color) {
    const SDL_Color c = sdlColor(color);
    const float x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
    SDL_Vertex bl{map_.toPixels(t.apply({x0, y0})), c, {0, 1}};
    SDL_Vertex br{map_.toPixels(t.apply({x1, y0})), c, {1, 1}};
    SDL_Vertex tl{map_.toPixels(t.apply({x0, y1})), c, {0, 0}};
    SDL_Vertex tr{map_.toPixels(t.apply({x1, y1})), c, {1, 0}};
    if (!sane(bl.position) || !sane(br.position) || !sane(tl.position) || !sane(tr.position)) return;
    SDL_Vertex quad[6] = {bl, br, tl, tl, br, tr};
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, quad, 6, nullptr, 0);
}

float SdlCanvas::pixelsPerUnitY(const AffineTransform& t) const { return std::hypot(t.c * map_.sx, t.d * map_.sy); }

float SdlCanvas::pixelsPerUnitMin(const AffineTransform& t) const {
    return std::min(std::hypot(t.a * map_.sx, t.b * map_.sy), pixelsPerUnitY(t));
}

void SdlCanvas::drawText(const CommandDetail& detail, Color4B color) {
    if (detail.text.empty() || !(detail.fontSize > 0) || color.a == 0) return;
    const float ppu = pixelsPerUnitY(detail.transform);
    if (!(ppu > 0) || !std::isfinite(ppu)) return;
    const TextFace face{detail.font, detail.script, detail.language};
    const std::vector<std::string> lines =
        TextMetrics::breakLines(detail.text, detail.fontSize, detail.box.width, face);
    const float lineH = TextMetrics::lineHeight(detail.fontSize);
    const float blockH = lineH * static_cast<float>(lines.size());
    float top = detail.box.height;                                   // vAlign 0: top
    if (detail.vAlign == 1) top = (detail.box.height + blockH) / 2;  // centre
    else if (detail.vAlign == 2) top = blockH;                       // bottom
    const int basePixels = std::min(kMaxFontPixels, static_cast<int>(std::lround(detail.fontSize * ppu)));
    if (basePixels < 2) return;
    const int outlinePixels = detail.outlineSize > 0 && detail.outlineColor.a > 0
                                  ? std::max(1, static_cast<int>(std::lround(detail.outlineSize * ppu)))
                                  : 0;

    // The measured lines are the layout's. Each line is drawn at the size it was rendered for
    // (one texel is fontSize / pixels), its baseline at the same height in every line box, so a
    // shaped line is as wide as it was measured; a line wider than its box is squeezed into it
    // sideways only. The lines are rendered first and placed as a block after.
    struct PlacedLine {
        const SdlText::Line* rendered;
        float texel;    // units per texture pixel
        float drawn;    // width of the glyphs, outline padding excluded
        float stretch;  // sideways scale of the texture (below 1: squeezed into the box)
        size_t row;
    };
    std::vector<PlacedLine> placed;
    float widestMeasured = 0, widestDrawn = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        float width = TextMetrics::lineWidth(line, detail.fontSize, face);
        if (width <= 0) continue;
        int pixels = basePixels;
        const float emWidth = width / detail.fontSize;
        if (emWidth * static_cast<float>(pixels) > kMaxLinePixels)
            pixels = std::max(2, static_cast<int>(kMaxLinePixels / emWidth));
        if (detail.box.width > 0 && width > detail.box.width) width = detail.box.width;  // squeezed into the box
        const SdlText::Line* rendered = text_.renderLine(line, face, pixels, color, detail.outlineColor, outlinePixels);
        if (!rendered || !rendered->texture) continue;
        int texW = 0, texH = 0;
        SDL_QueryTexture(rendered->texture, nullptr, nullptr, &texW, &texH);
        if (texW <= 0 || texH <= 0) continue;
        const float texel = detail.fontSize / static_cast<float>(pixels);
        const float natural = std::max(0.0f, static_cast<float>(texW - 2 * outlinePixels) * texel);
        float drawn = natural;
        if (detail.box.width > 0) drawn = std::min(drawn, detail.box.width);
        placed.push_back({rendered, texel, drawn, natural > 0 ? drawn / natural : 1.0f, i});
        widestMeasured = std::max(widestMeasured, width);
        widestDrawn = std::max(widestDrawn, drawn);
    }
    // A label sized to its own text (its box is its widest measured line) keeps its block of
    // lines centred on that box; in a wider area each line keeps the alignment asked for.
    const bool ownSize = !(detail.box.width > widestMeasured + 0.5f);
    const float boxWidth = detail.box.width > 0 ? detail.box.width : widestMeasured;
    for (const PlacedLine& p : placed) {
        float x = 0;
        if (ownSize) {
            x = (boxWidth - widestDrawn) / 2;
            if (detail.hAlign == 1) x += (widestDrawn - p.drawn) / 2;
            else if (detail.hAlign == 2) x += widestDrawn - p.drawn;
        } else if (detail.hAlign == 1) {
            x = (detail.box.width - p.drawn) / 2;
        } else if (detail.hAlign == 2) {
            x = detail.box.width - p.drawn;
        }
        int texW = 0, texH = 0;
        SDL_QueryTexture(p.rendered->texture, nullptr, nullptr, &texW, &texH);
        const float pad = static_cast<float>(outlinePixels) * p.texel;
        const float baseline = top - lineH * static_cast<float>(p.row + 1) + baselineEm(face.script) * detail.fontSize;
        const float below = static_cast<float>(texH - p.rendered->ascent) * p.texel;
        Rect rect(x - pad * p.stretch, baseline - below, static_cast<float>(texW) * p.texel * p.stretch,
                  static_cast<float>(texH) * p.texel);
        Color4B tint = p.rendered->colored ? Color4B(255, 255, 255, color.a) : color;
        drawRect(p.rendered->texture, detail.transform, rect, tint);
    }
}

void SdlCanvas::drawPlaceholder(const DrawCommand& cmd) {
    const CommandDetail& detail = cmd.detail();
    const Size box = detail.box;
    if (!(box.width > 0) || !(box.height > 0) || cmd.color.a == 0) return;
    const Color3B tint = placeholderTint(detail.text);
    const uint8_t a = cmd.color.a;
    Color4B fill(mul(tint.r, cmd.color.r), mul(tint.g, cmd.color.g), mul(tint.b, cmd.color.b), mul(200, a));
    Color4B edge(mul(fill.r, 110), mul(fill.g, 110), mul(fill.b, 110), a);
    const AffineTransform& t = detail.transform;
    drawRect(nullptr, t, Rect(0, 0, box.width, box.height), fill);

    const float ppuMin = pixelsPerUnitMin(t);
    if (!(ppuMin > 0) || !std::isfinite(ppuMin)) return;
    const float th = std::min(2.0f / ppuMin, std::min(box.width, box.height) / 4);
    drawRect(nullptr, t, Rect(0, 0, box.width, th), edge);
    drawRect(nullptr, t, Rect(0, box.height - th, box.width, th), edge);
    drawRect(nullptr, t, Rect(0, th, th, box.height - 2 * th), edge);
    drawRect(nullptr, t, Rect(box.width - th, th, th, box.height - 2 * th), edge);

    // The file name, as large as fits but never below a readable size: a long name in a small
    // box spills out sideways rather than shrinking to nothing.
    const std::string name = baseName(detail.text);
    const float emWidth = TextMetrics::lineWidth(name, 1);
    const float ppuY = pixelsPerUnitY(t);
    if (name.empty() || emWidth <= 0 || !(ppuY > 0)) return;
    float fontSize = std::min(box.height * 0.3f, box.width * 0.92f / emWidth);
    fontSize = std::max(fontSize, 10.0f / ppuY);
    const float textWidth = std::max(box.width, emWidth * fontSize);
    CommandDetail label;
    label.text = name;
    label.fontSize = fontSize;
    label.box = Size(textWidth, box.height);
    AffineTransform shift{1, 0, 0, 1, (box.width - textWidth) / 2, 0};
    label.transform = t * shift;
    label.outlineColor = Color4B(0, 0, 0, a);
    label.outlineSize = 1;
    label.hAlign = 1;
    label.vAlign = 1;
    drawText(label, Color4B(255, 255, 255, a));
}

}  // namespace engine
