#pragma once
// Scenes are the roots the Director runs; layers are full-screen containers for panels.
#include "engine/core/Camera.h"
#include "engine/core/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    const char* typeName() const override { return "Scene"; }

    // A scene that owns a physics world, stepped while the scene runs (engine/physics).
    static Scene* createWithPhysics();
    bool initWithPhysics();
    // Null for a plain scene.
    PhysicsWorld* getPhysicsWorld() const;

    // Made on first use, at its default place; it enters, leaves and is cleaned up with the
    // scene, so actions run on it while the scene runs. It is no child of the scene.
    Camera* getDefaultCamera();
    // The camera if one was made; null means the default view.
    Camera* getDefaultCameraIfMade() const { return camera_.get(); }
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Draws the scene through its camera; a camera at its default place changes nothing.
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

private:
    RefPtr<Ref> physicsWorld_;
    RefPtr<Camera> camera_;
};

class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
    const char* typeName() const override { return "Layer"; }
    // A bare layer only holds; the kinds made from it may draw.
    bool drawsContent() const override;
};

// A layer filled with one color; the opacity is the color's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    ENGINE_CREATE_FUNC(LayerColor)
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;
};

}  // namespace engine
