#include "engine/backend/sdl/SdlText.h"

#include <cstdio>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {
// Rendered lines unused for this many frames are freed; fonts beyond this many are all closed.
constexpr unsigned long kLineLifetimeFrames = 120;
constexpr size_t kMaxOpenFonts = 64;

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::string fallbackFont)
    : renderer_(renderer), fallback_(std::move(fallbackFont)) {
    ttfReady_ = TTF_Init() == 0;  // counted: each successful init is paired with one quit
}

SdlText::~SdlText() {
    clear();
    if (ttfReady_) TTF_Quit();
}

void SdlText::clear() {
    for (auto& [key, line] : lines_)
        if (line.texture) SDL_DestroyTexture(line.texture);
    lines_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

std::string SdlText::resolveFont(const std::string& font) const {
    auto it = resolved_.find(font);
    if (it != resolved_.end()) return it->second;
    // Found the way the measuring found it, so both use the same face.
    std::string path = TextShaper::findFontFile(font);
    if (path.empty()) {
        if (TextShaper::namesFontFile(font)) logAssetFailure(kAssetFont, font, "missing, the fallback font is used");
        path = fallback_;
    }
    resolved_[font] = path;
    return path;
}

TTF_Font* SdlText::openFont(const std::string& path, int pixelSize, int outline, const std::string& script) {
    if (!ttfReady_ || path.empty()) return nullptr;
    char key[64];
    std::snprintf(key, sizeof key, "|%d|%d|", pixelSize, outline);
    std::string fullKey = path + key + script;
    auto it = fonts_.find(fullKey);
    if (it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) logAssetFailure(kAssetFont, path, std::string("cannot be opened: ") + TTF_GetError());
    if (font) {
        // Shaped as the measuring shaped it: the same script, left to right. Light hinting
        // leaves the advances as the font gives them (full hinting rounds each glyph to whole
        // pixels, a few pixels over a line), so the line is as wide as it was measured.
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        if (!script.empty()) TTF_SetFontScriptName(font, script.c_str());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[fullKey] = font;
    return font;
}

const SdlText::Line* SdlText::renderLine(const std::string& text, const std::string& fontName, int pixelSize,
                                         Color4B color, Color4B outline, int outlinePixels) {
    return renderLine(text, TextFace{fontName, {}, {}}, pixelSize, color, outline, outlinePixels);
}

const SdlText::Line* SdlText::renderLine(const std::string& text, const TextFace& face, int pixelSize, Color4B color,
                                         Color4B outline, int outlinePixels) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    const std::string path = resolveFont(face.font);
    const std::string script = TextShaper::scriptFor(text, face.script);
    const bool outlined = outlinePixels > 0 && outline.a > 0;
    // Plain text is rendered white and tinted by the vertex color, so one texture serves every
    // color; outlined text bakes both colors in.
    char head[96];
    if (outlined) {
        std::snprintf(head, sizeof head, "%d|%u,%u,%u|%u,%u,%u|%d|", pixelSize, color.r, color.g, color.b,
                      outline.r, outline.g, outline.b, outlinePixels);
    } else {
        std::snprintf(head, sizeof head, "%d|w|", pixelSize);
    }
    std::string key = path + "|" + script + "|" + head + text;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }

    TTF_Font* font = openFont(path, pixelSize, 0, script);
    if (!font && path != fallback_) font = openFont(fallback_, pixelSize, 0, script);
    Line line;
    line.lastUsed = frame_;
    line.colored = outlined;
    SDL_Surface* surface = nullptr;
    if (font) {
        SDL_Color inner = outlined ? SDL_Color{color.r, color.g, color.b, 255} : SDL_Color{255, 255, 255, 255};
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), inner);
        line.ascent = TTF_FontAscent(font);
        TTF_Font* outer = outlined ? openFont(path, pixelSize, outlinePixels, script) : nullptr;
        if (!outer && outlined && path != fallback_) outer = openFont(fallback_, pixelSize, outlinePixels, script);
        if (surface && outer) {
            SDL_Surface* back = TTF_RenderUTF8_Blended(outer, text.c_str(), {outline.r, outline.g, outline.b, 255});
            if (back) {
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                SDL_Rect at{outlinePixels, outlinePixels, surface->w, surface->h};
                SDL_BlitSurface(surface, nullptr, back, &at);
                SDL_FreeSurface(surface);
                surface = back;
                line.ascent += outlinePixels;
            }
        }
    }
    if (surface) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
    }
    auto [inserted, ok] = lines_.emplace(std::move(key), line);
    return &inserted->second;
}

void SdlText::endFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kLineLifetimeFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
