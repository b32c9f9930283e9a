#pragma once
// Makes one folder the resource root, with no search paths, for a scope; the root and the
// search paths before it come back when the object goes away.
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"

namespace testsupport {

class ResourceFolder {
public:
    explicit ResourceFolder(const std::string& folder)
        : savedRoot_(engine::FileUtils::instance().getDefaultResourceRoot()),
          savedPaths_(engine::FileUtils::instance().getSearchPaths()) {
        engine::FileUtils::instance().setDefaultResourceRoot(folder);
        engine::FileUtils::instance().setSearchPaths({});
    }
    ~ResourceFolder() {
        engine::FileUtils::instance().setDefaultResourceRoot(savedRoot_);
        engine::FileUtils::instance().setSearchPaths(savedPaths_);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace testsupport
