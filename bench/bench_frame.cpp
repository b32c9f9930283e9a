// One frame of a busy scene: 2,000 nodes, 1,000 of them running actions (moves, turns, eased
// scales and timed callbacks, all repeating forever). The target is well under 1 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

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

// Builds the scene and runs it; returns the number of nodes made.
int buildScene(long* ticks) {
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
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
    d->stepFrames(1);  // drain the creation pool before measuring
    return nodes;
}

void BM_FrameStep(benchmark::State& state) {
    long ticks = 0;
    int nodes = buildScene(&ticks);
    Director* d = Director::getInstance();
    for (auto _ : state) d->stepFrames(1);
    state.counters["nodes"] = nodes;
    state.counters["actions"] = static_cast<double>(d->getActionManager().getNumberOfRunningActions());
    benchmark::DoNotOptimize(ticks);
    d->reset();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

// The action part of the frame alone.
void BM_ActionManagerUpdate(benchmark::State& state) {
    long ticks = 0;
    buildScene(&ticks);
    ActionManager& am = Director::getInstance()->getActionManager();
    for (auto _ : state) am.update(1.0 / 60.0);
    benchmark::DoNotOptimize(ticks);
    Director::getInstance()->reset();
}
BENCHMARK(BM_ActionManagerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
