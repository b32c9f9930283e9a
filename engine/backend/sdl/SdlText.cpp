#include "engine/backend/sdl/SdlText.h"

#include <cctype>
#include <cstdio>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {
// Rendered lines unused for this many frames are freed; fonts beyond this many are all closed.
constexpr unsigned long kLineLifetimeFrames = 120;
constexpr size_t kMaxOpenFonts = 64;

bool hasFontExtension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf";
}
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
    std::string path = fallback_;
    if (hasFontExtension(font)) {
        std::string found = FileUtils::instance().fullPathForFilename(font);
        if (!found.empty()) path = found;
        else logAssetFailure(kAssetFont, font, "missing, the fallback font is used");
    }
    resolved_[font] = path;
    return path;
}

TTF_Font* SdlText::openFont(const std::string& path, int pixelSize, int outline) {
    if (!ttfReady_ || path.empty()) return nullptr;
    char key[64];
    std::snprintf(key, sizeof key, "|%d|%d", pixelSize, outline);
    std::string fullKey = path + key;
    auto it = fonts_.find(fullKey);
    if (it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) logAssetFailure(kAssetFont, path, std::string("cannot be opened: ") + TTF_GetError());
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[fullKey] = font;
    return font;
}

const SdlText::Line* SdlText::renderLine(const std::string& text, const std::string& fontName, int pixelSize,
                                         Color4B color, Color4B outline, int outlinePixels) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    const std::string path = resolveFont(fontName);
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
    std::string key = path + "|" + head + text;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }

    TTF_Font* font = openFont(path, pixelSize, 0);
    if (!font && path != fallback_) font = openFont(fallback_, pixelSize, 0);
    Line line;
    line.lastUsed = frame_;
    line.colored = outlined;
    SDL_Surface* surface = nullptr;
    if (font) {
        SDL_Color inner = outlined ? SDL_Color{color.r, color.g, color.b, 255} : SDL_Color{255, 255, 255, 255};
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), inner);
        TTF_Font* outer = outlined ? openFont(path, pixelSize, outlinePixels) : nullptr;
        if (!outer && outlined && path != fallback_) outer = openFont(fallback_, pixelSize, outlinePixels);
        if (surface && outer) {
            SDL_Surface* back = TTF_RenderUTF8_Blended(outer, text.c_str(), {outline.r, outline.g, outline.b, 255});
            if (back) {
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                SDL_Rect at{outlinePixels, outlinePixels, surface->w, surface->h};
                SDL_BlitSurface(surface, nullptr, back, &at);
                SDL_FreeSurface(surface);
                surface = back;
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
