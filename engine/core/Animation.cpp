/*
 * Fills frame lists, keeps them by name and turns an action's progress into the frame a sprite
 * shows. The create functions build an Animation, and Animate holds a reference to it, not a copy,
 * so several actions can share one list. startWithTarget has to run before update, because it sets
 * the sprite that update and show work on; after stop that pointer is null and update returns at
 * once.
 */
#include "engine/core/Animation.h"

#include <cmath>

#include "engine/core/Sprite.h"

namespace engine {

Animation* Animation::create() { return createRef<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops) {
    Animation* a = create();
    if (!a) return nullptr;
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerFrame);
    a->setLoops(loops);
    return a;
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame,
                                           unsigned loops) {
    Animation* a = create();
    if (!a) return nullptr;
    for (const std::string& name : names) a->addSpriteFrameWithName(name);
    a->setDelayPerUnit(delayPerFrame);
    a->setLoops(loops);
    return a;
}

Animation* Animation::createWithPattern(const std::string& pattern, int first, int last, float delayPerFrame,
                                        unsigned loops) {
    std::vector<std::string> names;
    size_t at = pattern.find("%d");
    int step = last >= first ? 1 : -1;
    for (long n = first;; n += step) {
        // The cap shortens the list instead of failing: 0 to 20000 yields the names for 0 to 9999.
        if (static_cast<int>(names.size()) >= kMaxPatternFrames) break;
        std::string number = std::to_string(n);
        // With "type%d.png", 3 to 1 gives type3.png, type2.png, type1.png. A pattern without "%d"
        // is repeated unchanged once per number.
        names.push_back(at == std::string::npos ? pattern : pattern.substr(0, at) + number + pattern.substr(at + 2));
        if (n == last) break;
    }
    return createWithFrameNames(names, delayPerFrame, loops);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null frame is dropped and so shortens the animation, unlike an unresolved name, which
    // keeps its slot.
    if (frame) frames_.push_back({frame, ""});
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    frames_.push_back({SpriteFrameCache::instance().resolve(name), name});
}

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

Animate* Animate::create(Animation* animation) { return createRefWith(&Animate::initWithAnimation, animation); }

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    // getDuration covers one pass, hence the factor: 4 frames of 0.1 s with 3 loops last 1.2 s.
    return initWithDuration(animation->getDuration() * animation->getLoops());
}

Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const {
    Animation* reversed = Animation::create();
    if (!reversed) return nullptr;
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed->addFrame(*it);
    reversed->setDelayPerUnit(animation_->getDelayPerUnit());
    reversed->setLoops(animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    // Forces show(0) to set the frame even if the previous run also ended on index 0.
    anyShown_ = false;
    if (sprite_ && animation_->getFrameCount()) show(0);
}

void Animate::stop() {
    // Must come before the two resets below, which drop the sprite and its saved frame.
    if (sprite_ && animation_->getRestoreOriginalFrame()) sprite_->setSpriteFrame(original_.get());
    sprite_ = nullptr;
    original_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    const size_t count = animation_->getFrameCount();
    if (!sprite_ || count == 0) return;
    const double units = static_cast<double>(count) * animation_->getLoops();
    // A little slack so that a frame due exactly at a sum of float frame times is not late.
    double due = std::floor(static_cast<double>(t) * units + 1e-4);
    // A negative double must not reach the cast to size_t, where the conversion is undefined.
    if (due < 0) due = 0;
    // At t = 1 with 4 frames and 2 loops, due is 8; held to 7 it gives 7 % 4 = 3, the last frame,
    // where 8 would wrap to frame 0.
    if (due > units - 1) due = units - 1;
    show(static_cast<size_t>(due) % count);
}

void Animate::show(size_t index) {
    // Many updates fall within one frame's delay, so the sprite is touched only when the index
    // changes.
    if (anyShown_ && index == shown_) return;
    anyShown_ = true;
    shown_ = index;
    const Animation::Frame& f = animation_->getFrames()[index];
    if (f.frame) sprite_->setSpriteFrame(f.frame.get());
    else sprite_->setSpriteFrame(f.name);
}

}  // namespace engine
