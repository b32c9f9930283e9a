/*
 * Runs a timed hand-over between scenes. Once the outgoing scene is set, onEnter records the
 * starting frame, starts the incoming scene and schedules finish, which makes the Director replace
 * the transition. visit picks the scene to draw from progress, and onExit shuts down and releases
 * the outgoing one.
 */
#include "engine/core/Transition.h"

#include "engine/core/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(double duration, Scene* scene) {
    return createRefWith(&TransitionScene::initWithDuration, duration, scene);
}

bool TransitionScene::initWithDuration(double duration, Scene* scene) {
    // Refusing a null scene here lets onEnter, finish and visit use in_ unchecked.
    if (!scene || !Scene::init()) return false;
    in_ = scene;
    duration_ = duration < 0 ? 0 : duration;
    return true;
}

// Counts frames at the nominal interval, not measured time: 15 frames of 1/60 s in a 0.5 s
// transition give 0.5.
float TransitionScene::progress() const {
    Director* d = Director::getInstance();
    if (duration_ <= 0) return 1;
    double t = static_cast<double>(d->getTotalFrames() - startFrame_) * d->getAnimationInterval() / duration_;
    return static_cast<float>(t < 0 ? 0 : (t > 1 ? 1 : t));
}

void TransitionScene::onEnter() {
    Director* d = Director::getInstance();
    // A transition leaving itself would hold its own reference and recurse in visit.
    if (out_ == this) out_.reset();
    startFrame_ = d->getTotalFrames();
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    scheduleOnce([this](float) { finish(); }, static_cast<float>(duration_), "transition_finish");
}

void TransitionScene::finish() { Director::getInstance()->replaceScene(in_.get()); }

void TransitionScene::onExit() {
    Scene::onExit();
    if (out_) {
        out_->onExit();
        out_->cleanup();
        // Released so that a later cleanup() does not clean it twice.
        out_.reset();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) out_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& t, uint8_t o, const Color3B& c) {
    Scene* shown = (progress() < 0.5f && out_) ? out_.get() : in_.get();
    shown->visit(renderer, t, o, c);
}

TransitionFade* TransitionFade::create(double duration, Scene* scene, const Color3B& color) {
    TransitionFade* t = new (std::nothrow) TransitionFade();
    if (t && t->initWithDuration(duration, scene)) {
        t->color_ = color;
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& t, uint8_t o, const Color3B& c) {
    TransitionScene::visit(renderer, t, o, c);
    float p = progress();
    // Rises to 1 at the halfway point, hiding the switch of scenes there; p = 0.25 and p = 0.75
    // both give 0.5, alpha 127.
    float cover = p < 0.5f ? p * 2 : (1 - p) * 2;
    auto alpha = static_cast<uint8_t>(clampf(cover, 0, 1) * 255.0f);
    renderer.addQuad(nullptr, t, Director::getInstance()->getWinSize(), Rect(0, 0, 1, 1), Color4B(color_, alpha));
}

}  // namespace engine
