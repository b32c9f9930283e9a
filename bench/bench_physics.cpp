// A ball-drop board on the physics world: 42 static pegs, walls, 9 pockets of edge chains and
// two obstacles swung by actions (their bodies follow their nodes), with one ball falling
// through and dropped again every four seconds. Each iteration is one Director frame, which
// for this scene is the world's step plus the two actions.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int kPegRows = 6;
constexpr int kPegsPerRow = 7;  // 42 pegs
constexpr int kPockets = 9;
constexpr long kFramesPerDrop = 240;
const Vec2 kDropPoint(352, 1100);

Node* place(Node* parent, PhysicsBody* body, const Vec2& position) {
    Node* node = Node::create();
    node->setPosition(position);
    body->attach(node);
    parent->addChild(node);
    return node;
}

PhysicsBody* peg() {
    PhysicsBody* body = PhysicsBody::createCircle(9, PhysicsMaterial{0.1f, 0.8f, 0.5f});
    body->setDynamic(false);
    body->setContactTestBitmask(1);
    return body;
}

PhysicsBody* pocketWall() {
    return PhysicsBody::createEdgeChain({Vec2(0, 120), Vec2(0, 10), Vec2(20, 0), Vec2(40, 10), Vec2(40, 120),
                                         Vec2(44, 126)},
                                        PhysicsMaterial{0.1f, 0.8f, 0.5f}, 2);
}

// A rounded wedge, about 40 pixels across, swung back and forth around its node.
Node* swingingObstacle(Node* board, const Vec2& position) {
    PhysicsBody* body = PhysicsBody::createEdgePolygon(
        {Vec2(-16, 32), Vec2(-10, 31), Vec2(19, 1), Vec2(20, -2), Vec2(19, -5), Vec2(-11, -35), Vec2(-16, -35),
         Vec2(-19, -32), Vec2(-19, 28)},
        PhysicsMaterial{0.1f, 0.8f, 0.5f}, 2);
    Node* node = place(board, body, position);
    node->runAction(RepeatForever::create(Sequence::create(EaseCubicInOut::create(RotateBy::create(3.5, 180)),
                                                           EaseCubicInOut::create(RotateBy::create(3.5, -180)))));
    return node;
}

struct Board {
    PhysicsWorld* world;
    PhysicsBody* ball;
};

Board buildBoard() {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::createWithPhysics();
    director->runWithScene(scene);
    PhysicsWorld* world = scene->getPhysicsWorld();
    world->setGravity(Vec2(0, -500));
    Node* board = Node::create();
    scene->addChild(board);
    place(board, PhysicsBody::createEdgeBox(Size(440, 1000), PhysicsMaterial{0.1f, 0.8f, 0.5f}, 2), Vec2(360, 640));
    for (int row = 0; row < kPegRows; ++row)
        for (int i = 0; i < kPegsPerRow; ++i)
            place(board, peg(), Vec2(190.0f + 56.0f * i + (row % 2) * 28.0f, 1000.0f - 70.0f * row));
    for (int k = 0; k < kPockets; ++k) place(board, pocketWall(), Vec2(142.0f + 48.0f * k, 140));
    swingingObstacle(board, Vec2(250, 560));
    swingingObstacle(board, Vec2(470, 560));
    PhysicsBody* ball = PhysicsBody::createCircle(12, PhysicsMaterial{6, 1.1f, 0.5f});
    ball->setMass(250);
    ball->setContactTestBitmask(1);
    place(board, ball, kDropPoint);
    return {world, ball};
}

void BM_PhysicsBoardFrame(benchmark::State& state) {
    Board board = buildBoard();
    Director* director = Director::getInstance();
    long frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerDrop == 0) {
            board.ball->setPosition(kDropPoint + Vec2(static_cast<float>(frame / kFramesPerDrop % 5) * 3, 0));
            board.ball->setVelocity(Vec2());
        }
        director->stepFrames(1);
    }
    state.counters["bodies"] = static_cast<double>(board.world->getBodies().size());
    benchmark::DoNotOptimize(board.ball->getPosition());
    director->reset();
}
BENCHMARK(BM_PhysicsBoardFrame);

}  // namespace
