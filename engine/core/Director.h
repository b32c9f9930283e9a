#pragma once
// Owns the running scene, the frame clock and the per-frame services. Time only moves in
// whole frames: the host's loop calls `mainLoop` once per frame, tests call `step`.
#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"

namespace engine {

class EventDispatcher;
class Scene;

class Director {
public:
    static Director* getInstance();
    // Null while the process is shutting down, so destructors can skip engine calls.
    static Director* getInstanceIfAlive();

    // --- view and resolution ----------------------------------------------------------------
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(View* view);
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Flips a point between window-style (y down from the top) and scene (y up) design coordinates.
    Vec2 convertToGL(const Vec2& ui) const;
    Vec2 convertToUI(const Vec2& gl) const;

    // --- frames -----------------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // The frame loop only advances time while animation runs (the host stops it in background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame: actions, then schedules, then the scene switch, drawing and the autorelease drain.
    void mainLoop();
    // Runs round(seconds / interval) frames.
    void step(double seconds);
    void stepFrames(long frames);
    unsigned long getTotalFrames() const { return totalFrames_; }
    // Seconds of game time since start (frames times interval).
    double getElapsedTime() const { return static_cast<double>(totalFrames_) * interval_; }

    // --- scenes -----------------------------------------------------------------------------
    Scene* getRunningScene() const { return running_.get(); }
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    size_t getSceneStackSize() const { return stack_.size(); }
    bool isSendCleanupToScene() const { return sendCleanup_; }
    // Applies a pending scene change at once (normally done inside the frame).
    void applyPendingScene();

    // Asks the host to quit; the runner ends its loop when it sees this.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // --- services ---------------------------------------------------------------------------
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return *dispatcher_; }
    Renderer& getRenderer() { return renderer_; }

    // Drops every scene, action, schedule and listener and returns to a fresh state (tests).
    void reset();

    ~Director();

private:
    Director();
    void setNextScene();
    void render();

    RefPtr<View> view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::vector<RefPtr<Scene>> stack_;
    bool sendCleanup_ = true;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool endRequested_ = false;
    unsigned long totalFrames_ = 0;
    Scheduler scheduler_;
    ActionManager actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    Renderer renderer_;
};

}  // namespace engine
