#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::instance() {
    static SkeletonDataCache cache;
    return cache;
}

void SkeletonDataCache::followFiles() {
    const uint64_t generation = FileUtils::instance().cacheGeneration();
    if (generation == generation_) return;
    descriptions_.clear();
    atlases_.clear();
    generation_ = generation;
}

SkeletonDataCache::Description SkeletonDataCache::description(const std::string& skeletonFile) {
    SkeletonDataCache& c = instance();
    c.followFiles();
    auto it = c.descriptions_.find(skeletonFile);
    if (it == c.descriptions_.end()) {
        // Names may come from data: past the cap the memory starts over rather than grow.
        if (c.descriptions_.size() >= FileUtils::kMaxCachedPaths) c.descriptions_.clear();
        auto data = std::make_shared<SkeletonData>();
        Entry entry;
        entry.description.described = SkeletonData::read(skeletonFile, *data, entry.problem);
        entry.description.data = std::move(data);
        it = c.descriptions_.emplace(skeletonFile, std::move(entry)).first;
    }
    if (!it->second.problem.empty()) logAssetFailure(kAssetSkeleton, skeletonFile, it->second.problem);
    return it->second.description;
}

std::shared_ptr<const SkeletonAtlas> SkeletonDataCache::atlas(const std::string& atlasFile) {
    SkeletonDataCache& c = instance();
    c.followFiles();
    auto it = c.atlases_.find(atlasFile);
    if (it == c.atlases_.end()) {
        if (c.atlases_.size() >= FileUtils::kMaxCachedPaths) c.atlases_.clear();
        auto atlas = std::make_shared<SkeletonAtlas>();
        AtlasEntry entry;
        entry.unreadable = !SkeletonAtlas::read(atlasFile, *atlas);
        entry.atlas = std::move(atlas);
        it = c.atlases_.emplace(atlasFile, std::move(entry)).first;
    }
    if (it->second.unreadable) SkeletonAtlas::logUnreadable(atlasFile);
    return it->second.atlas;
}

void SkeletonDataCache::purge() {
    SkeletonDataCache& c = instance();
    c.descriptions_.clear();
    c.atlases_.clear();
}

size_t SkeletonDataCache::size() {
    SkeletonDataCache& c = instance();
    c.followFiles();
    return c.descriptions_.size() + c.atlases_.size();
}

}  // namespace engine
