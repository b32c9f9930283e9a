// Bones, slots, skins and crossfade times of a description.
#include <cjson/cJSON.h>

#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonReaders.h"

namespace engine::skeleton_read {

using namespace skeleton_json;

namespace {

const cJSON* field(const cJSON* object, const char* key) { return cJSON_GetObjectItemCaseSensitive(object, key); }

void readPlacement(const cJSON* item, float& x, float& y, float& rotation, float& scaleX, float& scaleY) {
    readField(item, "x", -SkeletonData::kMaxCoordinate, SkeletonData::kMaxCoordinate, x);
    readField(item, "y", -SkeletonData::kMaxCoordinate, SkeletonData::kMaxCoordinate, y);
    readField(item, "rotation", -SkeletonData::kMaxDegrees, SkeletonData::kMaxDegrees, rotation);
    readField(item, "scaleX", -SkeletonData::kMaxScale, SkeletonData::kMaxScale, scaleX);
    readField(item, "scaleY", -SkeletonData::kMaxScale, SkeletonData::kMaxScale, scaleY);
}

}  // namespace

int attachmentIndex(SkeletonSlotData& slot, const std::string& name, SkeletonData& out) {
    for (size_t i = 0; i < slot.attachmentNames.size(); ++i)
        if (slot.attachmentNames[i] == name) return static_cast<int>(i);
    if (slot.attachmentNames.size() >= SkeletonData::kMaxAttachmentsPerSlot) {
        out.problems.push_back("slot " + slot.name + ": too many attachments");
        return -1;
    }
    slot.attachmentNames.push_back(name);
    return static_cast<int>(slot.attachmentNames.size()) - 1;
}

void bones(const cJSON* list, SkeletonData& out) {
    if (!cJSON_IsArray(list)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (out.bones.size() >= SkeletonData::kMaxBones) {
            out.problems.push_back("too many bones");
            return;
        }
        SkeletonBoneData bone;
        if (!readName(field(item, "name"), bone.name) || out.findBone(bone.name) >= 0) {
            out.problems.push_back("a bone without a name of its own skipped");
            continue;
        }
        // The first bone is the root; every later one hangs from a bone read before it.
        const cJSON* parent = field(item, "parent");
        std::string parentName;
        const bool hasParent = readName(parent, parentName);
        if (out.bones.empty() ? (parent && !cJSON_IsNull(parent)) : !hasParent) {
            out.problems.push_back("bone " + bone.name + ": not the one root, skipped");
            continue;
        }
        if (hasParent && (bone.parent = out.findBone(parentName)) < 0) {
            out.problems.push_back("bone " + bone.name + ": unknown parent " + parentName + ", skipped");
            continue;
        }
        readPlacement(item, bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        out.bones.push_back(std::move(bone));
    }
}

void slots(const cJSON* list, SkeletonData& out) {
    if (!cJSON_IsArray(list) || out.bones.empty()) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
        if (out.slots.size() >= SkeletonData::kMaxSlots) {
            out.problems.push_back("too many slots");
            return;
        }
        SkeletonSlotData slot;
        std::string boneName;
        if (!readName(field(item, "name"), slot.name) || out.findSlot(slot.name) >= 0) {
            out.problems.push_back("a slot without a name of its own skipped");
            continue;
        }
        if (!readName(field(item, "bone"), boneName) || (slot.bone = out.findBone(boneName)) < 0) {
            out.problems.push_back("slot " + slot.name + ": unknown bone, skipped");
            continue;
        }
        std::string attachment;
        if (readName(field(item, "attachment"), attachment)) slot.setupAttachment = attachmentIndex(slot, attachment, out);
        const cJSON* color = field(item, "color");
        if (color && !readColor(color, slot.color)) out.problems.push_back("slot " + slot.name + ": unreadable color");
        std::string blend;
        if (readName(field(item, "blend"), blend) && blend == "additive") slot.blend = SkeletonBlend::Additive;
        out.slots.push_back(std::move(slot));
    }
}

void skins(const cJSON* object, SkeletonData& out) {
    const cJSON* skin = nullptr;
    cJSON_ArrayForEach(skin, object) {
        if (!skin->string || !*skin->string || !cJSON_IsObject(skin) || out.findSkinData(skin->string)) continue;
        if (out.skinData.size() >= SkeletonData::kMaxSkins) {
            out.problems.push_back("too many skins");
            return;
        }
        SkeletonSkinData data{skin->string, {}};
        const cJSON* slotItem = nullptr;
        cJSON_ArrayForEach(slotItem, skin) {
            const int slot = slotItem->string ? out.findSlot(slotItem->string) : -1;
            if (slot < 0 || !cJSON_IsObject(slotItem)) {
                out.problems.push_back("skin " + data.name + ": unknown slot skipped");
                continue;
            }
            const cJSON* attachment = nullptr;
            cJSON_ArrayForEach(attachment, slotItem) {
                SkeletonSkinEntry entry;
                entry.slot = slot;
                if (!attachment->string || !*attachment->string || !readName(field(attachment, "image"), entry.data.image)) {
                    out.problems.push_back("skin " + data.name + ": attachment without image skipped");
                    continue;
                }
                entry.attachment = attachmentIndex(out.slots[static_cast<size_t>(slot)], attachment->string, out);
                if (entry.attachment < 0) continue;
                SkeletonAttachmentData& a = entry.data;
                readPlacement(attachment, a.x, a.y, a.rotation, a.scaleX, a.scaleY);
                readField(attachment, "width", 0, SkeletonData::kMaxSize, a.width);
                readField(attachment, "height", 0, SkeletonData::kMaxSize, a.height);
                entry.id = out.attachmentCount++;
                data.entries.push_back(std::move(entry));
            }
        }
        out.skins.push_back(data.name);
        out.skinData.push_back(std::move(data));
    }
}

void mix(const cJSON* object, SkeletonData& out) {
    if (!cJSON_IsObject(object)) return;
    readField(object, "default", 0, SkeletonData::kMaxDuration, out.defaultMix);
    const cJSON* pair = nullptr;
    const cJSON* pairs = field(object, "pairs");
    if (!cJSON_IsArray(pairs)) return;
    cJSON_ArrayForEach(pair, pairs) {
        SkeletonData::MixPair p;
        if (!cJSON_IsArray(pair) || cJSON_GetArraySize(pair) != 3 || !readName(cJSON_GetArrayItem(pair, 0), p.from) ||
            !readName(cJSON_GetArrayItem(pair, 1), p.to) ||
            !readNumber(cJSON_GetArrayItem(pair, 2), 0, SkeletonData::kMaxDuration, p.seconds)) {
            out.problems.push_back("unreadable mix pair skipped");
            continue;
        }
        if (out.mixPairs.size() < SkeletonData::kMaxTimelines) out.mixPairs.push_back(std::move(p));
    }
}

}  // namespace engine::skeleton_read
