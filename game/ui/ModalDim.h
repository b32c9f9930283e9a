#pragma once
// The black layer under a modal panel. Every one on the stage is known, so what plays on a
// screen by itself (the aim demonstration of the first levels) can hold still while a panel
// covers that screen, whichever panel it is, and go on once the panel is gone.
#include "engine/core/Scene.h"

namespace game {

class ModalDim : public engine::LayerColor {
public:
    static ModalDim* create(const engine::Color4B& color, float width, float height);
    ~ModalDim() override;

    // Whether a shown dimming is on the stage of the scene `node` is in.
    static bool coversSceneOf(const engine::Node* node);

    void onEnter() override;
    void onExit() override;

private:
    bool initDim(const engine::Color4B& color, float width, float height) { return initWithColor(color, width, height); }
    void leaveStage();
};

}  // namespace game
