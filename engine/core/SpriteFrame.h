#pragma once
// A named rectangle of a texture. Atlases fill the cache; a name with no frame falls back to
// the image file of that name.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect` in texture pixels, top-left origin; `rotated` frames are stored turned 90° clockwise.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               Vec2 offset = Vec2(), Size originalSize = Size());
    static SpriteFrame* createFromFile(const std::string& file);
    bool init() { return true; }
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    void removeAll() {
        frames_.clear();
        fileFrames_.clear();
    }
    // Frame by name, else the file of that name as a whole-texture frame; null when neither exists.
    SpriteFrame* resolve(const std::string& name);
    // Adds every frame of one of our atlas files (engine/core/Atlas.h); frames of the same name
    // are replaced. False when the atlas or its image is missing or unreadable.
    bool addSpriteFramesWithFile(const std::string& atlasFile);
    // The same from the atlas bytes; `atlasFile` places the image beside it.
    bool addSpriteFramesWithData(const std::string& bytes, const std::string& atlasFile);

private:
    // Hashed: every sprite a layout makes asks by a long name that shares its start with the
    // others ("zoo/..."), which a sorted map compares again at every level of its tree.
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    // The whole-texture frames resolve made, by file name: a board sets the same few loose
    // pictures on hundreds of sprites, and a frame never changes once made. Valid while the
    // texture cache gives the same texture for a name (its generation).
    std::unordered_map<std::string, RefPtr<SpriteFrame>> fileFrames_;
    uint64_t fileFramesGeneration_ = 0;
};

}  // namespace engine
