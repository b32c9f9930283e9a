/*
 * Runs a small physics scene in which a ball falls through rows of pegs, past two swinging
 * obstacles, into pockets. Walls, pegs, dividers and swings are bodies on plain nodes that have no
 * picture of their own. BodyShapes makes them visible by walking the world's bodies each time it
 * draws and turning their shapes into triangles. A scheduled callback puts the same ball back at
 * the top at a fixed interval, so no bodies are added while the scene runs.
 */
#include "dev/gallery/PhysicsGallery.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

namespace {

using namespace engine;

constexpr int kCircleSegments = 24;
const Vec2 kDropPoint(356, 1090);
constexpr double kSecondsPerDrop = 4.5;

// Draws every body of its scene's world from its shapes: solid shapes filled, lines as
// strips of their border width.
class BodyShapes : public Node {
public:
    ENGINE_CREATE_FUNC(BodyShapes)
    const char* typeName() const override { return "BodyShapes"; }

    // The node's own transform is ignored: points go through the transform of each body's node
    // straight to world space. Nothing is drawn while the node is outside a scene or the scene has
    // no physics world.
    void draw(Renderer& renderer, const AffineTransform&, uint8_t opacity, const Color3B&) override {
        Scene* scene = getScene();
        PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
        if (!world) return;
        for (PhysicsBody* body : world->getBodies()) {
            const AffineTransform& toWorld = body->getNode()->getNodeToWorldTransform();
            const Color4B color(colorOf(*body), opacity);
            for (const auto& shape : body->getShapes()) drawShape(renderer, *shape, toWorld, color);
        }
    }

private:
    // The ball is the dynamic body and comes out red, pegs are static circles in yellow, and
    // walls, dividers and swings are blue. Only the first shape is looked at, so a static body
    // needs at least one.
    static Color3B colorOf(const PhysicsBody& body) {
        if (body.isDynamic()) return Color3B(255, 92, 72);
        if (body.getShape(0)->getKind() == PhysicsShape::Kind::Circle) return Color3B(255, 206, 84);
        return Color3B(150, 205, 255);
    }

    // The pointer is taken by reference and moves on by three vertices, so successive calls fill a
    // reserved block from start to end.
    static void triangle(Vertex*& out, const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
        for (const Vec2& p : {a, b, c}) *out++ = Vertex{p, color, Vec2()};
    }

    static void drawShape(Renderer& renderer, const PhysicsShape& shape, const AffineTransform& toWorld,
                          const Color4B& color) {
        const std::vector<Vec2>& points = shape.getPoints();
        if (shape.getKind() == PhysicsShape::Kind::Circle) {
            // Each branch reserves its exact number of vertices and then has to write them all;
            // here that is 24 slices of 3, so 72.
            Vertex* out = renderer.addTriangles(nullptr, kCircleSegments * 3);
            const Vec2 centre = toWorld.apply(points[0]);
            for (int i = 0; i < kCircleSegments; ++i) {
                // The rim point is worked out in the body's own space and transformed afterwards,
                // so rotation and scale of the node apply to it. rim(24) lands on a full turn and
                // closes the circle at rim(0).
                auto rim = [&](int k) {
                    const float a = 2 * kPi * static_cast<float>(k) / kCircleSegments;
                    return toWorld.apply(points[0] + Vec2(std::cos(a), std::sin(a)) * shape.getRadius());
                };
                triangle(out, centre, rim(i), rim(i + 1), color);
            }
            return;
        }
        if (shape.getKind() == PhysicsShape::Kind::Box) {
            Vertex* out = renderer.addTriangles(nullptr, 6);
            Vec2 c[4];
            for (int i = 0; i < 4; ++i) c[i] = toWorld.apply(points[static_cast<size_t>(i)]);
            // The two triangles share the diagonal from c[0] to c[2], which relies on the corners
            // being listed in order around the box.
            triangle(out, c[0], c[1], c[2], color);
            triangle(out, c[0], c[2], c[3], color);
            return;
        }
        const size_t count = points.size();
        // A closed shape has an extra edge from its last point back to its first: the six-point
        // swing has 6 edges, while the five-point divider chain has 4.
        const size_t edges = shape.isClosed() ? count : count - 1;
        // Lines thinner than 1 are drawn 1 wide so they stay visible. The board's width of 4 gives
        // a half width of 2.
        const float half = std::max(shape.getBorderWidth(), 1.0f) * 0.5f;
        Vertex* out = renderer.addTriangles(nullptr, edges * 6);
        for (size_t i = 0; i < edges; ++i) {
            const Vec2 a = toWorld.apply(points[i]), b = toWorld.apply(points[(i + 1) % count]);
            const Vec2 d = b - a;
            // The lower limit prevents a division by zero when two neighbouring points coincide.
            const float length = std::max(std::hypot(d.x, d.y), 1e-3f);
            // This is the edge turned by a quarter and scaled to half the width. For d = (0, 110)
            // and half = 2 it is (-2, 0), so the strip reaches 2 to each side of the line.
            const Vec2 across = Vec2(-d.y, d.x) * (half / length);
            triangle(out, a + across, a - across, b + across, color);
            triangle(out, b + across, a - across, b - across, color);
        }
    }
};

// The body is attached before the node joins the parent, so the node arrives with its body and
// position set. The node is returned for callers that want to animate it.
Node* place(Node* parent, PhysicsBody* body, const Vec2& position) {
    Node* node = Node::create();
    node->setPosition(position);
    body->attach(node);
    parent->addChild(node);
    return node;
}

const PhysicsMaterial kBoardMaterial{0.1f, 0.8f, 0.5f};

void buildBoard(Node* board) {
    // Centred on (360, 640), the box spans x 130 to 590 and y 135 to 1145, the same area as the
    // lighter panel placed in createPhysicsGalleryScene. Change the two together.
    place(board, PhysicsBody::createEdgeBox(Size(460, 1010), kBoardMaterial, 4), Vec2(360, 640));
    for (int row = 0; row < 6; ++row) {
        // Even rows have 7 pegs from x = 192 to 528. Odd rows have 6, shifted by half the spacing
        // of 56, from 220 to 500, so each sits below a gap. The rows go down from y = 980 to 640.
        const int pegs = row % 2 ? 6 : 7;
        for (int i = 0; i < pegs; ++i) {
            PhysicsBody* peg = PhysicsBody::createCircle(9, kBoardMaterial);
            // Without this the pegs would fall under gravity, and colorOf would paint them like
            // the ball.
            peg->setDynamic(false);
            place(board, peg, Vec2(192.0f + 56.0f * static_cast<float>(i) + (row % 2) * 28.0f, 980.0f - 68.0f * row));
        }
    }
    // Eight dividers cut the width of 460 into nine pockets of about 51.1 each. The chain runs up
    // 110 and then round a small triangle, which gives each divider a widened tip.
    for (int k = 1; k < 9; ++k)
        place(board, PhysicsBody::createEdgeChain({Vec2(0, 0), Vec2(0, 110), Vec2(-3, 118), Vec2(3, 118), Vec2(0, 110)},
                                                  kBoardMaterial, 4),
              Vec2(130.0f + 51.1f * static_cast<float>(k), 135));
    for (const float x : {240.0f, 480.0f}) {
        Node* swing = place(board,
                            PhysicsBody::createEdgePolygon({Vec2(-20, -6), Vec2(48, -6), Vec2(54, 0), Vec2(48, 6),
                                                            Vec2(-20, 6), Vec2(-26, 0)},
                                                           kBoardMaterial, 4),
                            Vec2(x, 520));
        // Each half turn takes 1.75 seconds and is then undone, so a swing is back at its starting
        // angle every 3.5 seconds and no rotation builds up.
        swing->runAction(RepeatForever::create(Sequence::create(EaseCubicInOut::create(RotateBy::create(1.75, 180)),
                                                                EaseCubicInOut::create(RotateBy::create(1.75, -180)))));
    }
}

}  // namespace

Scene* createPhysicsGalleryScene() {
    Scene* scene = Scene::createWithPhysics();
    if (!scene) return nullptr;
    scene->getPhysicsWorld()->setGravity(Vec2(0, -500));
    scene->addChild(LayerColor::create(Color4B(22, 30, 58, 255)));
    scene->addChild(LayerColor::create(Color4B(34, 48, 92, 255), 460, 1010));
    // back() is the panel added on the line before, so nothing may be added to the scene between
    // the two.
    scene->getChildren().back()->setPosition(130, 135);
    Node* board = Node::create();
    scene->addChild(board);
    buildBoard(board);
    PhysicsBody* ball = PhysicsBody::createCircle(13, PhysicsMaterial{6, 0.6f, 0.5f});
    // The mass is set outright, after the shape and material have been given.
    ball->setMass(250);
    place(board, ball, kDropPoint);
    // Dropped again from a slightly different point each time.
    auto drops = std::make_shared<int>(0);
    scene->schedule(
        [ball, drops](float) {
            ++*drops;
            // The counter modulo 5 cycles through five offsets. The first repeats use -11, 0, 11,
            // 22 and -22, so the ball starts at x = 345, 356, 367, 378 and 334 before the cycle
            // begins again.
            ball->setPosition(kDropPoint + Vec2(static_cast<float>(*drops % 5 - 2) * 11, 0));
            // The ball keeps its speed and spin when it is moved, so both are cleared to make each
            // drop start from rest.
            ball->setVelocity(Vec2());
            ball->setAngularVelocity(0);
        },
        static_cast<float>(kSecondsPerDrop), "gallery.physics.drop");
    // Added last at the same z-order, so the shapes are drawn over the two colour layers.
    scene->addChild(BodyShapes::create());
    return scene;
}

}  // namespace game
