#pragma once
// Scenes are the roots the Director runs; layers are full-screen containers for panels.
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

private:
    RefPtr<Ref> physicsWorld_;
};

class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
    const char* typeName() const override { return "Layer"; }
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
