// The animations of a description: their lengths, timelines and events.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonReaders.h"

namespace engine::skeleton_read {

using namespace skeleton_json;

namespace {

struct Channel {
    SkeletonBoneChannel channel;
    float lo, hi;
};
// A bone's channels by name; one pass over the bone's members finds all three.
constexpr std::array<std::string_view, 3> kChannelKeys = {"rotate", "translate", "scale"};
constexpr Channel kChannels[] = {
    {kBoneRotate, -SkeletonData::kMaxDegrees, SkeletonData::kMaxDegrees},
    {kBoneTranslate, -SkeletonData::kMaxCoordinate, SkeletonData::kMaxCoordinate},
    {kBoneScale, -SkeletonData::kMaxScale, SkeletonData::kMaxScale},
};
static_assert(std::size(kChannels) == kChannelKeys.size());

int valueCount(SkeletonBoneChannel channel) { return channel == kBoneRotate ? 1 : 2; }

// An array key read in one pass: its first elements (time and up to two values, missing
// past its end) and its last, which may mark it stepped. Descriptions hold thousands of keys.
struct KeyItems {
    std::array<JsonValue, 3> head;
    JsonValue last;

    explicit KeyItems(JsonValue key) {
        size_t i = 0;
        for (JsonValue item : key.items()) {
            if (i < head.size()) head[i++] = item;
            last = item;
        }
    }
    bool stepped() const { return isSteppedMark(last); }
};

// Calls read(key, time) for each array key whose time is a number not before the last one
// read; read returns whether the key was usable. Stops at the cap.
template <class Read>
void forEachKey(JsonValue list, SkeletonData& out, const std::string& what, Read read) {
    float last = 0;
    size_t count = 0;
    for (JsonValue key : list.items()) {
        if (count >= SkeletonData::kMaxKeys) {
            out.problems.push_back(what + ": too many keys");
            return;
        }
        float time = 0;
        const KeyItems items(key);
        if (!key.isArray() || !readNumber(items.head[0], last, SkeletonData::kMaxDuration, time) ||
            !read(items, time)) {
            out.problems.push_back(what + ": unreadable key skipped");
            continue;
        }
        last = time;
        ++count;
    }
}

// A list in place of the object names no bone or slot: each of its entries is one unknown.
void reportListEntries(JsonValue list, SkeletonData& out, const std::string& problem) {
    for (JsonValue entry : list.items()) {
        (void)entry;
        out.problems.push_back(problem);
    }
}

void readBoneTimelines(JsonValue bones, SkeletonData& out, SkeletonAnimationInfo& animation) {
    reportListEntries(bones, out, animation.name + ": unknown bone skipped");
    for (const JsonField& bone : bones.fields()) {
        const int index = out.findBone(keyName(bone));
        if (index < 0) {
            out.problems.push_back(animation.name + ": unknown bone skipped");
            continue;
        }
        const auto channelKeys = bone.value.members(kChannelKeys);
        for (size_t ci = 0; ci < std::size(kChannels); ++ci) {
            const Channel& c = kChannels[ci];
            SkeletonBoneTimeline timeline{index, c.channel, {}};
            const int n = valueCount(c.channel);
            forEachKey(channelKeys[ci], out, animation.name, [&](const KeyItems& key, float t) {
                SkeletonKey k;
                k.time = t;
                for (int v = 0; v < n; ++v)
                    if (!readNumber(key.head[static_cast<size_t>(v) + 1], c.lo, c.hi, k.values[v])) return false;
                k.stepped = key.stepped();
                timeline.keys.push_back(k);
                return true;
            });
            if (timeline.keys.empty() || animation.boneTimelines.size() >= SkeletonData::kMaxTimelines) continue;
            animation.bonesKeyed[static_cast<size_t>(index)] |= c.channel;
            animation.boneTimelines.push_back(std::move(timeline));
        }
    }
}

void readSlotTimelines(JsonValue slots, SkeletonData& out, SkeletonAnimationInfo& animation) {
    reportListEntries(slots, out, animation.name + ": unknown slot skipped");
    for (const JsonField& slotItem : slots.fields()) {
        const int index = out.findSlot(keyName(slotItem));
        if (index < 0 || animation.slotTimelines.size() >= SkeletonData::kMaxTimelines) {
            out.problems.push_back(animation.name + ": unknown slot skipped");
            continue;
        }
        SkeletonSlotData& slot = out.slots[static_cast<size_t>(index)];
        SkeletonSlotTimeline timeline{index, {}, {}};
        forEachKey(slotItem.value["color"], out, animation.name, [&](const KeyItems& key, float t) {
            SkeletonKey k;
            k.time = t;
            if (!readColor(key.head[1], k.values)) return false;
            k.stepped = key.stepped();
            timeline.colors.push_back(k);
            return true;
        });
        forEachKey(slotItem.value["attachment"], out, animation.name, [&](const KeyItems& key, float t) {
            const JsonValue name = key.head[1];
            SkeletonAttachmentKey k{t, -1};
            std::string text;
            if (readName(name, text)) {
                k.attachment = attachmentIndex(slot, text, out);
            } else if (!name.isNull()) {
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

void readEvents(JsonValue events, SkeletonData& out, SkeletonAnimationInfo& animation) {
    forEachKey(events, out, animation.name, [&](const KeyItems& key, float t) {
        SkeletonEventKey e{t, {}};
        if (!readName(key.head[1], e.name)) return false;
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

constexpr std::array<std::string_view, 5> kAnimationKeys = {"name", "bones", "slots", "events", "duration"};

void animations(JsonValue list, SkeletonData& out) {
    for (JsonValue item : list.items()) {
        SkeletonAnimationInfo info;
        const auto [name, bones, slots, events, duration] = item.members(kAnimationKeys);
        if (!readName(name, info.name)) continue;
        // The first of two entries with one name wins, as a lookup by name would find it.
        if (out.findAnimation(info.name)) continue;
        info.bonesKeyed.assign(out.bones.size(), 0);
        info.slotsKeyed.assign(out.slots.size(), 0);
        readBoneTimelines(bones, out, info);
        readSlotTimelines(slots, out, info);
        readEvents(events, out, info);
        bool keyed = false;
        const float last = lastKeyTime(info, keyed);
        info.duration = keyed ? last : out.defaultDuration;
        readNumber(duration, 0, SkeletonData::kMaxDuration, info.duration);
        out.animations.push_back(std::move(info));
    }
}

}  // namespace engine::skeleton_read
