#pragma once
// Text for the SDL backend: lines are broken and sized by TextMetrics (the layout the rest of
// the engine saw), each line is rendered with SDL_ttf at the pixel size it will appear at, in
// the script it was measured in (SDL_ttf shapes with HarfBuzz too), so the rendered line is as
// wide as the measured one. Fonts and rendered lines are cached; a line unused for a while is
// freed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/TextShaper.h"

namespace engine {

class SdlText {
public:
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit SdlText(SDL_Renderer* renderer, std::string fallbackFont = kFallbackFont);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // A rendered line: the texture and whether its color is baked in (outlined text) or comes
    // from the vertex color (plain text, rendered white).
    struct Line {
        SDL_Texture* texture = nullptr;
        bool colored = false;
        int ascent = 0;  // texture rows above the baseline
        unsigned long lastUsed = 0;
    };
    // Null for an empty line; a null texture when no font could be opened. Outlined text bakes
    // the text and outline colors in (without their alphas: the drawn line takes the text's
    // alpha as a whole), and its texture is larger by `outlinePixels` on every side.
    const Line* renderLine(const std::string& text, const std::string& font, int pixelSize, Color4B color,
                           Color4B outline, int outlinePixels);
    // The same in a face's script (the one guessed from the text when it names none), left to
    // right.
    const Line* renderLine(const std::string& text, const TextFace& face, int pixelSize, Color4B color, Color4B outline,
                           int outlinePixels);

    // The font file used for a command's font name: the file itself when FileUtils finds a
    // .ttf/.otf of that name, else the fallback.
    std::string resolveFont(const std::string& font) const;

    void endFrame();
    void clear();
    size_t cachedLines() const { return lines_.size(); }

private:
    TTF_Font* openFont(const std::string& path, int pixelSize, int outline, const std::string& script);

    SDL_Renderer* renderer_;
    std::string fallback_;
    bool ttfReady_ = false;
    std::map<std::string, TTF_Font*> fonts_;  // "path|size|outline|script"; null remembers a failure
    std::unordered_map<std::string, Line> lines_;
    mutable std::map<std::string, std::string> resolved_;
    unsigned long frame_ = 0;
};

}  // namespace engine
