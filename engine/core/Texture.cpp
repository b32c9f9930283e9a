#include "engine/core/Texture.h"

#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

Texture2D* Texture2D::createForFile(const std::string& fullPath, Size pixelSize) {
    Texture2D* t = createRef<Texture2D>();
    if (t) {
        t->path_ = fullPath;
        t->size_ = pixelSize;
    }
    return t;
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::shared_ptr<std::vector<uint8_t>> rgba) {
    Texture2D* t = createRef<Texture2D>();
    if (t) {
        t->size_ = Size(static_cast<float>(width), static_cast<float>(height));
        t->pixels_ = std::move(rgba);
    }
    return t;
}

namespace {
uint32_t be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
uint32_t be16(const std::string& s, size_t at) { return (uint32_t(uint8_t(s[at])) << 8) | uint8_t(s[at + 1]); }
}  // namespace

bool readImageSize(const std::string& bytes, Size& out) {
    static const char kPng[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (bytes.size() >= 24 && bytes.compare(0, 8, kPng, 8) == 0) {
        out = Size(static_cast<float>(be32(bytes, 16)), static_cast<float>(be32(bytes, 20)));
        return out.width > 0 && out.height > 0;
    }
    if (bytes.size() >= 4 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame marker.
        size_t at = 2;
        while (at + 9 < bytes.size()) {
            if (uint8_t(bytes[at]) != 0xFF) return false;
            uint8_t marker = uint8_t(bytes[at + 1]);
            if (marker == 0xFF) { ++at; continue; }
            uint32_t length = be16(bytes, at + 2);
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                out = Size(static_cast<float>(be16(bytes, at + 7)), static_cast<float>(be16(bytes, at + 5)));
                return out.width > 0 && out.height > 0;
            }
            if (length < 2) return false;
            at += 2 + length;
        }
    }
    return false;
}

std::string checkImageHeader(const std::string& bytes, Size& out) {
    if (bytes.empty()) return "missing or empty";
    if (!readImageSize(bytes, out)) return "not a PNG or JPEG image";
    if (out.width > kMaxImageSide || out.height > kMaxImageSide) {
        return std::to_string(static_cast<long long>(out.width)) + " x " +
               std::to_string(static_cast<long long>(out.height)) + " pixels is over the cap of " +
               std::to_string(kMaxImageSide) + " a side";
    }
    return {};
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

bool TextureCache::knownUnusable(const std::string& name) {
    const uint64_t generation = FileUtils::instance().cacheGeneration();
    if (generation != unusableGeneration_) {
        unusable_.clear();
        unusableGeneration_ = generation;
    }
    return unusable_.count(name) != 0;
}

void TextureCache::rememberUnusable(const std::string& name) {
    // Names may come from data: past the cap the memory starts over rather than grow.
    if (unusable_.size() >= FileUtils::kMaxCachedPaths) unusable_.clear();
    unusable_.insert(name);
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    if (knownUnusable(name)) return nullptr;
    FileUtils& files = FileUtils::instance();
    std::string full = files.fullPathForFilename(name);
    if (full.empty()) {
        rememberUnusable(name);
        logAssetFailure(kAssetPicture, name, "missing");
        return nullptr;
    }
    auto found = textures_.find(full);
    if (found != textures_.end()) return found->second.get();
    // Only the size is known here (whoever draws decodes the pixels), so only the head of the
    // file is read: a launch sizes every atlas sheet, and reading them whole was most of its
    // file work. A JPEG may put long metadata before its frame header; one not sized from its
    // head is read whole, so the answer is always that of the whole file.
    Size size;
    std::string head = files.getDataPrefix(full, kImageHeadBytes);
    if (!readImageSize(head, size) && head.size() == kImageHeadBytes) head = files.getDataFromFile(full);
    const std::string refused = checkImageHeader(head, size);
    if (!refused.empty()) {
        rememberUnusable(name);
        logAssetFailure(kAssetPicture, full, refused);
        return nullptr;
    }
    Texture2D* texture = Texture2D::createForFile(full, size);
    if (!texture) return nullptr;
    textures_[name] = texture;
    textures_[full] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAll() {
    ++generation_;
    textures_.clear();
    unusable_.clear();
}

}  // namespace engine
