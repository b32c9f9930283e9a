#include "engine/skeleton/SkeletonAtlas.h"

#include <cjson/cJSON.h>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

bool SkeletonAtlas::parse(std::string_view json, SkeletonAtlas& out) {
    out = SkeletonAtlas();
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    if (!root) return false;
    const bool ok = cJSON_IsObject(root);
    const cJSON* pictures = ok ? cJSON_GetObjectItemCaseSensitive(root, "pictures") : nullptr;
    if (cJSON_IsObject(pictures)) {
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, pictures) {
            if (out.pictures_.size() >= kMaxPictures) break;
            std::string to;
            if (item->string && *item->string && skeleton_json::readName(item, to))
                out.pictures_.emplace(item->string, std::move(to));
        }
    }
    cJSON_Delete(root);
    return ok;
}

bool SkeletonAtlas::read(const std::string& atlasFile, SkeletonAtlas& out) {
    out = SkeletonAtlas();
    FileUtils& files = FileUtils::instance();
    if (atlasFile.empty() || !files.isFileExist(atlasFile)) return true;
    return parse(files.getDataFromFile(atlasFile), out);
}

void SkeletonAtlas::load(const std::string& atlasFile, SkeletonAtlas& out) {
    if (!read(atlasFile, out)) logUnreadable(atlasFile);
}

void SkeletonAtlas::logUnreadable(const std::string& atlasFile) {
    logAssetFailure(kAssetSkeleton, atlasFile, "unreadable atlas");
}

const std::string& SkeletonAtlas::picture(const std::string& image) const {
    auto it = pictures_.find(image);
    return it == pictures_.end() ? image : it->second;
}

}  // namespace engine
