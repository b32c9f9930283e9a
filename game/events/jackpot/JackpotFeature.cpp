/*
 * Registers the jackpot as a timed event and opens its scene on arrival. The descriptor hands the
 * registry SceneJackpot's static functions, so the run's end, the arrival test and the free drops
 * are all answered by that class. Unlike a panel event, the arrival replaces the whole running
 * scene.
 */
#include "game/events/jackpot/JackpotFeature.h"

#include "engine/core/Director.h"
#include "engine/core/Transition.h"
#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/events/jackpot/SceneJackpot.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(JackpotIcon)

void openEvent(engine::Node&) {
    SceneJackpot::markShown();
    // A scene that cannot be made leaves the lobby running.
    if (engine::Scene* scene = SceneJackpot::createScene()) {
        engine::Scene* fade = engine::TransitionFade::create(0.6, scene);
        // If the fade cannot be made, the new scene is shown directly.
        engine::Director::getInstance()->replaceScene(fade ? fade : scene);
    }
}

}  // namespace

void registerJackpotEvent() {
    FeatureDescriptor d;
    d.name = "jackpot";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::jackpot);
    d.end = &SceneJackpot::runEnd;
    d.startLevel = 26;
    // Five days: 5 * 86400 seconds.
    d.cooldownSeconds = 432000;
    d.shouldShow = &SceneJackpot::shouldShow;
    d.markShown = &SceneJackpot::markShown;
    d.icons = {{3195, false, &createNode<JackpotIcon>}};
    d.arrivals = {{"jackpot", 180, true, nullptr, &openEvent}};
    d.items = {{GameItem::jackpotDrops, nullptr, &SceneJackpot::addFreeDrops, nullptr}};
    FeatureRegistry::add(d);
}

}  // namespace game
