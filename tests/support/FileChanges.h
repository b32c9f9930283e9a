#pragma once
// The ways the files behind a name may change for a cache keyed by names: the cache's own
// purge, FileUtils' lookups purged, another resource root, a search path in front. Each change
// takes the folder that holds the new files.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"

namespace testsupport {

struct FileChange {
    const char* label;
    std::function<void(const std::string& otherFolder)> change;
};

inline std::vector<FileChange> fileChanges(void (*purgeCache)()) {
    return {
        {"the cache purged", [purgeCache](const std::string&) { purgeCache(); }},
        {"FileUtils' lookups purged", [](const std::string&) { engine::FileUtils::instance().purgeCachedPaths(); }},
        {"another resource root",
         [](const std::string& other) { engine::FileUtils::instance().setDefaultResourceRoot(other); }},
        {"a search path in front",
         [](const std::string& other) { engine::FileUtils::instance().addSearchPath(other, true); }},
    };
}

}  // namespace testsupport
