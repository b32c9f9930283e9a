#pragma once
// Skeleton descriptions and atlas maps read once per name and shared by every node made from
// them. Both are immutable after reading; a node keeps its own pose, skin choice, animation
// state and resolved pictures, so sharing the description changes nothing a node does. A board
// makes a skeleton for many of its bubbles from a handful of files: reading and parsing each
// again per bubble was most of the board's build.
//
// A name that gave no usable description is remembered as such (with why, logged again on each
// use as a fresh read would log it), so a missing file is not looked for once per node. All is
// forgotten when FileUtils' lookups change (FileUtils::cacheGeneration: search paths, resource
// root, writes through FileUtils, purgeCachedPaths) and by purge(). Nodes hold the shared data
// themselves, so forgetting never frees what a node still uses.
#include <memory>
#include <string>

#include "engine/services/FileKeyedCache.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    struct Description {
        std::shared_ptr<const SkeletonData> data;  // never null; the defaults when not described
        bool described = false;
    };

    // The description of `skeletonFile` as SkeletonData::load reads it.
    static Description description(const std::string& skeletonFile);
    // The atlas map of `atlasFile` as SkeletonAtlas::load reads it; never null.
    static std::shared_ptr<const SkeletonAtlas> atlas(const std::string& atlasFile);

    static void purge();
    // Names remembered, descriptions and atlases together.
    static size_t size();

private:
    struct Entry {
        Description description;
        std::string problem;  // what SkeletonData::load logged; "" for nothing
    };
    struct AtlasEntry {
        std::shared_ptr<const SkeletonAtlas> atlas;
        bool unreadable = false;
    };
    static SkeletonDataCache& instance();

    FileKeyedCache<Entry> descriptions_;
    FileKeyedCache<AtlasEntry> atlases_;
};

}  // namespace engine
