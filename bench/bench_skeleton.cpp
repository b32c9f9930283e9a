// Frames of a screen full of animated skeletons: 40 rigs of ten bones and ten slots, each
// posing two tracks (a walk fading in over an idle, a blink on top) and drawing its pictures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

constexpr int kSkeletons = 40;
constexpr int kBones = 10;

// A chain of bones, each with a slot and a picture, animated by three animations.
std::string rigDescription() {
    // The root has no parent, so it is written here and the loop adds only b1 to b9; the other
    // strings start empty, which is why their first entry goes in without a comma.
    std::string bones = R"({"name": "b0"})", slots, skin, idle, walk, blink;
    for (int i = 0; i < kBones; ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) bones += R"(, {"name": "b)" + n + R"(", "parent": "b)" + std::to_string(i - 1) + R"(", "x": 12, "rotation": 8})";
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + n + R"(", "bone": "b)" + n + R"(", "attachment": "p"})";
        skin += std::string(i ? ", " : "") + R"("s)" + n + R"(": {"p": {"image": "bench/part.png", "width": 20, "height": 14}})";
        // First and last keys are equal, so a looped idle has no jump at its seam; the same holds
        // for walk, whose keys span 0.8 s against 1.6 s here.
        idle += std::string(i ? ", " : "") + R"("b)" + n + R"(": {"rotate": [[0, 0], [0.8, 6], [1.6, 0]], "scale": [[0, 1, 1], [0.8, 1.05, 0.95], [1.6, 1, 1]]})";
        walk += std::string(i ? ", " : "") + R"("b)" + n + R"(": {"rotate": [[0, -10], [0.4, 10], [0.8, -10]], "translate": [[0, 0, 0], [0.4, 0, 3], [0.8, 0, 0]]})";
        // The keys end at 0.2 s, while the rig below gives blink a duration of 2, ten times their
        // span.
        blink += std::string(i ? ", " : "") + R"("s)" + n + R"(": {"color": [[0, "#FFFFFFFF"], [0.1, "#FFFFFF80"], [0.2, "#FFFFFFFF"]]})";
    }
    return R"({"size": [120, 120], "bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "skins": {"default": {)" + skin +
           R"(}}, "animations": [{"name": "idle", "bones": {)" + idle + R"(}}, {"name": "walk", "bones": {)" + walk +
           R"(}}, {"name": "blink", "duration": 2, "slots": {)" + blink + "}}]}";
}

void BM_FrameSkeletons(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_skeleton_rig.skel";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before any rig is created from it.
    std::ofstream(file) << rigDescription();
    RefPtr<Texture2D> texture(Texture2D::createWithPixels(8, 8, std::make_shared<std::vector<uint8_t>>(8 * 8 * 4, 0xff)));
    // The name must stay equal to the `image` in rigDescription and to the one removed at the end.
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(texture.get(), Rect(0, 0, 8, 8)), "bench/part.png");

    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    d->getRenderer().enabled = true;
    for (int i = 0; i < kSkeletons; ++i) {
        SkeletonNode* rig = SkeletonNode::create(file.string(), "", 1.0f);
        // Six rigs to a row: rig 39 is in column 3 of row 6, so at (390, 1060).
        rig->setPosition(Vec2(static_cast<float>(60 + i % 6 * 110), static_cast<float>(100 + i / 6 * 160)));
        scene->addChild(rig);
        rig->setAnimation(0, "idle", true);
        rig->setAnimation(1, "blink", true);
    }
    // Idle runs for a few frames first, so the walk set next has a playing animation to fade from.
    d->stepFrames(3);
    // Every walk stays mid-fade for the whole run: the costliest pose, two animations a track.
    for (Node* child : scene->getChildren())
        static_cast<SkeletonNode*>(child)->setAnimation(0, "walk", true)->mixDuration = 1e6f;
    d->stepFrames(1);
    size_t commands = 0;
    for (auto _ : state) {
        d->stepFrames(1);
        commands += d->getRenderer().commands().size();
    }
    state.counters["skeletons"] = kSkeletons;
    // One iteration is one frame, so dividing the total by the iterations gives the draw commands
    // per frame.
    state.counters["draw_commands"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
    d->getRenderer().enabled = false;
    d->reset();
    SpriteFrameCache::instance().removeSpriteFrameByName("bench/part.png");
    std::filesystem::remove(file);
}
// With no fixed iteration count the library may call the function several times while it settles
// on one, so each call builds and removes its own file, frame and scene.
BENCHMARK(BM_FrameSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
