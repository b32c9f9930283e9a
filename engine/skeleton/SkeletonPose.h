#pragma once
// The bones and slots of one skeleton as they stand this frame. Built each update from the
// setup pose with the animations of the tracks laid over it (layers), then the bones' world
// transforms (skeleton space: y up, rotations counter-clockwise) follow the parent chain.
//
// A layer moves every value its animation keys from the pose below it (the base, kept when the
// layer begins) toward the animation's value by a weight: 1 replaces it, so a higher track
// overrides what it keys; two animations of one track crossfading lay weights 1 - a and a over
// the same base, so a value only the old one keys fades back to the base.
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// translate(x, y) * rotate(degrees, counter-clockwise) * scale(sx, sy), in y-up space.
AffineTransform skeletonTransform(float x, float y, float degrees, float scaleX, float scaleY);

class SkeletonPose {
public:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        AffineTransform world;  // skeleton space
    };
    struct Slot {
        float color[4] = {1, 1, 1, 1};
        int attachment = -1;  // index into the slot's attachment names
    };

    // Sizes the pose for `data` (which must outlive it) in the setup pose with no skin but "default".
    void reset(const SkeletonData* data);
    // The named skin's pictures first, "default" for the rest; null for "default" alone.
    void setSkin(const SkeletonSkinData* skin);

    void setToSetupPose();
    void beginLayer();
    // `animation` at `time` (seconds into one play) laid over the layer's base by `weight`.
    void applyLayer(const SkeletonAnimationInfo& animation, float time, float weight);
    void updateWorldTransforms();

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // The picture the slot shows with the current skin; null for none.
    const SkeletonSkinEntry* attachment(size_t slot) const;

private:
    const SkeletonData* data_ = nullptr;
    std::vector<Bone> bones_, baseBones_;
    std::vector<Slot> slots_, baseSlots_;
    bool atSetup_ = false;      // nothing was laid over the setup pose since it was set
    bool baseIsSetup_ = false;  // the layer begun last lies over the setup pose (base lists unused)
    // Per slot, from slotStart_[slot]: the skin entry of each of its attachment names.
    std::vector<const SkeletonSkinEntry*> resolved_;
    std::vector<size_t> slotStart_;
    // Per bone, what its world transform was last computed from. Most bones of a playing
    // animation are keyed by none of its timelines or hold still between keys; such a bone
    // under a parent that did not move keeps its world transform, which spares the sine,
    // cosine and product of each.
    struct LocalCache {
        float values[5];  // x, y, rotation, scaleX, scaleY
        AffineTransform local;
        bool valid = false;
        bool moved = true;  // its world transform changed in the last update
    };
    std::vector<LocalCache> locals_;
};

}  // namespace engine
