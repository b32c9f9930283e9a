/*
 * Holds one skeleton's current bones and slots and rebuilds them from its description. After
 * reset(), a frame goes through setToSetupPose(), then beginLayer() and one or more applyLayer()
 * calls per track, then updateWorldTransforms(). Layers change only local values and slots; world
 * transforms stay as they were until that last step. Skins are resolved separately into a flat
 * table, so finding a slot's picture is a plain index.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Returns the change, not the result, so two layers over one base add up in either order. From
// base 10, target 30 at weight 0.25 adds 5 and target 50 at 0.75 adds 30, giving 45.
float mixValue(float base, float target, float weight) { return (target - base) * weight; }

}  // namespace

AffineTransform skeletonTransform(float x, float y, float degrees, float scaleX, float scaleY) {
    const float radians = degreesToRadians(degrees);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

void SkeletonPose::reset(const SkeletonData* data) {
    data_ = data;
    bones_.assign(data->bones.size(), Bone());
    baseBones_ = bones_;
    // New caches are not valid, so the update at the end of reset() computes every bone.
    locals_.assign(data->bones.size(), LocalCache());
    slots_.assign(data->slots.size(), Slot());
    baseSlots_ = slots_;
    // Running totals with one extra element: slots with 2, 0 and 3 names give 0, 2, 2, 5, and the
    // last is the size of resolved_. setSkin() reads this table, so it must be filled first.
    slotStart_.assign(data->slots.size() + 1, 0);
    for (size_t i = 0; i < data->slots.size(); ++i)
        slotStart_[i + 1] = slotStart_[i] + data->slots[i].attachmentNames.size();
    setSkin(nullptr);
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setSkin(const SkeletonSkinData* skin) {
    // The table borrows pointers to entries inside the skin data, which must therefore stay alive
    // and unmoved.
    resolved_.assign(slotStart_.back(), nullptr);
    auto take = [this](const SkeletonSkinData* from) {
        if (!from) return;
        for (const SkeletonSkinEntry& e : from->entries)
            resolved_[slotStart_[static_cast<size_t>(e.slot)] + static_cast<size_t>(e.attachment)] = &e;
    };
    const SkeletonSkinData* fallback = data_->findSkinData("default");
    // "default" goes in first, so the named skin overwrites the entries it has and leaves the
    // others showing the default.
    take(fallback);
    if (skin != fallback) take(skin);
}

const SkeletonSkinEntry* SkeletonPose::attachment(size_t slot) const {
    const int a = slots_[slot].attachment;
    // The result can be null for a valid index too, when neither skin has an entry for that name.
    return a < 0 ? nullptr : resolved_[slotStart_[slot] + static_cast<size_t>(a)];
}

void SkeletonPose::setToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonBoneData& b = data_->bones[i];
        Bone& bone = bones_[i];
        bone.x = b.x, bone.y = b.y, bone.rotation = b.rotation, bone.scaleX = b.scaleX, bone.scaleY = b.scaleY;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SkeletonSlotData& s = data_->slots[i];
        for (int c = 0; c < 4; ++c) slots_[i].color[c] = s.color[c];
        slots_[i].attachment = s.setupAttachment;
    }
    atSetup_ = true;
}

void SkeletonPose::beginLayer() {
    // The first layer of a frame lies over the setup pose, which the description holds already:
    // most skeletons play one animation, and their frames then copy nothing.
    baseIsSetup_ = atSetup_;
    // baseIsSetup_ keeps the old base lists from being read here; applyLayer() takes its base from
    // the description instead.
    if (baseIsSetup_) return;
    // Same sizes: copying keeps the room, so a frame allocates nothing.
    baseBones_ = bones_;
    baseSlots_ = slots_;
}

void SkeletonPose::applyLayer(const SkeletonAnimationInfo& animation, float time, float weight) {
    // Returning before atSetup_ is cleared lets a layer of no weight leave the pose untouched, so
    // the next beginLayer() still needs no copy.
    if (weight <= 0) return;
    atSetup_ = false;
    float v[4];
    for (const SkeletonBoneTimeline& timeline : animation.boneTimelines) {
        const size_t i = static_cast<size_t>(timeline.bone);
        const SkeletonBoneData& setup = data_->bones[i];
        Bone& bone = bones_[i];
        // Rotation fills only v[0]; the other channels fill v[0] and v[1].
        sampleKeys(timeline.keys, time, timeline.channel == kBoneRotate ? 1 : 2, v);
        // The setup's values are the base's, exactly, when the layer began on the setup pose.
        switch (timeline.channel) {
        // Keys are offsets from the setup: with setup 30 and key 45 the target is 75. Angles are
        // mixed as plain numbers, with no wrapping at 360.
        case kBoneRotate:
            bone.rotation +=
                mixValue(baseIsSetup_ ? setup.rotation : baseBones_[i].rotation, setup.rotation + v[0], weight);
            break;
        case kBoneTranslate:
            bone.x += mixValue(baseIsSetup_ ? setup.x : baseBones_[i].x, setup.x + v[0], weight);
            bone.y += mixValue(baseIsSetup_ ? setup.y : baseBones_[i].y, setup.y + v[1], weight);
            break;
        case kBoneScale:
            // Scale keys multiply the setup instead: setup 2 and key 1.5 give a target of 3, and a
            // key of 1 means the setup scale.
            bone.scaleX += mixValue(baseIsSetup_ ? setup.scaleX : baseBones_[i].scaleX, setup.scaleX * v[0], weight);
            bone.scaleY += mixValue(baseIsSetup_ ? setup.scaleY : baseBones_[i].scaleY, setup.scaleY * v[1], weight);
            break;
        }
    }
    for (const SkeletonSlotTimeline& timeline : animation.slotTimelines) {
        const size_t i = static_cast<size_t>(timeline.slot);
        Slot& slot = slots_[i];
        if (!timeline.colors.empty()) {
            sampleKeys(timeline.colors, time, 4, v);
            const float* base = baseIsSetup_ ? data_->slots[i].color : baseSlots_[i].color;
            // Colour keys are final values, not relative to the setup colour.
            for (int c = 0; c < 4; ++c) slot.color[c] += mixValue(base[c], v[c], weight);
        }
        // A picture cannot be half shown: any weight shows it, and the later layer wins.
        if (!timeline.attachments.empty()) slot.attachment = sampleAttachment(timeline.attachments, time);
    }
}

void SkeletonPose::updateWorldTransforms() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        LocalCache& cache = locals_[i];
        // Bit for bit, so that -0 and 0 (whose sines differ in sign) or NaNs never pass as the same.
        const float values[5] = {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY};
        const bool sameLocal = cache.valid && std::memcmp(cache.values, values, sizeof values) == 0;
        if (!sameLocal) {
            // Kept apart from the world transform, so a still bone under a moving parent costs one
            // product and no sine or cosine.
            cache.local = skeletonTransform(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
            std::memcpy(cache.values, values, sizeof values);
            cache.valid = true;
        }
        // Parents come before their children, so the parent's flag is this update's.
        const int parent = data_->bones[i].parent;
        cache.moved = !sameLocal || (parent >= 0 && locals_[static_cast<size_t>(parent)].moved);
        if (cache.moved)
            bone.world = parent < 0 ? cache.local : bones_[static_cast<size_t>(parent)].world * cache.local;
    }
}

}  // namespace engine
