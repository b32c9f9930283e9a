/*
 * Turns an atlas's JSON text into a map of picture names and answers lookups in it. load goes
 * through read, which fetches the file's text and hands it to parse; read and parse both empty the
 * map first, so nothing of an earlier atlas survives.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

bool SkeletonAtlas::parse(std::string_view json, SkeletonAtlas& out) {
    out = SkeletonAtlas();
    JsonDocument document;
    // Text after the atlas's object has always been ignored.
    if (!document.parse(json, JsonDocument::After::Anything) || !document.root().isObject()) return false;
    for (const JsonField& item : document.root()["pictures"].fields()) {
        if (out.pictures_.size() >= kMaxPictures) break;
        const std::string_view from = skeleton_json::keyName(item);
        std::string to;
        // emplace keeps a pair already stored, so the first of two usable fields with the same
        // name wins.
        if (!from.empty() && skeleton_json::readName(item.value, to)) out.pictures_.emplace(from, std::move(to));
    }
    return true;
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
    // An unmapped name comes back as a reference to the argument itself, so the caller's string
    // must outlive the result.
    auto it = pictures_.find(image);
    return it == pictures_.end() ? image : it->second;
}

}  // namespace engine
