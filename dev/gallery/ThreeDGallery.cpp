#include "dev/gallery/ThreeDGallery.h"

#include "engine/actions/Actions.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite3D.h"

namespace game {

namespace {

const char* const kDieModel = "frustrated/kvx_can_frustrated.c3b";
const char* const kDieTexture = "frustrated/kvx_ato_coach.png";

const engine::Color3B kPieceColors[6] = {{158, 234, 63}, {70, 128, 236}, {235, 208, 67},
                                         {244, 68, 115}, {236, 126, 67}, {66, 235, 154}};

engine::Scene* sceneOnBackground(const engine::Color4B& color) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(color));
    return scene;
}

// A flat rectangle centred on its node, so that turning the node turns it about its middle.
engine::Node* centredRect(engine::Node* parent, const engine::Vec2& at, engine::Size size,
                          const engine::Color3B& color) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(at);
    engine::LayerColor* rect = engine::LayerColor::create(engine::Color4B(color, 255), size.width, size.height);
    rect->setPosition(-size.width / 2, -size.height / 2);
    holder->addChild(rect);
    parent->addChild(holder);
    return holder;
}

engine::Sprite3D* addDie(engine::Node* parent, const engine::Vec2& at, float scale, const engine::Vec3& turn) {
    engine::Sprite3D* die = engine::Sprite3D::create(kDieModel, kDieTexture);
    die->setPosition(at);
    die->setScale(scale);
    die->setRotation3D(turn);
    parent->addChild(die);
    return die;
}

}  // namespace

engine::Scene* createDice3dGalleryScene() {
    engine::Scene* scene = sceneOnBackground(engine::Color4B(46, 92, 84, 255));
    // A felt table under the dice.
    centredRect(scene, engine::Vec2(360, 760), engine::Size(620, 760), engine::Color3B(32, 124, 88));
    addDie(scene, engine::Vec2(360, 900), 220, engine::Vec3(-28, 38, 0));
    // One die per face up front, each tilted a little so that its sides show.
    const engine::Vec3 faces[6] = {{-15, 20, 0}, {75, 15, 0}, {-15, -70, 0}, {-15, 110, 0}, {-105, 15, 0}, {-15, 200, 0}};
    for (int i = 0; i < 6; ++i)
        addDie(scene, engine::Vec2(130 + 92 * static_cast<float>(i), 560), 64, faces[i]);
    // Confetti pieces flipping while they fall: the same rectangle turned about x and y.
    for (int i = 0; i < 7; ++i) {
        engine::Node* piece = centredRect(scene, engine::Vec2(105 + 85 * static_cast<float>(i), 300),
                                          engine::Size(46, 28), kPieceColors[i % 6]);
        piece->setRotation3D(engine::Vec3(25.0f * static_cast<float>(i), 70.0f - 20.0f * static_cast<float>(i), 15));
    }
    return scene;
}

engine::Scene* createCameraGalleryScene() {
    engine::Scene* scene = sceneOnBackground(engine::Color4B(30, 40, 70, 255));
    // Rings of tiles about the middle, so the zoom shows as tiles spreading from it.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 6; ++column) {
            const engine::Vec2 at(110 + 100 * static_cast<float>(column), 240 + 100 * static_cast<float>(row));
            centredRect(scene, at, engine::Size(70, 70), kPieceColors[(row + column) % 6]);
        }
    addDie(scene, engine::Vec2(360, 640), 90, engine::Vec3(-28, 38, 0));
    engine::Camera* camera = scene->getDefaultCamera();
    camera->runAction(engine::EaseSineInOut::create(engine::MoveBy3D::create(1.5, engine::Vec3(0, 0, -300))));
    return scene;
}

}  // namespace game
