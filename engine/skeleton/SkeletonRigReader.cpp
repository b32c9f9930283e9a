// Bones, slots, skins and crossfade times of a description.
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonReaders.h"

namespace engine::skeleton_read {

using namespace skeleton_json;

namespace {

// Bones and skin attachments share these limits. The scale ranges start at -kMaxScale, so
// negative, mirroring scales are accepted.
void readPlacement(JsonValue item, float& x, float& y, float& rotation, float& scaleX, float& scaleY) {
    readField(item, "x", -SkeletonData::kMaxCoordinate, SkeletonData::kMaxCoordinate, x);
    readField(item, "y", -SkeletonData::kMaxCoordinate, SkeletonData::kMaxCoordinate, y);
    readField(item, "rotation", -SkeletonData::kMaxDegrees, SkeletonData::kMaxDegrees, rotation);
    readField(item, "scaleX", -SkeletonData::kMaxScale, SkeletonData::kMaxScale, scaleX);
    readField(item, "scaleY", -SkeletonData::kMaxScale, SkeletonData::kMaxScale, scaleY);
}

}  // namespace

// Finds the name in the slot's list or appends it, and returns its position. Nothing here removes
// or reorders names, so an index already stored in a skin entry or setup attachment stays right.
// With names "a" and "b", asking for "b" gives 1 and asking for "c" appends it and gives 2. A full
// list still resolves the names it has; only a new name gets -1.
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

// Keeps the order of the list, so a parent's index is smaller than its child's and the bones can
// be walked front to back. A bad bone is skipped and reading goes on; reaching the limit ends it
// with the bones read so far.
void bones(JsonValue list, SkeletonData& out) {
    for (JsonValue item : list.items()) {
        if (out.bones.size() >= SkeletonData::kMaxBones) {
            out.problems.push_back("too many bones");
            return;
        }
        SkeletonBoneData bone;
        // The lookup covers accepted bones only: of two bones with one name the first stays, and
        // the name of a skipped bone is still free for a later one.
        if (!readName(item["name"], bone.name) || out.findBone(bone.name) >= 0) {
            out.problems.push_back("a bone without a name of its own skipped");
            continue;
        }
        // The first bone is the root; every later one hangs from a bone read before it.
        JsonValue parent = item["parent"];
        std::string parentName;
        const bool hasParent = readName(parent, parentName);
        // While no bone is accepted, the parent must be absent or null; after that a readable
        // parent name is required. So a second bone without a parent is dropped, and so is a first
        // bone that names one.
        if (out.bones.empty() ? (parent.present() && !parent.isNull()) : !hasParent) {
            out.problems.push_back("bone " + bone.name + ": not the one root, skipped");
            continue;
        }
        // Assigns the parent index inside the test. The root has no parent name and keeps the
        // default. Since skipped bones are not found, everything hanging from a skipped bone is
        // skipped as well.
        if (hasParent && (bone.parent = out.findBone(parentName)) < 0) {
            out.problems.push_back("bone " + bone.name + ": unknown parent " + parentName + ", skipped");
            continue;
        }
        readPlacement(item, bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        out.bones.push_back(std::move(bone));
    }
}

// Needs the bones to be read first, as each slot is tied to one by index. Without bones it returns
// at once, with no problem noted for each slot.
void slots(JsonValue list, SkeletonData& out) {
    if (out.bones.empty()) return;
    for (JsonValue item : list.items()) {
        if (out.slots.size() >= SkeletonData::kMaxSlots) {
            out.problems.push_back("too many slots");
            return;
        }
        SkeletonSlotData slot;
        std::string boneName;
        if (!readName(item["name"], slot.name) || out.findSlot(slot.name) >= 0) {
            out.problems.push_back("a slot without a name of its own skipped");
            continue;
        }
        // Stores the bone index as part of the test; the second half runs only when a bone name
        // could be read.
        if (!readName(item["bone"], boneName) || (slot.bone = out.findBone(boneName)) < 0) {
            out.problems.push_back("slot " + slot.name + ": unknown bone, skipped");
            continue;
        }
        std::string attachment;
        // The slot is still a local here with an empty name list, so its setup attachment takes
        // the first index. Attachments from skins are added after it.
        if (readName(item["attachment"], attachment)) slot.setupAttachment = attachmentIndex(slot, attachment, out);
        JsonValue color = item["color"];
        // A missing color is normal and stays quiet; only one that is present but unreadable is
        // reported. The slot is kept either way.
        if (color.present() && !readColor(color, slot.color))
            out.problems.push_back("slot " + slot.name + ": unreadable color");
        std::string blend;
        if (readName(item["blend"], blend) && blend == "additive") slot.blend = SkeletonBlend::Additive;
        out.slots.push_back(std::move(slot));
    }
}

// Runs after the slots: entries refer to slots by index, and new attachment names are appended to
// the slots already in `out`.
void skins(JsonValue object, SkeletonData& out) {
    for (const JsonField& skin : object.fields()) {
        const std::string_view skinName = keyName(skin);
        // Passed over without a problem noted; when a skin name comes twice, the first one stays.
        if (skinName.empty() || !skin.value.isObject() || out.findSkinData(skinName)) continue;
        if (out.skinData.size() >= SkeletonData::kMaxSkins) {
            out.problems.push_back("too many skins");
            return;
        }
        SkeletonSkinData data{std::string(skinName), {}};
        for (const JsonField& slotItem : skin.value.fields()) {
            const int slot = out.findSlot(keyName(slotItem));
            if (slot < 0 || !slotItem.value.isObject()) {
                out.problems.push_back("skin " + data.name + ": unknown slot skipped");
                continue;
            }
            for (const JsonField& field : slotItem.value.fields()) {
                const std::string attachmentName(keyName(field));
                const JsonValue attachment = field.value;
                SkeletonSkinEntry entry;
                entry.slot = slot;
                // Tested before the name is registered, so an attachment without an image does not
                // use up an index in its slot.
                if (attachmentName.empty() || !readName(attachment["image"], entry.data.image)) {
                    out.problems.push_back("skin " + data.name + ": attachment without image skipped");
                    continue;
                }
                entry.attachment = attachmentIndex(out.slots[static_cast<size_t>(slot)], attachmentName, out);
                if (entry.attachment < 0) continue;
                SkeletonAttachmentData& a = entry.data;
                readPlacement(attachment, a.x, a.y, a.rotation, a.scaleX, a.scaleY);
                readField(attachment, "width", 0, SkeletonData::kMaxSize, a.width);
                readField(attachment, "height", 0, SkeletonData::kMaxSize, a.height);
                // The id is taken only once nothing can reject the entry, so ids run on without
                // gaps from one skin to the next: if one skin ends at 4, the next begins at 5.
                entry.id = out.attachmentCount++;
                data.entries.push_back(std::move(entry));
            }
        }
        // Both lists grow together, which keeps a skin's name and its data at the same index. The
        // name is copied before the next line moves `data` away.
        out.skins.push_back(data.name);
        out.skinData.push_back(std::move(data));
    }
}

void mix(JsonValue object, SkeletonData& out) {
    if (!object.isObject()) return;
    readField(object, "default", 0, SkeletonData::kMaxDuration, out.defaultMix);
    for (JsonValue pair : object["pairs"].items()) {
        SkeletonData::MixPair p;
        // A pair is an array of exactly three items, such as ["walk", "run", 0.2]: from, to and
        // seconds. The third must be present and a fourth must not be.
        if (!pair.isArray() || !pair.at(2).present() || pair.at(3).present() || !readName(pair.at(0), p.from) ||
            !readName(pair.at(1), p.to) || !readNumber(pair.at(2), 0, SkeletonData::kMaxDuration, p.seconds)) {
            out.problems.push_back("unreadable mix pair skipped");
            continue;
        }
        // Pairs beyond the limit are dropped without a problem noted, while the loop goes on
        // checking the rest.
        if (out.mixPairs.size() < SkeletonData::kMaxTimelines) out.mixPairs.push_back(std::move(p));
    }
}

}  // namespace engine::skeleton_read
