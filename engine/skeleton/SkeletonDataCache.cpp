/*
 * Keeps one process-wide cache for descriptions and one for atlas maps, both keyed by file name.
 * Each lookup passes a loader that reads the file and records the outcome, failure included. The
 * log call comes after the lookup and works from the stored entry, so a remembered failure is
 * reported as well.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/core/EngineLog.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::instance() {
    static SkeletonDataCache cache;
    return cache;
}

SkeletonDataCache::Description SkeletonDataCache::description(const std::string& skeletonFile) {
    const Entry& entry = instance().descriptions_.get(skeletonFile, [&skeletonFile] {
        auto data = std::make_shared<SkeletonData>();
        Entry read;
        read.description.described = SkeletonData::read(skeletonFile, *data, read.problem);
        // Must come after the read, which fills the object through data: the move leaves data null
        // and the result reachable only as const.
        read.description.data = std::move(data);
        return read;
    });
    if (!entry.problem.empty()) logAssetFailure(kAssetSkeleton, skeletonFile, entry.problem);
    return entry.description;
}

std::shared_ptr<const SkeletonAtlas> SkeletonDataCache::atlas(const std::string& atlasFile) {
    const AtlasEntry& entry = instance().atlases_.get(atlasFile, [&atlasFile] {
        auto atlas = std::make_shared<SkeletonAtlas>();
        AtlasEntry read;
        read.unreadable = !SkeletonAtlas::read(atlasFile, *atlas);
        read.atlas = std::move(atlas);
        return read;
    });
    if (entry.unreadable) SkeletonAtlas::logUnreadable(atlasFile);
    return entry.atlas;
}

void SkeletonDataCache::purge() {
    SkeletonDataCache& c = instance();
    c.descriptions_.clear();
    c.atlases_.clear();
}

size_t SkeletonDataCache::size() {
    SkeletonDataCache& c = instance();
    return c.descriptions_.size() + c.atlases_.size();
}

}  // namespace engine
