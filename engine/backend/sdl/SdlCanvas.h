#pragma once
// Turns the engine's draw commands into SDL_RenderGeometry calls on one SDL_Renderer. Design
// points (origin bottom-left) are mapped to the render target through the View, so any scale,
// rotation or mirror in a command's transform renders as it is.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/Renderer.h"

namespace engine {

class View;

class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer, std::string fallbackFont = SdlText::kFallbackFont);

    // Clears to `background` and draws the commands in order. A null view maps design points to
    // pixels one to one (y flipped over the target's height).
    void draw(const std::vector<DrawCommand>& commands, const View* view, Color4B background = {0, 0, 0, 255});
    // Draws the commands over what the target already holds, design points one to one onto
    // pixels (origin bottom-left): an off-screen picture such as a render texture's.
    void drawOver(const std::vector<DrawCommand>& commands);
    // Frees cached textures and text nobody needs any more; call once per frame.
    void endFrame();

    SdlTextureCache& textures() { return textures_; }
    SdlText& text() { return text_; }

private:
    struct Mapping {
        float sx = 1, sy = 1, ox = 0, oy = 0, designHeight = 0;
        SDL_FPoint toPixels(const Vec2& design) const {
            return {design.x * sx + ox, (designHeight - design.y) * sy + oy};
        }
    };

    void drawCommands(const std::vector<DrawCommand>& commands);
    // Cuts what follows to a command's clip (none: the whole target), telling the renderer only
    // when it changes. False when the clip leaves no pixel, so the command draws nothing.
    bool applyClip(const Rect* clip);
    void drawTriangles(const DrawCommand& cmd);
    // vertices_[first, end) as triangles.
    void drawGeometry(SDL_Texture* texture, size_t first, size_t end);
    // The software renderer: upright rectangles on whole pixels (SdlPixelRect.h), the rest as
    // triangles, in their order.
    void drawOnPixelGrid(SDL_Texture* texture);
    void drawText(const CommandDetail& detail, Color4B color);
    void drawPlaceholder(const DrawCommand& cmd);
    // A rectangle of node space under `t`, textured (uv over the whole texture) or plain.
    void drawRect(SDL_Texture* texture, const AffineTransform& t, const Rect& r, Color4B color);
    // Window pixels per node unit along y (for font sizes) and along the smaller axis.
    float pixelsPerUnitY(const AffineTransform& t) const;
    float pixelsPerUnitMin(const AffineTransform& t) const;

    SDL_Renderer* renderer_;
    bool software_ = false;
    SdlTextureCache textures_;
    SdlText text_;
    Mapping map_;
    std::vector<SDL_Vertex> vertices_;
    // The clip of the last command, the pixels it came to and whether the renderer cuts to them.
    const Rect* lastClip_ = nullptr;
    bool lastClipShows_ = true;
    bool clipping_ = false;
    SDL_Rect clipPixels_{0, 0, 0, 0};
};

}  // namespace engine
