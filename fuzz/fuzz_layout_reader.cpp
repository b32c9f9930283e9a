// Bytes as a layout file: built into a node tree, its timeline run over that tree through
// every named range and a loop; and the same bytes as an atlas description.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteFrame.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/FileUtils.h"

namespace {

void runTimeline(engine::Timeline* timeline, engine::Node* root) {
    timeline->startWithTarget(root);
    const double frame = 1.0 / 60.0;
    for (const engine::NamedAnimation& anim : timeline->data().animations) {
        timeline->play(anim.name, false);
        for (int i = 0; i < 3; ++i) timeline->step(frame);
    }
    int duration = timeline->getDuration();
    timeline->setTimeSpeed(3.5f);
    timeline->gotoFrameAndPlay(0, duration, duration / 2, true);
    for (int i = 0; i < 4; ++i) timeline->step(frame);
    timeline->gotoFrameAndPause(duration);
    timeline->stop();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nested layouts and images the input names are looked for in a folder that has none.
    engine::FileUtils::instance().setDefaultResourceRoot("/nonexistent-fuzz-resources/");
    engine::FileUtils::instance().setSearchPaths({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    engine::LayoutFile file;
    std::string error;
    if (engine::parseLayout(bytes, file, error)) {
        engine::RefPtr<engine::Node> root = engine::LayoutReader::createNodeFromData(bytes, "fuzz");
        if (!root) root = engine::Node::create();
        engine::RefPtr<engine::Timeline> timeline = engine::Timeline::createWithData(file.timeline, "fuzz");
        if (root && timeline) runTimeline(timeline.get(), root.get());
    }

    engine::SpriteFrameCache::instance().addSpriteFramesWithData(bytes, "fuzz/input.atlas.json");
    engine::SpriteFrameCache::instance().removeAll();
    engine::LayoutDiagnostics::instance().clear();
    engine::AutoreleasePool::instance().drain();
    return 0;
}
