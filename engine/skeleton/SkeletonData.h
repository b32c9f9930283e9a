#pragma once
// What we know of a skeleton without its art: the animations with their lengths, the skins and
// the size of the box that stands in for it on screen. Read from a small JSON description of
// ours (docs/skeleton.md). Reads outside bytes: anything unusable falls back to defaults.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0;  // seconds at time scale 1
};

class SkeletonData {
public:
    // An animation nobody described plays this long.
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr float kDefaultWidth = 100, kDefaultHeight = 100;
    // Sizes and durations beyond these are treated as typos, not as art.
    static constexpr float kMaxSize = 10000, kMaxDuration = 3600;

    // False when the text is not a JSON object; fields of the wrong kind keep their defaults.
    static bool parse(std::string_view json, SkeletonData& out);
    // The description of `skeletonFile`: "<skeletonFile>.json" beside it when that exists,
    // otherwise the skeleton file itself. False (and defaults) when neither is a description.
    static bool load(const std::string& skeletonFile, SkeletonData& out);

    // Null when the animation is not described.
    const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
    bool hasSkin(const std::string& name) const;

    std::vector<SkeletonAnimationInfo> animations;  // in file order: the index order
    std::vector<std::string> skins;
    Size size{kDefaultWidth, kDefaultHeight};       // at skeleton scale 1
    float defaultDuration = kDefaultDuration;
};

}  // namespace engine
