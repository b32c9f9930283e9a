#pragma once
// SDL textures for the engine's Texture2D objects. Files are decoded on first use; textures
// made from memory are uploaded again whenever their version changes. A grey copy for the
// GreyScale effect is computed on the CPU once per texture (and version).
//
// Entries retain their Texture2D so a pointer key can never name a newer texture; an entry
// that only the cache still holds is dropped at the end of the frame.
#include <SDL2/SDL.h>

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

namespace engine {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the image cannot be decoded (or in-memory pixels are shorter than the size says).
    SDL_Texture* get(Texture2D* texture, bool grey);
    // Frees textures nobody else refers to any more.
    void endFrame();
    void clear();
    size_t size() const { return entries_.size(); }

    // The image as 32-bit RGBA (bytes in that order), or null. The caller frees the surface.
    static SDL_Surface* loadPixels(const Texture2D& texture);
    // Replaces every pixel by its luminance, keeping alpha.
    static void makeGrey(SDL_Surface* rgba);
    // SDL's software rasteriser maps texels onto rotated or mirrored triangles with an error of
    // about one texel, which turns a tiny image into a smear of its first pixel. Images smaller
    // than this many pixels a side are enlarged (nearest neighbour, so they look the same)
    // before they go to that renderer. Takes the surface and returns the one to use.
    static constexpr int kSoftwareMinSide = 64;
    static SDL_Surface* enlargeTiny(SDL_Surface* rgba);

private:
    struct Entry {
        RefPtr<Texture2D> source;
        unsigned version = 0;
        SDL_Texture* color = nullptr;
        SDL_Texture* grey = nullptr;
        bool colorFailed = false;
        bool greyFailed = false;
    };
    SDL_Texture* upload(SDL_Surface* surface);
    static void release(Entry& entry);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unordered_map<Texture2D*, Entry> entries_;
};

}  // namespace engine
