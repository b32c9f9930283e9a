/*
 * Makes frames, which tie a texture to a rectangle and an original size, and finds them by name.
 * resolve() looks first among the registered frames, then among the whole-texture frames it made
 * earlier, and loads a file last, so a registered name hides a file of the same name.
 */
#include "engine/core/SpriteFrame.h"

#include "engine/services/FileUtils.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return nullptr;
    SpriteFrame* f = createRef<SpriteFrame>();
    if (!f) return nullptr;
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // Unless both sides are positive, the size comes from the rectangle, turned back for a rotated
    // frame: 30 x 50 as stored becomes 50 x 30.
    f->originalSize_ = (originalSize.width > 0 && originalSize.height > 0)
                           ? originalSize
                           : (rotated ? Size(rect.size.height, rect.size.width) : rect.size);
    return f;
}

SpriteFrame* SpriteFrame::createFromFile(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return create(texture, Rect(Vec2(), texture->contentSize()));
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::resolve(const std::string& name) {
    if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
    const uint64_t generation = TextureCache::instance().generation();
    if (generation != fileFramesGeneration_) {
        fileFrames_.clear();
        fileFramesGeneration_ = generation;
    }
    if (auto it = fileFrames_.find(name); it != fileFrames_.end()) return it->second.get();
    SpriteFrame* frame = SpriteFrame::createFromFile(name);
    // Names may come from data: past the cap the memory starts over rather than grow.
    if (frame) {
        // Cleared before the new frame goes in, so the map still holds the frame being returned. A
        // failed load is not remembered here, and the next call tries the file again.
        if (fileFrames_.size() >= FileUtils::kMaxCachedPaths) fileFrames_.clear();
        fileFrames_.emplace(name, frame);
    }
    return frame;
}

}  // namespace engine
