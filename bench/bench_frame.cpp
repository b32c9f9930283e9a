// Frames of the engine alone, each the Director's full frame with the draw list built as a
// windowed backend has it: actions, schedules, the visit of the scene into the renderer's
// list and the autorelease drain.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture.h"

using namespace engine;

namespace {

constexpr int kGroups = 40;
constexpr int kPerGroup = 49;  // 40 groups + 40 x 49 children = 2,000 nodes
constexpr int kActions = 1000;

Action* makeAction(int i, long* ticks) {
    switch (i % 4) {
        case 0:
            return RepeatForever::create(
                Sequence::create(MoveBy::create(1.0, Vec2(10, 0)), MoveBy::create(1.0, Vec2(-10, 0))));
        case 1: return RepeatForever::create(RotateBy::create(2.0, 360));
        case 2:
            return RepeatForever::create(
                Sequence::create(DelayTime::create(0.5), CallFunc::create([ticks] { ++*ticks; })));
        default:
            return RepeatForever::create(
                Sequence::create(EaseSineInOut::create(ScaleTo::create(0.5, 1.2f)), ScaleTo::create(0.5, 1.0f)));
    }
}

// A fresh Director running an empty scene, drawing every frame into its list.
Scene* startDrawingScene() {
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    d->getRenderer().enabled = true;
    return scene;
}

void stopDrawing() {
    Director::getInstance()->getRenderer().enabled = false;
    Director::getInstance()->reset();
}

// Builds the scene of bare nodes and runs it; returns the number of nodes made.
int buildScene(long* ticks) {
    Scene* scene = startDrawingScene();
    int nodes = 0, actions = 0;
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::create();
        group->setPosition(Vec2(static_cast<float>(g * 17 % 720), static_cast<float>(g * 31 % 1280)));
        scene->addChild(group);
        ++nodes;
        for (int c = 0; c < kPerGroup; ++c) {
            Node* n = Node::create();
            n->setPosition(Vec2(static_cast<float>(c * 3), static_cast<float>(c * 5)));
            group->addChild(n, c % 3);
            ++nodes;
            if (actions < kActions) n->runAction(makeAction(actions++, ticks));
        }
    }
    Director::getInstance()->stepFrames(1);  // drain the creation pool before measuring
    return nodes;
}

// A frame of 2,000 bare nodes (nothing to draw, but all visited), 1,000 of them running
// actions (moves, turns, eased scales and timed callbacks, all repeating forever).
void BM_FrameStep(benchmark::State& state) {
    long ticks = 0;
    int nodes = buildScene(&ticks);
    Director* d = Director::getInstance();
    for (auto _ : state) d->stepFrames(1);
    state.counters["nodes"] = nodes;
    state.counters["actions"] = static_cast<double>(d->getActionManager().getNumberOfRunningActions());
    benchmark::DoNotOptimize(ticks);
    stopDrawing();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

// The action part of the frame alone, on the same scene.
void BM_ActionManagerUpdate(benchmark::State& state) {
    long ticks = 0;
    buildScene(&ticks);
    ActionManager& am = Director::getInstance()->getActionManager();
    for (auto _ : state) am.update(1.0 / 60.0);
    benchmark::DoNotOptimize(ticks);
    stopDrawing();
}
BENCHMARK(BM_ActionManagerUpdate)->Unit(benchmark::kMicrosecond);

// The sizes the step of the moving sprites' frame and its floor are read at, linear in them.
void threeSceneSizes(benchmark::internal::Benchmark* b) {
    b->Arg(250)->Arg(1000)->Arg(8000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

// 250 to 8,000 textured sprites, 16 of them to a group, each moving back and forth on its own
// by an action; returns them in the order made.
std::vector<Sprite*> buildMovingSprites(int sprites) {
    Scene* scene = startDrawingScene();
    RefPtr<Texture2D> texture(Texture2D::createWithPixels(8, 8, std::make_shared<std::vector<uint8_t>>(8 * 8 * 4, 0xff)));
    std::vector<Sprite*> made;
    Node* group = nullptr;
    for (int i = 0; i < sprites; ++i) {
        if (i % 16 == 0) {
            group = Node::create();
            scene->addChild(group);
        }
        Sprite* s = Sprite::createWithTexture(texture.get());
        s->setPosition(Vec2(static_cast<float>(i * 7 % 720), static_cast<float>(i * 13 % 1280)));
        const float dx = static_cast<float>(i % 9 + 1) * 4;
        s->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5 + (i % 5) * 0.1, Vec2(dx, 8)), MoveBy::create(0.5, Vec2(-dx, -8)))));
        group->addChild(s);
        made.push_back(s);
    }
    Director::getInstance()->stepFrames(1);
    return made;
}

// A frame of the moving sprites: one quad each in the draw list. The frame should grow
// linearly with the sprites.
void BM_FrameMovingSprites(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    buildMovingSprites(sprites);
    Director* d = Director::getInstance();
    size_t commands = 0;
    for (auto _ : state) {
        d->stepFrames(1);
        commands += d->getRenderer().commands().size();
    }
    state.counters["sprites"] = sprites;
    state.counters["draw_commands"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(sprites);
    stopDrawing();
}
BENCHMARK(BM_FrameMovingSprites)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The draw part of that frame alone: every sprite moved by hand (as its action would move it),
// then the scene visited into a cleared draw list.
void BM_DrawMovingSprites(benchmark::State& state) {
    const std::vector<Sprite*> sprites = buildMovingSprites(static_cast<int>(state.range(0)));
    Renderer& renderer = Director::getInstance()->getRenderer();
    Scene* scene = Director::getInstance()->getRunningScene();
    float step = 1;
    for (auto _ : state) {
        for (Sprite* s : sprites) s->setPosition(s->getPosition() + Vec2(step, step));
        step = -step;
        renderer.clear();
        scene->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
    }
    state.counters["draw_commands"] = static_cast<double>(renderer.commands().size());
    state.SetComplexityN(state.range(0));
    stopDrawing();
}
BENCHMARK(BM_DrawMovingSprites)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(8000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The action part of that frame alone: every sprite's repeating pair of moves stepped by the
// action manager, nothing drawn.
void BM_StepMovingSprites(benchmark::State& state) {
    buildMovingSprites(static_cast<int>(state.range(0)));
    ActionManager& am = Director::getInstance()->getActionManager();
    for (auto _ : state) am.update(1.0 / 60.0);
    state.SetComplexityN(state.range(0));
    stopDrawing();
}
BENCHMARK(BM_StepMovingSprites)->Apply(threeSceneSizes);

// The floor under BM_StepMovingSprites: what every moving sprite's step must do to land on the
// same bits (the move's end test, its time as a double quotient rounded to float, the path
// kept from where the node is, both elapsed times), on plain arrays of moves and positions in
// order, with no move ending and nothing else to look at.
void BM_ReferenceStepMovingSprites(benchmark::State& state) {
    struct Move {
        double elapsed = 0, duration = 1e9, sequenceElapsed = 0;
        Vec2 start, previous, delta;
    };
    struct Place {
        Vec2 position;
        bool moved = false;
    };
    const size_t sprites = static_cast<size_t>(state.range(0));
    std::vector<Move> moves(sprites);
    std::vector<Place> places(sprites);
    for (size_t i = 0; i < sprites; ++i) {
        places[i].position = Vec2(static_cast<float>(i * 7 % 720), static_cast<float>(i * 13 % 1280));
        moves[i].start = moves[i].previous = places[i].position;
        moves[i].delta = Vec2(static_cast<float>(i % 9 + 1) * 4, 8);
    }
    const double dt = 1.0 / 60.0;
    for (auto _ : state) {
        for (size_t i = 0; i < sprites; ++i) {
            Move& m = moves[i];
            const double elapsed = m.elapsed + dt;
            if (elapsed >= m.duration - Action::kTimeEpsilon) continue;
            const float t = static_cast<float>(elapsed / m.duration);
            if (!(t < 1.0f)) continue;
            m.elapsed = elapsed;
            m.sequenceElapsed += dt;
            m.start += places[i].position - m.previous;
            const Vec2 p = m.start + m.delta * t;
            places[i].position = p;
            places[i].moved = true;
            m.previous = p;
        }
        benchmark::DoNotOptimize(places.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReferenceStepMovingSprites)->Apply(threeSceneSizes);

// The floor under BM_FrameMovingSprites: the same arithmetic per sprite on plain arrays, with
// no scene, actions or draw list. Each sprite advances, builds its affine about a centred
// anchor, transforms its four corners and writes four vertices; read the engine's figure as a
// ratio to this one, taken in the same run.
void BM_ReferenceMovingSprites(benchmark::State& state) {
    const size_t sprites = static_cast<size_t>(state.range(0));
    constexpr float kSide = 8, kStep = 1.0f / 60.0f;
    std::vector<Vec2> positions(sprites), velocities(sprites);
    for (size_t i = 0; i < sprites; ++i) {
        positions[i] = Vec2(static_cast<float>(i * 7 % 720), static_cast<float>(i * 13 % 1280));
        velocities[i] = Vec2(static_cast<float>(i % 9 + 1) * 8, 16);
    }
    std::vector<Vertex> vertices(sprites * 4);
    const Color4B white;
    for (auto _ : state) {
        for (size_t i = 0; i < sprites; ++i) {
            positions[i] = positions[i] + velocities[i] * kStep;
            const AffineTransform t{1, 0, 0, 1, positions[i].x - kSide / 2, positions[i].y - kSide / 2};
            Vertex* v = &vertices[i * 4];
            v[0] = {t.apply({0, 0}), white, {0, 1}};
            v[1] = {t.apply({kSide, 0}), white, {1, 1}};
            v[2] = {t.apply({0, kSide}), white, {0, 0}};
            v[3] = {t.apply({kSide, kSide}), white, {1, 0}};
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReferenceMovingSprites)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The least the draw of BM_DrawMovingSprites may cost while drawing the same bits: each
// sprite's position read from a compact array, its offset about the centred anchor, the
// composition under its group, the frame's quad transform and four corners in the engine's
// lanes and order, then the engine's command and six vertices written into a kept draw list.
// Nothing is kept between frames but the lists' room; read the draw's figure beside this one.
void BM_ReferenceMovingSpritesEngineFormat(benchmark::State& state) {
    const size_t sprites = static_cast<size_t>(state.range(0));
    constexpr float kSide = 8;
    std::vector<Vec2> positions(sprites);
    for (size_t i = 0; i < sprites; ++i)
        positions[i] = Vec2(static_cast<float>(i * 7 % 720), static_cast<float>(i * 13 % 1280));
    RefPtr<Texture2D> texture(
        Texture2D::createWithPixels(8, 8, std::make_shared<std::vector<uint8_t>>(8 * 8 * 4, 0xff)));
    Renderer renderer;
    const AffineLanes group = AffineLanes::of(AffineTransform::identity());
    const AffineLanes quadLocal{Float4{1, 0, 0, 1}, Float4{0, 0, 0, 0}};
    const Rect uv(0, 0, 1, 1);
    float step = 1;
    for (auto _ : state) {
        renderer.clear();
        for (size_t i = 0; i < sprites; ++i) {
            positions[i] = positions[i] + Vec2(step, step);
            const Vec2 p = positions[i];
            const AffineLanes local{Float4{1, 0, 0, 1}, Float4{p.x - (1 * (kSide / 2) + 0 * (kSide / 2)),
                                                               p.y - (0 * (kSide / 2) + 1 * (kSide / 2)), 0, 0}};
            renderer.addQuad(texture.get(), (group * local) * quadLocal, Size(kSide, kSide), uv, Color4B(), false,
                             false, BlendMode::Alpha, {});
        }
        step = -step;
        benchmark::DoNotOptimize(renderer.commands().data());
        benchmark::ClobberMemory();
    }
    state.counters["draw_commands"] = static_cast<double>(renderer.commands().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReferenceMovingSpritesEngineFormat)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(8000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
