#pragma once
// Textures are known by file and pixel size everywhere; only a drawing backend holds pixels.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture2D : public Ref {
public:
    static Texture2D* createForFile(const std::string& fullPath, Size pixelSize);
    // A texture whose pixels live in memory (RGBA8, row-major, bottom row last), e.g. a render target.
    static Texture2D* createWithPixels(int width, int height, std::shared_ptr<std::vector<uint8_t>> rgba);

    const std::string& path() const { return path_; }
    Size contentSize() const { return size_; }
    int width() const { return static_cast<int>(size_.width); }
    int height() const { return static_cast<int>(size_.height); }
    // Pixels for textures made in memory; null for file textures.
    const std::shared_ptr<std::vector<uint8_t>>& pixels() const { return pixels_; }
    // Bumped whenever in-memory pixels change, so a backend knows to upload again.
    unsigned version() const { return version_; }
    void markPixelsChanged() { ++version_; }
    bool init() { return true; }

private:
    std::string path_;
    Size size_;
    std::shared_ptr<std::vector<uint8_t>> pixels_;
    unsigned version_ = 0;
};

// Reads the pixel size of a PNG or JPEG from its header; false when the bytes are neither.
bool readImageSize(const std::string& bytes, Size& out);

// The longest side, in pixels, of an image the game decodes. A damaged or hostile header
// claiming more would have the decoder ask for gigabytes, so it is refused unread.
inline constexpr int kMaxImageSide = 4096;
// Reads the size and checks it against the cap: "" when the image may be decoded, otherwise
// why not (for the log).
std::string checkImageHeader(const std::string& bytes, Size& out);
// How much of a picture file TextureCache reads to size it: a PNG's size is in its first 24
// bytes, a JPEG's usually within the first few hundred.
inline constexpr size_t kImageHeadBytes = 4096;

class TextureCache {
public:
    static TextureCache& instance();
    // Null when the file is missing or is not an image we can size. Such a name is remembered,
    // so a picture asked for by every drawn sprite is looked for and logged once, until
    // FileUtils' lookups change (FileUtils::cacheGeneration) or removeAll().
    Texture2D* addImage(const std::string& name);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeAll();
    // Changes whenever a name may stop giving the texture it gave (removeAll), so that what
    // is kept from an answer knows to ask again.
    uint64_t generation() const { return generation_; }

private:
    bool knownUnusable(const std::string& name);
    void rememberUnusable(const std::string& name);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::set<std::string, std::less<>> unusable_;
    uint64_t unusableGeneration_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine
