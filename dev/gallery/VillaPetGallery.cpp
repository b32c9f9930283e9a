/*
 * Shows the villa pet in a room drawn from flat colour layers and plays a touch on it shortly
 * after the scene starts. The touch is sent from a timer on the scene, with the random draws fixed
 * just before it, so each run shows the same dance and line.
 */
#include "dev/gallery/VillaPetGallery.h"

#include "engine/core/Scene.h"
#include "game/base/RandomPool.h"
#include "game/villa/VillaPet.h"

namespace game {

namespace {

constexpr float kScreenWidth = 720, kScreenHeight = 1280;
const engine::Color4B kWall(246, 228, 200, 255);
const engine::Color4B kWallStripe(236, 212, 178, 255);
const engine::Color4B kFloor(201, 146, 100, 255);
const engine::Color4B kBaseboard(160, 106, 70, 255);
constexpr float kFloorHeight = 560, kBaseboardHeight = 22, kStripeWidth = 60;

// Left of centre, so the bubble the pet talks in has room on its right; or at the right edge.
const engine::Vec2 kPetSpot(230, 480);
const engine::Vec2 kEdgeSpot(640, 480);
constexpr int kShownRoom = 0;
// Draws for the pool, the last first: a dance, then the longest line.
constexpr int kLongestLine = 12;
constexpr int kDance = 1;
constexpr float kTouchDelay = 0.1f;

void addRoom(engine::Scene* scene) {
    if (auto* wall = engine::LayerColor::create(kWall, kScreenWidth, kScreenHeight)) scene->addChild(wall, -3);
    // Stripes start at x = 30 and repeat every 120, which gives six, the last covering 630 to 690.
    for (float x = kStripeWidth / 2; x < kScreenWidth; x += 2 * kStripeWidth) {
        if (auto* stripe = engine::LayerColor::create(kWallStripe, kStripeWidth, kScreenHeight - kFloorHeight)) {
            stripe->setPosition(x, kFloorHeight);
            scene->addChild(stripe, -2);
        }
    }
    if (auto* floor = engine::LayerColor::create(kFloor, kScreenWidth, kFloorHeight)) scene->addChild(floor, -2);
    if (auto* board = engine::LayerColor::create(kBaseboard, kScreenWidth, kBaseboardHeight)) {
        board->setPosition(0, kFloorHeight - kBaseboardHeight);
        scene->addChild(board, -1);
    }
}

}  // namespace

engine::Scene* createVillaPetGalleryScene(bool atEdge) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    addRoom(scene);
    engine::Node* content = engine::Node::create();
    if (!content) return scene;
    scene->addChild(content);
    VillaPet* pet = VillaPet::attach(content, kShownRoom, atEdge ? kEdgeSpot : kPetSpot);
    if (!pet) return scene;
    pet->tickItself();
    scene->scheduleOnce(
        [pet, content](float) {
            // Filled right before the touch, so that draws made during the delay can't use up
            // these numbers. The pool is shared, and this replaces whatever it held.
            RandomPool::numbers = {kLongestLine, kDance};
            // The pet's position is relative to its parent, while the touch is given in world
            // space; converting it through that parent makes the touch land on the pet at either
            // spot.
            pet->touchBegan(content->convertToWorldSpace(pet->petNode()->getPosition()));
            pet->touchEnded();
            pet->showSpeech();
        },
        kTouchDelay, "villa_pet_touch");
    return scene;
}

}  // namespace game
