/*
 * Keeps one shared list of the dimming layers now on stage and answers whether a visible one
 * stands in a given node's scene. Entering adds a layer, while leaving or destruction erases it.
 * That pairing keeps the raw pointers in the list valid.
 */
#include "game/ui/ModalDim.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Not owned: a dimming leaves this list when it leaves the stage or is destroyed.
std::vector<const ModalDim*>& dimsOnStage() {
    static std::vector<const ModalDim*> dims;
    return dims;
}

}  // namespace

ModalDim* ModalDim::create(const engine::Color4B& color, float width, float height) {
    return engine::createRefWith(&ModalDim::initDim, color, width, height);
}

ModalDim::~ModalDim() { leaveStage(); }

bool ModalDim::coversSceneOf(const engine::Node* node) {
    const engine::Scene* scene = node ? node->getScene() : nullptr;
    if (!scene) return false;
    const auto& dims = dimsOnStage();
    return std::any_of(dims.begin(), dims.end(),
                       [scene](const ModalDim* dim) { return dim->getScene() == scene && dim->isVisibleInTree(); });
}

void ModalDim::onEnter() {
    LayerColor::onEnter();
    // Erasing first keeps a layer in the list only once, even if it enters twice with no exit
    // between.
    leaveStage();
    dimsOnStage().push_back(this);
}

void ModalDim::onExit() {
    leaveStage();
    LayerColor::onExit();
}

void ModalDim::leaveStage() {
    auto& dims = dimsOnStage();
    dims.erase(std::remove(dims.begin(), dims.end(), this), dims.end());
}

}  // namespace game
