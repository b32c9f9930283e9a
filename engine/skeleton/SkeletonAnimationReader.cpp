// The animations of a description: their lengths, timelines and events.
#include <cjson/cJSON.h>

#include <algorithm>

#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonReaders.h"

namespace engine::skeleton_read {

using namespace skeleton_json;

namespace {

struct Channel {
    const char* key;
    SkeletonBoneChannel channel;
    float lo, hi;
};
constexpr Channel kChannels[] = {
    {"rotate", kBoneRotate, -SkeletonData::kMaxDegrees, SkeletonData::kMaxDegrees},
    {"translate", kBoneTranslate, -SkeletonData::kMaxCoordinate, SkeletonData::kMaxCoordinate},
    {"scale", kBoneScale, -SkeletonData::kMaxScale, SkeletonData::kMaxScale},
};

int valueCount(SkeletonBoneChannel channel) { return channel == kBoneRotate ? 1 : 2; }

// Calls read(key, time) for each array key whose time is a number not before the last one
// read; read returns whether the key was usable. Stops at the cap.
template <class Read>
void forEachKey(const cJSON* list, SkeletonData& out, const std::string& what, Read read) {
    if (!cJSON_IsArray(list)) return;
    float last = 0;
    size_t count = 0;
    const cJSON* key = nullptr;
    cJSON_ArrayForEach(key, list) {
        if (count >= SkeletonData::kMaxKeys) {
            out.problems.push_back(what + ": too many keys");
            return;
        }
        float time = 0;
        if (!cJSON_IsArray(key) || !readNumber(cJSON_GetArrayItem(key, 0), last, SkeletonData::kMaxDuration, time) ||
            !read(key, time)) {
            out.problems.push_back(what + ": unreadable key skipped");
            continue;
        }
        last = time;
        ++count;
    }
}

void readBoneTimelines(const cJSON* bones, SkeletonData& out, SkeletonAnimationInfo& animation) {
    const cJSON* bone = nullptr;
    cJSON_ArrayForEach(bone, bones) {
        const int index = bone->string ? out.findBone(bone->string) : -1;
        if (index < 0) {
            out.problems.push_back(animation.name + ": unknown bone skipped");
            continue;
        }
        for (const Channel& c : kChannels) {
            SkeletonBoneTimeline timeline{index, c.channel, {}};
            const int n = valueCount(c.channel);
            forEachKey(cJSON_GetObjectItemCaseSensitive(bone, c.key), out, animation.name, [&](const cJSON* key, float t) {
                SkeletonKey k;
                k.time = t;
                for (int v = 0; v < n; ++v)
                    if (!readNumber(cJSON_GetArrayItem(key, v + 1), c.lo, c.hi, k.values[v])) return false;
                k.stepped = isStepped(key);
                timeline.keys.push_back(k);
                return true;
            });
            if (timeline.keys.empty() || animation.boneTimelines.size() >= SkeletonData::kMaxTimelines) continue;
            animation.bonesKeyed[static_cast<size_t>(index)] |= c.channel;
            animation.boneTimelines.push_back(std::move(timeline));
        }
    }
}

void readSlotTimelines(const cJSON* slots, SkeletonData& out, SkeletonAnimationInfo& animation) {
    const cJSON* slotItem = nullptr;
    cJSON_ArrayForEach(slotItem, slots) {
        const int index = slotItem->string ? out.findSlot(slotItem->string) : -1;
        if (index < 0 || animation.slotTimelines.size() >= SkeletonData::kMaxTimelines) {
            out.problems.push_back(animation.name + ": unknown slot skipped");
            continue;
        }
        SkeletonSlotData& slot = out.slots[static_cast<size_t>(index)];
        SkeletonSlotTimeline timeline{index, {}, {}};
        forEachKey(cJSON_GetObjectItemCaseSensitive(slotItem, "color"), out, animation.name, [&](const cJSON* key, float t) {
            SkeletonKey k;
            k.time = t;
            if (!readColor(cJSON_GetArrayItem(key, 1), k.values)) return false;
            k.stepped = isStepped(key);
            timeline.colors.push_back(k);
            return true;
        });
        forEachKey(cJSON_GetObjectItemCaseSensitive(slotItem, "attachment"), out, animation.name,
                   [&](const cJSON* key, float t) {
                       const cJSON* name = cJSON_GetArrayItem(key, 1);
                       SkeletonAttachmentKey k{t, -1};
                       std::string text;
                       if (readName(name, text)) {
                           k.attachment = attachmentIndex(slot, text, out);
                       } else if (!cJSON_IsNull(name)) {
                           return false;
                       }
                       timeline.attachments.push_back(k);
                       return true;
                   });
        if (timeline.colors.empty() && timeline.attachments.empty()) continue;
        animation.slotsKeyed[static_cast<size_t>(index)] |=
            (timeline.colors.empty() ? 0 : kSlotColor) | (timeline.attachments.empty() ? 0 : kSlotAttachment);
        animation.slotTimelines.push_back(std::move(timeline));
    }
}

void readEvents(const cJSON* events, SkeletonData& out, SkeletonAnimationInfo& animation) {
    forEachKey(events, out, animation.name, [&](const cJSON* key, float t) {
        SkeletonEventKey e{t, {}};
        if (!readName(cJSON_GetArrayItem(key, 1), e.name)) return false;
        animation.events.push_back(std::move(e));
        return true;
    });
}

// The time of the last key of any timeline or event; 0 for none.
float lastKeyTime(const SkeletonAnimationInfo& a, bool& any) {
    float last = 0;
    auto see = [&](float t) {
        any = true;
        last = std::max(last, t);
    };
    for (const auto& t : a.boneTimelines) see(t.keys.back().time);
    for (const auto& t : a.slotTimelines) {
        if (!t.colors.empty()) see(t.colors.back().time);
        if (!t.attachments.empty()) see(t.attachments.back().time);
    }
    if (!a.events.empty()) see(a.events.back().time);
    return last;
}

}  // namespace

void animations(const cJSON* list, SkeletonData& out) {
    if (!cJSON_IsArray(list)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        SkeletonAnimationInfo info;
        if (!readName(cJSON_GetObjectItemCaseSensitive(item, "name"), info.name)) continue;
        // The first of two entries with one name wins, as a lookup by name would find it.
        if (out.findAnimation(info.name)) continue;
        info.bonesKeyed.assign(out.bones.size(), 0);
        info.slotsKeyed.assign(out.slots.size(), 0);
        readBoneTimelines(cJSON_GetObjectItemCaseSensitive(item, "bones"), out, info);
        readSlotTimelines(cJSON_GetObjectItemCaseSensitive(item, "slots"), out, info);
        readEvents(cJSON_GetObjectItemCaseSensitive(item, "events"), out, info);
        bool keyed = false;
        const float last = lastKeyTime(info, keyed);
        info.duration = keyed ? last : out.defaultDuration;
        readNumber(cJSON_GetObjectItemCaseSensitive(item, "duration"), 0, SkeletonData::kMaxDuration, info.duration);
        out.animations.push_back(std::move(info));
    }
}

}  // namespace engine::skeleton_read
