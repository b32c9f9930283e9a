/*
 * Turns elapsed time into whole frames and writes keyframed values onto nodes found by path. A
 * goto or play stores a range and writes its starting frame through bind() and apply(); step()
 * then walks the range one frame at a time, so its end is noticed even when one step covers
 * several frames. Callbacks run in the middle of that walk and may restart or stop the timeline,
 * so generation_ is compared before and after them to decide whether the walk goes on.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

namespace {

// Float frame times summed over a long run: a frame counts as reached this close to it.
constexpr double kFrameEpsilon = 1e-6;

std::vector<Timeline::FrameSetter>& frameSetters() {
    static std::vector<Timeline::FrameSetter> setters;
    return setters;
}

bool setSpriteFrame(Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return false;
    sprite->setSpriteFrame(frameName);
    return true;
}

// The negated comparison also sends NaN to 0. In between, values round to the nearest: 127.5 gives
// 128.
uint8_t toByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}

int clampFrame(int f) { return f < 0 ? 0 : (f > kMaxTimelineFrame ? kMaxTimelineFrame : f); }

// Whether a key lies in (previous, current]: a stepping track changes only there.
bool crossesKey(const Track& track, int previous, int current) {
    // Finds the first key after previous. With keys at 0, 10 and 20, going from 9 to 10 finds key
    // 10 and counts; going from 10 to 12 finds key 20, which lies beyond, and does not.
    auto it = std::upper_bound(track.keys.begin(), track.keys.end(), previous,
                               [](int f, const Keyframe& k) { return f < k.frame; });
    return it != track.keys.end() && it->frame <= current;
}

}  // namespace

Timeline* Timeline::create(const std::string& file) {
    std::shared_ptr<const LayoutFile> layout = LayoutReader::loadFile(file);
    if (!layout) return nullptr;
    return createWithData(layout->timeline, file);
}

Timeline* Timeline::createWithData(std::shared_ptr<const TimelineData> data, const std::string& name) {
    return createRef<Timeline>(std::move(data), name);
}

Timeline* Timeline::createEmpty() { return createWithData(nullptr, ""); }

bool Timeline::init(std::shared_ptr<const TimelineData> data, const std::string& name) {
    // Null data becomes an empty TimelineData, so the other methods can dereference data_ without
    // a check.
    data_ = data ? std::move(data) : std::make_shared<const TimelineData>();
    name_ = name;
    return true;
}

// The copy shares the data and takes over the speed, but starts out stopped at frame 0 with no
// range or callbacks.
Action* Timeline::clone() const {
    Timeline* copy = createWithData(data_, name_);
    if (copy) copy->speed_ = speed_;
    return copy;
}

void Timeline::addFrameSetter(FrameSetter setter) {
    if (setter && std::find(frameSetters().begin(), frameSetters().end(), setter) == frameSetters().end())
        frameSetters().push_back(setter);
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bind();
    if (applyOnStart_ && target_) {
        applyOnStart_ = false;
        apply(current_, true);
    }
}

void Timeline::stop() {
    ++generation_;
    playing_ = false;
    bindings_.clear();
    Action::stop();
}

void Timeline::bind() {
    bindings_.clear();
    if (!target_) return;
    for (const Track& track : data_->tracks) {
        if (track.path.empty()) {
            // The target itself is kept alive by the action manager; holding it here too would
            // tie it to any owner that keeps this timeline.
            bindings_.push_back({&track, nullptr});
        } else if (Node* node = target_->findByPath(track.path)) {
            bindings_.push_back({&track, node});
        }
    }
}

void Timeline::apply(int previous, bool jumped) {
    for (const Binding& binding : bindings_) {
        const Track& track = *binding.track;
        bool steps = track.property == TrackProperty::Visible || track.property == TrackProperty::Frame;
        if (!jumped) {
            // With keys from 10 to 20, a smooth track writes on the move from 9 to 10 and on up to
            // 20, but not from 20 to 21. A move from 18 to 23 still writes, which lands the node
            // on its last value.
            bool write = steps ? crossesKey(track, previous, current_)
                               : current_ >= track.firstFrame() && previous < track.lastFrame();
            if (!write) continue;
        }
        Node* node = binding.node ? binding.node.get() : target_;
        if (!node) continue;
        TrackValue v = track.sample(current_);
        switch (track.property) {
            case TrackProperty::Position: node->setPosition(Vec2(v.v[0], v.v[1])); break;
            case TrackProperty::Scale:
                node->setScaleX(v.v[0]);
                node->setScaleY(v.v[1]);
                break;
            case TrackProperty::Rotation: node->setRotation(v.v[0]); break;
            case TrackProperty::Opacity: node->setOpacity(toByte(v.v[0])); break;
            case TrackProperty::Color: node->setColor(Color3B(toByte(v.v[0]), toByte(v.v[1]), toByte(v.v[2]))); break;
            case TrackProperty::Visible: node->setVisible(v.v[0] != 0); break;
            case TrackProperty::Frame: {
                bool handled = false;
                auto& setters = frameSetters();
                // The setter added last is asked first; sprites are tried only when every setter
                // declines.
                for (auto it = setters.rbegin(); it != setters.rend() && !handled; ++it)
                    handled = (*it)(node, *v.frameName);
                if (!handled) setSpriteFrame(node, *v.frameName);
                break;
            }
        }
    }
}

// Keeps 0 <= start_ <= end_ and current_ <= end_: a call with 30 and 10 becomes the one-frame
// range 30..30. The leftover fraction is dropped, so time from the previous range does not shorten
// the new one.
void Timeline::setRange(int start, int end, int current, bool loop, const std::string& animation) {
    ++generation_;
    start_ = clampFrame(start);
    end_ = std::max(start_, clampFrame(end));
    current_ = std::min(clampFrame(current), end_);
    loop_ = loop;
    animation_ = animation;
    pending_ = 0;
    playing_ = true;
    if (!target_) {
        applyOnStart_ = true;
        return;
    }
    bind();
    apply(current_, true);
}

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) { setRange(start, end, start, loop, ""); }

void Timeline::gotoFrameAndPlay(int start, int end, int current, bool loop) {
    setRange(start, end, current, loop, "");
}

void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    current_ = clampFrame(frame);
    playing_ = false;
    pending_ = 0;
    animation_.clear();
    if (!target_) {
        applyOnStart_ = true;
        return;
    }
    bind();
    apply(current_, true);
}

bool Timeline::play(const std::string& animationName, bool loop) {
    const NamedAnimation* anim = data_->findAnimation(animationName);
    if (!anim) {
        LayoutDiagnostics::instance().recordMissingAnimation(name_.empty() ? "<timeline>" : name_, animationName);
        return false;
    }
    setRange(anim->start, anim->end, anim->start, loop, animationName);
    return true;
}

void Timeline::resume() {
    // Counts as a restart: called from an end callback, it makes fireEnd() return false, and
    // step() leaves without walking further frames.
    ++generation_;
    playing_ = true;
}

void Timeline::setAnimationEndCallFunc(const std::string& animationName, std::function<void()> fn) {
    if (fn) animationEndCallbacks_[animationName] = std::move(fn);
    else animationEndCallbacks_.erase(animationName);
}

// Runs the last-frame callback, then the one for the named range. If the first restarts the
// timeline, animation_ may already name another range, whose callback must not fire for this end.
bool Timeline::fireEnd() {
    const unsigned generation = generation_;
    if (lastFrameCallback_) {
        // A copy: the callback may replace itself.
        std::function<void()> fn = lastFrameCallback_;
        fn();
        if (generation != generation_ || !target_) return false;
    }
    if (!animation_.empty()) {
        auto it = animationEndCallbacks_.find(animation_);
        if (it != animationEndCallbacks_.end()) {
            std::function<void()> fn = it->second;
            fn();
        }
    }
    return generation == generation_ && target_;
}

void Timeline::step(double dt) {
    if (!playing_ || !target_ || dt <= 0) return;
    // At speed 1 a dt of 0.05 gives 3 frames; at speed 0.5 it gives 1.5, of which 0.5 stays in
    // pending_.
    double frames = dt * kFramesPerSecond * speed_;
    // A whole frame per step at normal speed stays exactly whole, however the step was summed.
    double whole = std::round(frames);
    if (std::fabs(frames - whole) < 1e-4) frames = whole;
    pending_ += frames;
    if (pending_ < 1.0 - kFrameEpsilon) return;

    RefPtr<Timeline> keepAlive(this);  // a callback may remove the node and with it this action
    int previous = current_;
    bool jumped = false;
    while (playing_ && pending_ >= 1.0 - kFrameEpsilon) {
        pending_ = std::max(0.0, pending_ - 1.0);
        if (current_ < end_) {
            ++current_;
        } else if (loop_) {
            current_ = start_;
            jumped = true;
        } else {
            // A one-frame range, or one started on its last frame: it ends now.
            playing_ = false;
            pending_ = 0;
            fireEnd();
            return;
        }
        // The end frame is written before the callbacks run, so they see the finished pose. When
        // not looping, playing_ is cleared before them too; clearing it afterwards would cancel a
        // range started by a callback.
        if (current_ == end_) {
            apply(previous, jumped);
            previous = current_;
            jumped = false;
            if (!loop_) {
                playing_ = false;
                pending_ = 0;
            }
            if (!fireEnd()) return;
        }
    }
    // Writes what was walked since the last end. Looping 0..3 from frame 2 with 3 frames pending
    // applies 3 and fires, then wraps to 0 and moves to 1. Here jumped makes every track write,
    // since 3 to 1 runs backwards and the key tests would miss changes.
    if (previous != current_ || jumped) apply(previous, jumped);
}

}  // namespace engine
