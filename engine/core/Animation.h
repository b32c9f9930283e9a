#pragma once
// Frame animations: a list of sprite frames shown one after another, each for the same delay,
// a number of times; kept by name in the AnimationCache and played on a sprite by Animate.
//
// Frames are resolved when added (a frame of that name, else the image file of that name); a
// name that resolves to nothing stays in the list so the timing is unchanged, and shows the
// sprite's missing-image placeholder while it is due.
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteFrame.h"

namespace engine {

class Sprite;

class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> frame;  // null when the name resolved to nothing
        std::string name;
    };
    // Upper bound on frames made from a pattern, against a mistyped range.
    static constexpr int kMaxPatternFrames = 10000;

    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops = 1);
    static Animation* createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame,
                                           unsigned loops = 1);
    // Names made from `pattern` with its first "%d" replaced by each number from `first` to
    // `last` (counting down when last < first), e.g. "delegation/throw/type%d.png". The
    // pattern is never used as a printf format.
    static Animation* createWithPattern(const std::string& pattern, int first, int last, float delayPerFrame,
                                        unsigned loops = 1);
    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithName(const std::string& name);
    void addFrame(const Frame& frame) { frames_.push_back(frame); }
    const std::vector<Frame>& getFrames() const { return frames_; }
    size_t getFrameCount() const { return frames_.size(); }

    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    // Passes through the frames; at least 1.
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops ? loops : 1; }
    // Whether the sprite gets its frame from before the animation back when it ends.
    bool getRestoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    // One pass through the frames, in seconds.
    double getDuration() const { return static_cast<double>(frames_.size()) * delay_; }

private:
    std::vector<Frame> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

class AnimationCache {
public:
    static AnimationCache& instance();
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    void removeAll() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

// Plays an animation on a Sprite target over loops x frames x delay seconds; the frame due at
// progress t is frame floor(t * frames * loops) mod frames, the last frame at the end. Does
// nothing on a target that is not a sprite.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void show(size_t index);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
    size_t shown_ = 0;
    bool anyShown_ = false;
};

}  // namespace engine
