/*
 * Keeps up to two SDL textures per Texture2D, one in colour and one grey, each built when first
 * asked for. get() compares versions, then runs loadPixels, makeGrey if needed, and upload,
 * handing one surface along the chain. Failures are remembered per version, and endFrame() drops
 * entries that the cache alone still references.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

// Without a renderer, or when SDL cannot describe it, tiny images are left at their own size.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer must still exist here, since destroying it frees its textures and would leave these
// handles dangling.
SdlTextureCache::~SdlTextureCache() { clear(); }

// The handles are nulled because get() goes on using the entry and takes null as "not built yet".
void SdlTextureCache::release(Entry& entry) {
    if (entry.color) SDL_DestroyTexture(entry.color);
    if (entry.grey) SDL_DestroyTexture(entry.grey);
    entry.color = entry.grey = nullptr;
}

void SdlTextureCache::clear() {
    for (auto& [key, entry] : entries_) release(entry);
    entries_.clear();
}

SDL_Surface* SdlTextureCache::loadPixels(const Texture2D& texture) {
    if (const auto& pixels = texture.pixels()) {
        const int w = texture.width(), h = texture.height();
        // Dividing the length avoids a product that could overflow. For 10 x 10, 399 elements give
        // 99, then 9, which is under 10 and refused.
        if (w <= 0 || h <= 0 || pixels->size() / 4 / static_cast<size_t>(w) < static_cast<size_t>(h)) return nullptr;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return nullptr;
        // Copied row by row because SDL may pad its rows, making the pitch larger than w * 4.
        for (int y = 0; y < h; ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        pixels->data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
        return surface;
    }
    if (texture.path().empty()) return nullptr;
    // The header is checked again on the bytes that are decoded: the file may have changed
    // since the texture was sized, and the decoder would trust whatever it now claims.
    const std::string bytes = FileUtils::instance().getDataFromFile(texture.path());
    Size size;
    const std::string refused = checkImageHeader(bytes, size);
    if (!refused.empty()) {
        logAssetFailure(kAssetPicture, texture.path(), refused);
        return nullptr;
    }
    // SDL reads from `bytes` without copying, so the string has to outlive the decoding. The 1
    // below makes IMG_Load_RW close the source even when it fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!loaded) {
        logAssetFailure(kAssetPicture, texture.path(), std::string("cannot be decoded: ") + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

void SdlTextureCache::makeGrey(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    for (int y = 0; y < s->h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            // Rec. 601 luma in fixed point, so equal inputs give equal greys everywhere.
            const unsigned luma = (p[0] * 299u + p[1] * 587u + p[2] * 114u + 500u) / 1000u;
            // The weights add up to 1000, so white gives 255500 / 1000 = 255 and the cast loses
            // nothing. Pure green gives 150.
            p[0] = p[1] = p[2] = static_cast<uint8_t>(luma);
        }
    }
}

SDL_Surface* SdlTextureCache::enlargeTiny(SDL_Surface* s) {
    if (!s || s->w <= 0 || s->h <= 0) return s;
    const int side = std::min(s->w, s->h);
    if (side >= kSoftwareMinSide) return s;
    // Rounded up so the shorter side reaches the minimum: 10 gives k = 7, hence 70. The next line
    // lowers k where the longer side would pass kMaxImageSide.
    int k = (kSoftwareMinSide + side - 1) / side;
    k = std::min(k, std::max(1, kMaxImageSide / std::max(s->w, s->h)));
    if (k <= 1) return s;
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, s->w * k, s->h * k, 32, SDL_PIXELFORMAT_RGBA32);
    if (!big) return s;
    // Without this the blit could blend translucent pixels into the empty surface instead of
    // copying their alpha.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(s, nullptr, big, nullptr) != 0) {
        SDL_FreeSurface(big);
        return s;
    }
    SDL_FreeSurface(s);
    return big;
}

// Takes over the surface and frees it whether or not the texture is created; null passes through,
// so callers need not check what loadPixels returned.
SDL_Texture* SdlTextureCache::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (software_) surface = enlargeTiny(surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return t;
}

// The returned texture belongs to the cache: it lasts until the version changes, the entry is
// dropped or clear() runs.
SDL_Texture* SdlTextureCache::get(Texture2D* texture, bool grey) {
    if (!texture) return nullptr;
    Entry& entry = entries_[texture];
    if (!entry.source) entry.source = texture;
    if (entry.version != texture->version()) {
        // In-memory pixels changed: both copies are stale.
        release(entry);
        entry.colorFailed = entry.greyFailed = false;
        entry.version = texture->version();
    }
    if (grey) {
        if (!entry.grey && !entry.greyFailed) {
            SDL_Surface* s = loadPixels(*texture);
            makeGrey(s);
            entry.grey = upload(s);
            // Remembering the failure keeps a broken image from being decoded and logged again on
            // each draw; a new version clears the flag.
            entry.greyFailed = !entry.grey;
        }
        return entry.grey;
    }
    if (!entry.color && !entry.colorFailed) {
        entry.color = upload(loadPixels(*texture));
        entry.colorFailed = !entry.color;
    }
    return entry.color;
}

void SdlTextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of 1 is the entry's own reference. The SDL textures are released before the
        // erase because Entry does not destroy them itself.
        if (it->second.source && it->second.source->getReferenceCount() == 1) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
