/*
 * Builds a skeleton description from JSON text and answers lookups by name in the result. load
 * calls read, which picks the file and passes its text to parse; parse fills the lists in an order
 * that the later readers depend on. Problems met on the way collect in the description, and read
 * condenses them into the one line that load logs.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonReaders.h"

namespace engine {

using skeleton_json::readName;
using skeleton_json::readNumber;

namespace {

void readSize(JsonValue item, Size& out) {
    // Exactly two elements are accepted: index 1 must exist and index 2 must not, so [200] and
    // [200, 80, 5] both leave the size as it was.
    if (!item.isArray() || !item.at(1).present() || item.at(2).present()) return;
    float w = 0, h = 0;
    if (!readNumber(item.at(0), 0, SkeletonData::kMaxSize, w)) return;
    if (!readNumber(item.at(1), 0, SkeletonData::kMaxSize, h)) return;
    // Both sides change together or not at all: [200, 0] does not set a width of 200.
    if (w > 0 && h > 0) out = Size(w, h);
}

// The old form: a list of skin names without pictures.
void readSkinNames(JsonValue list, SkeletonData& out) {
    for (JsonValue item : list.items()) {
        std::string name;
        if (!readName(item, name)) continue;
        if (!out.hasSkin(name)) out.skins.push_back(std::move(name));
    }
}

// A linear scan in which the first match wins, so the lowest index stands for a repeated name.
template <class List>
int indexByName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool SkeletonData::parse(std::string_view json, SkeletonData& out) {
    out = SkeletonData();
    JsonDocument document;
    // Text after the description's object has always been ignored.
    if (!document.parse(json, JsonDocument::After::Anything)) return false;
    const JsonValue root = document.root();
    if (!root.isObject()) return false;
    // Read before the animations, which take this value when they have no keys and no usable
    // duration of their own.
    readNumber(root["defaultDuration"], 0, kMaxDuration, out.defaultDuration);
    readSize(root["size"], out.size);
    skeleton_read::bones(root["bones"], out);
    skeleton_read::slots(root["slots"], out);
    const JsonValue skins = root["skins"];
    if (skins.isArray()) readSkinNames(skins, out);
    if (skins.isObject()) skeleton_read::skins(skins, out);
    skeleton_read::mix(root["mix"], out);
    // Must follow bones and slots: timelines look both up by name, and the per-bone and per-slot
    // flags are sized from those lists. Run earlier, each timeline would be skipped as unknown.
    skeleton_read::animations(root["animations"], out);
    return true;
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
        // A candidate that exists but does not parse does not end the search: after an unreadable
        // "hero.json", the file "hero" still gets its turn.
        if (!parse(files.getDataFromFile(candidate), out)) continue;
        // A usable description can carry a problem too: three of them give the first one's text
        // followed by " (and 2 more)".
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
    // The pointer aims into the vector, so adding to animations afterwards may invalidate it.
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
    // Direction counts: a pair from "walk" to "run" does not cover "run" to "walk", which gets
    // defaultMix unless it is listed itself.
    for (const MixPair& p : mixPairs)
        if (p.from == from && p.to == to) return p.seconds;
    return defaultMix;
}

}  // namespace engine
