#pragma once
// A scene that leads from the running scene to another over a time, then hands over to it.
#include "engine/core/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(double duration, Scene* scene);
    bool initWithDuration(double duration, Scene* scene);
    const char* typeName() const override { return "TransitionScene"; }
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    double getDuration() const { return duration_; }
    // The Director tells the transition which scene it leaves, just before entering it.
    void setOutScene(Scene* scene) { out_ = scene; }
    // 0..1 of the way through.
    float progress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

protected:
    void finish();
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    double duration_ = 0;
    unsigned long startFrame_ = 0;
};

// Fades the old scene to a color, then the new one in from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(double duration, Scene* scene, const Color3B& color = Color3B::black());
    const char* typeName() const override { return "TransitionFade"; }
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

private:
    Color3B color_ = Color3B::black();
};

}  // namespace engine
