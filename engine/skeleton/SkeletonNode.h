#pragma once
// A skeletal animation: bones posed by the animations playing on its tracks (exactly frame by
// frame, crossfading where the description says), and the pictures of its slots drawn where
// the bones put them (docs/skeleton.md).
//
// A missing or unreadable description still gives a working node: every animation then plays
// for the default duration, and the file is noted in missingFiles() so a test can tell that a
// screen asked for a skeleton nobody authored. Such a node, and one whose description has no
// bones or slots, draws a labelled box with the skeleton's name and the animation on track 0.
//
// The node has no content size: the skeleton's origin sits on the node's position and the
// anchor point moves nothing. The labelled box is centred on the origin.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameQuad.h"
#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

class SkeletonNode : public Node {
public:
    using Listener = AnimationState::Listener;
    using EventListener = AnimationState::EventListener;

    // Never null for a missing file (see above); `scale` sizes the skeleton itself (a scale that
    // is not a positive number counts as 1).
    static SkeletonNode* create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1.0f);
    bool initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    const char* typeName() const override { return "SkeletonNode"; }

    // --- animations -------------------------------------------------------------------------
    // Replaces what plays on the track (and drops its queue). Null for a track out of range;
    // an entry stays valid while it is current or queued.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues after the last entry of the track; see AnimationState for the delay rule.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const { return state_.getCurrent(track); }
    // "" when nothing plays on the track.
    std::string getCurrentAnimationName(int track = 0) const;
    std::vector<std::string> getQueuedAnimationNames(int track = 0) const;
    void clearTrack(int track = 0);
    void clearTracks();

    // Negative scales count as 0 (time never runs backwards).
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    void setStartListener(Listener listener) { state_.setListener(AnimationState::Event::Start, std::move(listener)); }
    void setCompleteListener(Listener listener) {
        state_.setListener(AnimationState::Event::Complete, std::move(listener));
    }
    void setEndListener(Listener listener) { state_.setListener(AnimationState::Event::End, std::move(listener)); }
    // Keyframe events of the animations playing, with their names.
    void setEventListener(EventListener listener) { state_.setEventListener(std::move(listener)); }

    // --- what the description says ----------------------------------------------------------
    // Null when the animation is not described.
    const SkeletonAnimationInfo* findAnimation(const std::string& name) const { return data_->findAnimation(name); }
    // The described length, or the default duration an unknown animation plays for.
    float getAnimationDuration(const std::string& name) const;
    int getAnimationCount() const { return static_cast<int>(data_->animations.size()); }
    // "" for an index out of range.
    const std::string& getAnimationName(int index) const;

    // "" is the default skin. Any name is taken: its pictures first, "default" for the rest
    // (an undescribed one shows "default" only); returns whether it was "" or a described
    // skin, and notes the others in getUnknownNames().
    bool setSkin(const std::string& name);
    const std::string& getSkin() const { return skin_; }

    // --- bones -------------------------------------------------------------------------------
    // Where a named bone stands in the node's space (skeleton scale applied), as last posed;
    // false when the skeleton has no such bone. Rotation in degrees, counter-clockwise.
    bool getBoneWorld(const std::string& bone, Vec2& position, float& rotation);
    const SkeletonData& getSkeletonData() const { return *data_; }
    // The pose after the last update (posing first when something changed since).
    const SkeletonPose& getPose();

    // --- diagnostics ------------------------------------------------------------------------
    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return scale_; }
    bool isDescriptionMissing() const { return missing_; }
    // Animation and skin names asked for that the description does not have, each once.
    const std::vector<std::string>& getUnknownNames() const { return unknown_; }
    // The box drawn in the window: the described size times the skeleton scale.
    Size getPlaceholderSize() const { return data_->size * scale_; }
    // Skeleton files asked for (since the last clear) that had no usable description, each once.
    static const std::vector<std::string>& missingFiles();
    static void clearMissingFiles();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

private:
    AnimationState::Animation lookUp(const std::string& name);
    void noteUnknown(const std::string& name);
    // The name of what the next entry on the track follows ("" for nothing).
    std::string lastOnTrack(int track, bool replacing) const;
    TrackEntry* withMix(TrackEntry* entry, const std::string& from);
    void pose();
    void drawLabel(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color);
    void drawSlots(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color);

    // A skin entry's picture, looked up the first time it is drawn.
    struct Picture {
        RefPtr<SpriteFrame> frame;  // keeps the quad's texture
        FrameQuad quad;
        bool resolved = false;
        bool missing = false;
    };

    // Shared with every node of the same files (SkeletonDataCache); never null after init.
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const SkeletonAtlas> atlas_;
    AnimationState state_;
    SkeletonPose pose_;
    std::vector<Picture> pictures_;  // by skin entry id
    bool posed_ = false;
    std::string skeletonFile_;
    std::string atlasFile_;
    std::string label_;
    std::string skin_;
    std::vector<std::string> unknown_;
    float scale_ = 1;
    float timeScale_ = 1;
    bool missing_ = false;
};

}  // namespace engine
