#pragma once
// What was read from a named file, kept by that name until FileUtils' lookups change
// (FileUtils::cacheGeneration: search paths, resource root, writes through FileUtils,
// purgeCachedPaths) or clear(). The readers above it (skeletons, particles) keep their parsed,
// immutable results here so a file asked for again and again is read and parsed once; an entry
// records a missing or unreadable file as well, so a missing file is not looked for each time.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/services/FileUtils.h"

namespace engine {

template <class Entry>
class FileKeyedCache {
public:
    // The entry of `name`, made by `read()` (returning an Entry) the first time it is asked for.
    template <class Read>
    const Entry& get(const std::string& name, Read&& read) {
        followFiles();
        auto it = entries_.find(name);
        if (it == entries_.end()) {
            // Names may come from data: past the cap the memory starts over rather than grow.
            if (entries_.size() >= FileUtils::kMaxCachedPaths) entries_.clear();
            Entry entry = std::forward<Read>(read)();
            it = entries_.insert_or_assign(name, std::move(entry)).first;
        }
        return it->second;
    }

    void clear() { entries_.clear(); }

    size_t size() {
        followFiles();
        return entries_.size();
    }

private:
    void followFiles() {
        const uint64_t generation = FileUtils::instance().cacheGeneration();
        if (generation == generation_) return;
        entries_.clear();
        generation_ = generation;
    }

    std::unordered_map<std::string, Entry> entries_;
    uint64_t generation_ = 0;
};

}  // namespace engine
