// How a skeleton node turns what its tracks play into bones and slots, and where its bones stand.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonNode.h"

namespace engine {

namespace {

// Seconds into one play of the entry's animation: looping wraps, once holds the last pose.
float animationTime(const TrackEntry& entry) {
    const double d = entry.duration;
    if (d <= 0) return 0;
    const double t = entry.trackTime;
    return static_cast<float>(entry.loop ? std::fmod(t, d) : std::min(t, d));
}

}  // namespace

void SkeletonNode::pose() {
    if (posed_) return;
    posed_ = true;
    pose_.setToSetupPose();
    for (int track = 0; track < AnimationState::kMaxTracks; ++track) {
        const TrackEntry* current = state_.getCurrent(track);
        if (!current) continue;
        const TrackEntry* from = state_.getMixingFrom(track);
        const float in = from && current->mixDuration > 0
                             ? static_cast<float>(std::min(1.0, current->mixTime / current->mixDuration))
                             : 1.0f;
        pose_.beginLayer();
        if (from && from->info && in < 1) pose_.applyLayer(*from->info, animationTime(*from), 1 - in);
        if (current->info) pose_.applyLayer(*current->info, animationTime(*current), in);
    }
    pose_.updateWorldTransforms();
}

const SkeletonPose& SkeletonNode::getPose() {
    pose();
    return pose_;
}

bool SkeletonNode::getBoneWorld(const std::string& bone, Vec2& position, float& rotation) {
    const int index = data_->findBone(bone);
    if (index < 0) return false;
    const AffineTransform& world = getPose().bones()[static_cast<size_t>(index)].world;
    position = Vec2(world.tx * scale_, world.ty * scale_);
    rotation = radiansToDegrees(std::atan2(world.b, world.a));
    return true;
}

}  // namespace engine
