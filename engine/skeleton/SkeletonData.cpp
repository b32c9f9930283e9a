#include "engine/skeleton/SkeletonData.h"

#include <cjson/cJSON.h>

#include <cmath>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

bool readNumber(const cJSON* item, float lo, float hi, float& out) {
    if (!cJSON_IsNumber(item)) return false;
    double v = item->valuedouble;
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<float>(v);
    return true;
}

void readSize(const cJSON* item, Size& out) {
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) != 2) return;
    float w = 0, h = 0;
    if (!readNumber(cJSON_GetArrayItem(item, 0), 0, SkeletonData::kMaxSize, w)) return;
    if (!readNumber(cJSON_GetArrayItem(item, 1), 0, SkeletonData::kMaxSize, h)) return;
    if (w > 0 && h > 0) out = Size(w, h);
}

void readAnimations(const cJSON* list, float defaultDuration, SkeletonData& out) {
    if (!cJSON_IsArray(list)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "name");
        if (!cJSON_IsString(name) || !name->valuestring || !*name->valuestring) continue;
        // The first of two entries with one name wins, as a lookup by name would find it.
        if (out.findAnimation(name->valuestring)) continue;
        SkeletonAnimationInfo info{name->valuestring, defaultDuration};
        readNumber(cJSON_GetObjectItemCaseSensitive(item, "duration"), 0, SkeletonData::kMaxDuration, info.duration);
        out.animations.push_back(std::move(info));
    }
}

void readSkins(const cJSON* list, SkeletonData& out) {
    if (!cJSON_IsArray(list)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (!cJSON_IsString(item) || !item->valuestring || !*item->valuestring) continue;
        if (!out.hasSkin(item->valuestring)) out.skins.emplace_back(item->valuestring);
    }
}

}  // namespace

bool SkeletonData::parse(std::string_view json, SkeletonData& out) {
    out = SkeletonData();
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    if (!root) return false;
    bool ok = cJSON_IsObject(root);
    if (ok) {
        readNumber(cJSON_GetObjectItemCaseSensitive(root, "defaultDuration"), 0, kMaxDuration, out.defaultDuration);
        readSize(cJSON_GetObjectItemCaseSensitive(root, "size"), out.size);
        readAnimations(cJSON_GetObjectItemCaseSensitive(root, "animations"), out.defaultDuration, out);
        readSkins(cJSON_GetObjectItemCaseSensitive(root, "skins"), out);
    }
    cJSON_Delete(root);
    return ok;
}

bool SkeletonData::load(const std::string& skeletonFile, SkeletonData& out) {
    out = SkeletonData();
    if (skeletonFile.empty()) return false;
    FileUtils& files = FileUtils::instance();
    // A description beside the file lets real skeleton exports and ours live side by side.
    bool found = false;
    for (const std::string& candidate : {skeletonFile + ".json", skeletonFile}) {
        if (!files.isFileExist(candidate)) continue;
        found = true;
        if (parse(files.getDataFromFile(candidate), out)) return true;
    }
    logAssetFailure(kAssetSkeleton, skeletonFile, found ? "unreadable" : "missing");
    out = SkeletonData();
    return false;
}

const SkeletonAnimationInfo* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::hasSkin(const std::string& name) const {
    for (const auto& s : skins)
        if (s == name) return true;
    return false;
}

}  // namespace engine
