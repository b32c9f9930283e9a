/*
 * Builds a scene around one layout file and starts its timeline, or shows a text label when the
 * layout cannot be created. A null result means that the scene itself could not be made.
 */
#include "host/desktop/LayoutScene.h"

#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"

namespace runner {

engine::Scene* createLayoutScene(const std::string& file) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    engine::Node* root = engine::LayoutReader::createNode(file);
    if (!root) {
        engine::Label* label = engine::Label::create("missing layout: " + file, "", 28);
        if (label) {
            label->setPosition(engine::Vec2(360, 640));
            scene->addChild(label);
        }
        return scene;
    }
    scene->addChild(root);
    // The timeline is optional: without one the layout is shown and nothing is played.
    if (engine::Timeline* timeline = engine::Timeline::create(file)) {
        root->runAction(timeline);
        // Before it plays, the timeline has no range yet: its end is the duration.
        if (!timeline->play("open", false)) timeline->gotoFrameAndPlay(0, timeline->getDuration(), false);
    }
    return scene;
}

}  // namespace runner
