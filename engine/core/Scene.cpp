/*
 * Sets up window-sized scenes and layers and draws a scene through an optional camera. The camera
 * is held beside the child list, so the scene passes enter, exit and cleanup on to it itself, and
 * visit folds its view into the transform given to Node::visit. A LayerColor keeps its fill as the
 * node's color and opacity, and records one untextured quad from the values handed to draw.
 */
#include "engine/core/Scene.h"

#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

namespace engine {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Camera* Scene::getDefaultCamera() {
    if (!camera_) {
        camera_ = Camera::create(Director::getInstance()->getWinSize());
        // A camera made while the scene is running has missed Scene::onEnter, so it is entered
        // here; one made earlier is entered there.
        if (camera_ && isRunning()) camera_->onEnter();
    }
    return camera_.get();
}

void Scene::onEnter() {
    Node::onEnter();
    if (camera_) camera_->onEnter();
}

void Scene::onExit() {
    if (camera_) camera_->onExit();
    Node::onExit();
}

void Scene::cleanup() {
    if (camera_) camera_->cleanup();
    Node::cleanup();
}

void Scene::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                  const Color3B& parentColor) {
    if (!camera_ || camera_->isAtDefault()) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    AffineTransform view;
    // When viewTransform returns false, nothing of the scene is drawn.
    if (camera_->viewTransform(view)) Node::visit(renderer, parentTransform * view, parentOpacity, parentColor);
}

// Compares the exact dynamic type, so a subclass counts as drawing even if it does not override
// draw.
bool Layer::drawsContent() const { return typeid(*this) != typeid(Layer); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createRefWith(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::init() {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& c, float width, float height) {
    if (!Layer::init()) return false;
    setColor(c.rgb());
    setOpacity(c.a);
    // Must follow Layer::init, which sets the size to the whole window.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (opacity == 0) return;
    renderer.addQuad(nullptr, world, getContentSize(), Rect(0, 0, 1, 1), Color4B(color, opacity));
}

}  // namespace engine
