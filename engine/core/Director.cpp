/*
 * Advances the game in fixed steps and carries out scene changes between a frame's updates and its
 * drawing. Replacing, pushing and popping edit the stack and leave the target in next_;
 * setNextScene later makes the exit, cleanup and enter calls. sendCleanup_ carries to that moment
 * whether the scene being left is cleaned up: a push clears it, because the covered scene may come
 * back.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/input/EventDispatcher.h"
#include "engine/services/AudioEngine.h"

namespace engine {

namespace {
Director* g_director = nullptr;
bool g_shutDown = false;
}  // namespace

Director* Director::getInstance() {
    if (!g_director && !g_shutDown) {
        static Director instance;
        g_director = &instance;
    }
    return g_director;
}

Director* Director::getInstanceIfAlive() { return g_shutDown ? nullptr : getInstance(); }

Director::Director() : dispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() {
    // Scenes and nodes released below must not call back into a half-destroyed Director.
    g_shutDown = true;
    g_director = nullptr;
}

void Director::setOpenGLView(View* view) { view_ = view; }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(720, 1280); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

// With a design height of 1280, y = 100 becomes 1180; the same flip undoes itself, so convertToUI
// uses it too.
Vec2 Director::convertToGL(const Vec2& ui) const { return Vec2(ui.x, getWinSize().height - ui.y); }

Vec2 Director::convertToUI(const Vec2& gl) const { return Vec2(gl.x, getWinSize().height - gl.y); }

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::mainLoop() {
    // While stopped, no time passes and a pending scene stays pending, but the pool is still
    // drained so that autoreleased objects do not pile up.
    if (!animating_) {
        AutoreleasePool::instance().drain();
        return;
    }
    actionManager_.update(interval_);
    scheduler_.update(interval_);
    AudioEngine::instance().advance(interval_);
    // Switching before render lets a scene requested during the updates above be drawn in this
    // same frame.
    if (next_) setNextScene();
    render();
    AutoreleasePool::instance().drain();
    ++totalFrames_;
}

void Director::step(double seconds) {
    if (seconds <= 0) return;
    // At 1/60 s per frame, 0.1 s runs 6 frames, while 0.005 s rounds from 0.3 to none.
    stepFrames(std::lround(seconds / interval_));
}

void Director::stepFrames(long frames) {
    for (long i = 0; i < frames; ++i) mainLoop();
}

void Director::render() {
    if (!renderer_.enabled) return;
    renderer_.clear();
    if (running_) running_->visit(renderer_, AffineTransform::identity(), 255, Color3B::white());
    // Global z overrides tree order; nearly every frame has none, and then nothing moves.
    std::vector<DrawCommand>& commands = renderer_.commands();
    bool reorder = renderer_.isLayered() &&
                   std::any_of(commands.begin(), commands.end(), [](const DrawCommand& c) { return c.globalZ != 0; });
    // The sort must be stable: commands with equal globalZ keep their tree order.
    if (reorder)
        std::stable_sort(commands.begin(), commands.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
    // The first scene starts at once so that the launch callback can populate it.
    applyPendingScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;  // a null scene is ignored rather than leaving nothing running
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    sendCleanup_ = true;
    // Only the top of the stack changes; running_ still holds the old scene until the switch.
    stack_.back() = scene;
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    sendCleanup_ = false;
    stack_.push_back(scene);
    next_ = scene;
}

void Director::popScene() {
    // The last scene is not popped: the host is asked to quit and the scene keeps running.
    if (stack_.size() <= 1) {
        if (!stack_.empty()) end();
        return;
    }
    stack_.pop_back();
    sendCleanup_ = true;
    next_ = stack_.back();
}

void Director::applyPendingScene() {
    if (next_) setNextScene();
}

void Director::setNextScene() {
    RefPtr<Scene> next = next_;
    // Cleared before any callback runs, so a scene change requested from onExit or onEnter lands
    // in next_ and waits for the next switch instead of being lost.
    next_.reset();
    // A push undone by a pop before the switch ends here, with no exit or enter calls.
    if (next == running_) return;
    auto* outgoingTransition = dynamic_cast<TransitionScene*>(running_.get());
    auto* incomingTransition = dynamic_cast<TransitionScene*>(next.get());
    // A transition already entered the scene it leads to and exits the one it leaves.
    bool enterNext = !(outgoingTransition && outgoingTransition->getInScene() == next.get());
    // An incoming transition gets the running scene through setOutScene below, still entered, so
    // it must not be exited here.
    if (running_ && !incomingTransition) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        if (sendCleanup_) running_->cleanup();
    }
    // Keeps the outgoing scene alive after running_ is reassigned, until this function returns.
    RefPtr<Scene> old = running_;
    if (incomingTransition) incomingTransition->setOutScene(old.get());
    running_ = next;
    if (enterNext) {
        running_->onEnter();
        if (!incomingTransition) running_->onEnterTransitionDidFinish();
    } else {
        running_->onEnterTransitionDidFinish();
    }
}

void Director::reset() {
    // The scene leaves while the services still work; actions, schedules and listeners are removed
    // afterwards, including those its exit calls add. view_ is kept.
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    stack_.clear();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    dispatcher_->removeAllEventListeners();
    dispatcher_->setEnabled(true);
    AutoreleasePool::instance().drain();
    animating_ = true;
    endRequested_ = false;
    totalFrames_ = 0;
    interval_ = 1.0 / 60.0;
    renderer_.clear();
}

}  // namespace engine
