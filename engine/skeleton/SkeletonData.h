#pragma once
// A skeleton as its description tells it (docs/skeleton.md): bones, slots in draw order, skins
// with their pictures, crossfade times and animations with their timelines. Names are resolved
// to positions here, once, so that playing and drawing never look a name up. Reads outside
// bytes: anything unusable falls back to defaults, and sizes are capped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonTimeline.h"

namespace engine {

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0;  // seconds at time scale 1
    std::vector<SkeletonBoneTimeline> boneTimelines;
    std::vector<SkeletonSlotTimeline> slotTimelines;
    std::vector<SkeletonEventKey> events;  // times ascending
    // Per bone / slot: the channel bits this animation keys (empty when it keys nothing).
    std::vector<uint8_t> bonesKeyed, slotsKeyed;
};

struct SkeletonBoneData {
    std::string name;
    int parent = -1;  // always before this bone; -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

enum class SkeletonBlend : uint8_t { Normal, Additive };

struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    int setupAttachment = -1;              // index into attachmentNames; -1 shows nothing
    float color[4] = {1, 1, 1, 1};         // r g b a, 0..1
    SkeletonBlend blend = SkeletonBlend::Normal;
    // Every attachment name any skin, the setup or a timeline gives this slot.
    std::vector<std::string> attachmentNames;
};

struct SkeletonAttachmentData {
    std::string image;  // a picture name
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;  // 0: the picture's own size
};

struct SkeletonSkinEntry {
    int id = 0;  // position among the attachments of every skin: 0 .. attachmentCount - 1
    int slot = 0;
    int attachment = 0;  // index into the slot's attachmentNames
    SkeletonAttachmentData data;
};

struct SkeletonSkinData {
    std::string name;
    std::vector<SkeletonSkinEntry> entries;
};

class SkeletonData {
public:
    // An animation nobody described plays this long.
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr float kDefaultWidth = 100, kDefaultHeight = 100;
    // Sizes and durations beyond these are treated as typos, not as art.
    static constexpr float kMaxSize = 10000, kMaxDuration = 3600;
    // Offsets, scales and angles beyond these are typos too.
    static constexpr float kMaxCoordinate = 100000, kMaxScale = 1000, kMaxDegrees = 100000;
    // Hostile descriptions stop here; the rest of a list is dropped.
    static constexpr size_t kMaxBones = 256, kMaxSlots = 256, kMaxSkins = 64, kMaxKeys = 1024;
    static constexpr size_t kMaxAttachmentsPerSlot = 64, kMaxTimelines = 1024;

    // False when the text is not a JSON object; fields of the wrong kind keep their defaults.
    static bool parse(std::string_view json, SkeletonData& out);
    // The description of `skeletonFile`: "<skeletonFile>.json" beside it when that exists,
    // otherwise the skeleton file itself. False (and defaults) when neither is a description.
    static bool load(const std::string& skeletonFile, SkeletonData& out);
    // The same without the log: `problem` is what load logs ("" when it logs nothing).
    static bool read(const std::string& skeletonFile, SkeletonData& out, std::string& problem);

    // Null when the animation is not described.
    const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
    bool hasSkin(const std::string& name) const;
    // -1 when absent.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    // Null when the skin has no pictures (absent, or named by the old list form).
    const SkeletonSkinData* findSkinData(std::string_view name) const;
    // The crossfade from one animation into another ("" when nothing played before: none).
    float mixDuration(const std::string& from, const std::string& to) const;
    // Whether there is anything to draw but the labelled box.
    bool hasRig() const { return !bones.empty() && !slots.empty(); }

    std::vector<SkeletonAnimationInfo> animations;  // in file order: the index order
    std::vector<std::string> skins;                 // names, in file order
    Size size{kDefaultWidth, kDefaultHeight};       // at skeleton scale 1
    float defaultDuration = kDefaultDuration;

    std::vector<SkeletonBoneData> bones;            // parents first
    std::vector<SkeletonSlotData> slots;            // in draw order
    std::vector<SkeletonSkinData> skinData;         // the object form's skins, "default" included
    int attachmentCount = 0;                        // entries of every skin
    float defaultMix = 0;
    struct MixPair {
        std::string from, to;
        float seconds = 0;
    };
    std::vector<MixPair> mixPairs;
    // What was skipped or capped while reading, for the log.
    std::vector<std::string> problems;
};

}  // namespace engine
