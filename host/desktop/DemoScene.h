#pragma once
// The scene the runner shows until the game has its own: color layers, a spinning
// placeholder for missing art, bubbles moved by actions, labels, and a marker that follows
// the touch. It exercises every kind of draw command, so a screenshot of it shows at a glance
// whether the backend works.
#include "engine/core/Scene.h"

namespace engine {
class Label;
class Node;
class Texture2D;
}  // namespace engine

namespace runner {

class DemoScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(DemoScene)
    bool init() override;
    const char* typeName() const override { return "DemoScene"; }
    void update(float dt) override;

    // A shaded disc, white so that node colors tint it; `size` pixels a side.
    static engine::Texture2D* makeBubbleTexture(int size);

private:
    void addLayers();
    void addLabels();
    void addMovingNodes();
    void addInput();

    engine::Node* marker_ = nullptr;
    engine::Label* frameLabel_ = nullptr;
    engine::Label* touchLabel_ = nullptr;
    engine::Label* keyLabel_ = nullptr;
    long frames_ = 0;
};

}  // namespace runner
