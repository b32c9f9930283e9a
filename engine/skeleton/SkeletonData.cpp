#include "engine/skeleton/SkeletonData.h"

#include <cjson/cJSON.h>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonReaders.h"

namespace engine {

using skeleton_json::readNumber;

namespace {

void readSize(const cJSON* item, Size& out) {
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) != 2) return;
    float w = 0, h = 0;
    if (!readNumber(cJSON_GetArrayItem(item, 0), 0, SkeletonData::kMaxSize, w)) return;
    if (!readNumber(cJSON_GetArrayItem(item, 1), 0, SkeletonData::kMaxSize, h)) return;
    if (w > 0 && h > 0) out = Size(w, h);
}

// The old form: a list of skin names without pictures.
void readSkinNames(const cJSON* list, SkeletonData& out) {
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (!cJSON_IsString(item) || !item->valuestring || !*item->valuestring) continue;
        if (!out.hasSkin(item->valuestring)) out.skins.emplace_back(item->valuestring);
    }
}

template <class List>
int indexByName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool SkeletonData::parse(std::string_view json, SkeletonData& out) {
    out = SkeletonData();
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    if (!root) return false;
    bool ok = cJSON_IsObject(root);
    if (ok) {
        auto field = [root](const char* key) { return cJSON_GetObjectItemCaseSensitive(root, key); };
        readNumber(field("defaultDuration"), 0, kMaxDuration, out.defaultDuration);
        readSize(field("size"), out.size);
        skeleton_read::bones(field("bones"), out);
        skeleton_read::slots(field("slots"), out);
        const cJSON* skins = field("skins");
        if (cJSON_IsArray(skins)) readSkinNames(skins, out);
        if (cJSON_IsObject(skins)) skeleton_read::skins(skins, out);
        skeleton_read::mix(field("mix"), out);
        skeleton_read::animations(field("animations"), out);
    }
    cJSON_Delete(root);
    return ok;
}

bool SkeletonData::read(const std::string& skeletonFile, SkeletonData& out, std::string& problem) {
    out = SkeletonData();
    problem.clear();
    if (skeletonFile.empty()) return false;  // no file to name in the log
    FileUtils& files = FileUtils::instance();
    // A description beside the file lets real skeleton exports and ours live side by side.
    bool found = false;
    for (const std::string& candidate : {skeletonFile + ".json", skeletonFile}) {
        if (!files.isFileExist(candidate)) continue;
        found = true;
        if (!parse(files.getDataFromFile(candidate), out)) continue;
        if (!out.problems.empty()) {
            problem = out.problems.front();
            if (out.problems.size() > 1) problem += " (and " + std::to_string(out.problems.size() - 1) + " more)";
        }
        return true;
    }
    problem = found ? "unreadable" : "missing";
    out = SkeletonData();
    return false;
}

bool SkeletonData::load(const std::string& skeletonFile, SkeletonData& out) {
    std::string problem;
    const bool described = read(skeletonFile, out, problem);
    if (!problem.empty()) logAssetFailure(kAssetSkeleton, skeletonFile, problem);
    return described;
}

const SkeletonAnimationInfo* SkeletonData::findAnimation(const std::string& name) const {
    const int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

bool SkeletonData::hasSkin(const std::string& name) const {
    for (const auto& s : skins)
        if (s == name) return true;
    return false;
}

int SkeletonData::findBone(std::string_view name) const { return indexByName(bones, name); }

int SkeletonData::findSlot(std::string_view name) const { return indexByName(slots, name); }

const SkeletonSkinData* SkeletonData::findSkinData(std::string_view name) const {
    const int i = indexByName(skinData, name);
    return i < 0 ? nullptr : &skinData[static_cast<size_t>(i)];
}

float SkeletonData::mixDuration(const std::string& from, const std::string& to) const {
    if (from.empty()) return 0;
    for (const MixPair& p : mixPairs)
        if (p.from == from && p.to == to) return p.seconds;
    return defaultMix;
}

}  // namespace engine
