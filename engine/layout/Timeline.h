#pragma once
// A layout's timeline run on a node: `node->runAction(Timeline::create("panel.csb"))`, then
// `gotoFrameAndPlay(0, 20, false)`. It is an action, stepped by the ActionManager with the
// other actions of the frame, and it never finishes by itself: it stays on the node until the
// node is cleaned up or the action is stopped.
//
// Frames run at 60 per second times the speed; a range a..b shows a, a+1, ..., b. Playing
// once stops on b; looping goes from b back to a on the next frame. The last-frame callback
// fires inside the step in which b is reached (after b is applied), on every pass of a loop;
// for a one-frame range a..a it fires in the first step after the call. Ranges may extend past
// the last keyframe: values hold there, so a range works as a timer too.
//
// Tracks are bound by node name paths relative to the node the timeline runs on ("" is that
// node), when it starts and again on every goto or play, so a timeline from one file drives a
// tree built from another if the names match; tracks whose node is missing are skipped. A
// track writes its property only while the frame moves through its keys (and on every jump),
// so ordinary actions can move a node outside its keyed span.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/layout/TimelineData.h"

namespace engine {

class Timeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60.0;
    // Sets a node's picture for a sprite-frame track; true when it handled the node. Sprites are
    // handled built in; image widgets add theirs.
    using FrameSetter = bool (*)(Node* node, const std::string& frameName);

    // The timeline of a layout file (see LayoutReader for names); null, recorded, when the
    // file is missing or unreadable. A file without a timeline gives an empty one.
    static Timeline* create(const std::string& file);
    static Timeline* createWithData(std::shared_ptr<const TimelineData> data, const std::string& name = "");
    // No tracks: frame ranges still run and call back, for code that only needs the timing.
    static Timeline* createEmpty();
    bool init(std::shared_ptr<const TimelineData> data, const std::string& name);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(double dt) override;

    // --- playback ---------------------------------------------------------------------------
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Plays a..b starting at `current`: below a it runs up into the range, above b it starts on b.
    void gotoFrameAndPlay(int start, int end, int current, bool loop);
    // Shows the frame and stops there; the range is kept.
    void gotoFrameAndPause(int frame);
    // Plays a named range; false (and recorded) when the timeline has no range of that name.
    bool play(const std::string& animationName, bool loop);
    void pause() { playing_ = false; }
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }

    int getCurrentFrame() const { return current_; }
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return data_->duration; }
    // Negative speeds count as 0, speeds above kMaxSpeed as kMaxSpeed.
    static constexpr float kMaxSpeed = 100;
    void setTimeSpeed(float speed) { speed_ = speed > 0 ? (speed < kMaxSpeed ? speed : kMaxSpeed) : 0; }
    float getTimeSpeed() const { return speed_; }

    // Named ranges of the file.
    bool hasAnimation(const std::string& name) const { return data_->findAnimation(name) != nullptr; }
    const NamedAnimation* getAnimation(const std::string& name) const { return data_->findAnimation(name); }
    const TimelineData& data() const { return *data_; }

    // --- callbacks --------------------------------------------------------------------------
    void setLastFrameCallFunc(std::function<void()> fn) { lastFrameCallback_ = std::move(fn); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
    // Fires, after the last-frame callback, when a range started by play(name) ends.
    void setAnimationEndCallFunc(const std::string& animationName, std::function<void()> fn);

    static void addFrameSetter(FrameSetter setter);

private:
    struct Binding {
        const Track* track;
        RefPtr<Node> node;
    };
    void bind();
    // Writes the tracks for the current frame, coming from `previous`; `jumped` writes all.
    void apply(int previous, bool jumped);
    void setRange(int start, int end, int current, bool loop, const std::string& animation);
    // Returns false when a callback restarted, stopped or detached the timeline.
    bool fireEnd();

    std::shared_ptr<const TimelineData> data_;
    std::string name_;
    std::vector<Binding> bindings_;
    int start_ = 0;
    int end_ = 0;
    int current_ = 0;
    double pending_ = 0;  // fraction of a frame carried to the next step
    float speed_ = 1;
    bool playing_ = false;
    bool loop_ = false;
    bool applyOnStart_ = false;  // a goto came before the timeline had a node
    unsigned generation_ = 0;    // bumped by every goto, play and stop
    std::string animation_;      // the named range playing, if any
    std::function<void()> lastFrameCallback_;
    std::map<std::string, std::function<void()>> animationEndCallbacks_;
};

}  // namespace engine
