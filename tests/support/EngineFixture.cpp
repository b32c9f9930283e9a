/*
 * Brings the engine's shared state back to a known start for a test: SetUp goes through
 * resetEngine and then runs an empty scene, and TearDown resets the Director again.
 */
#include "tests/support/EngineFixture.h"

#include "engine/core/View.h"
#include "engine/layout/LayoutTypes.h"
#include "engine/services/FileUtils.h"
#include "game/app/GameApplication.h"

namespace test_support {

void resetEngine(float designWidth, float designHeight) {
    // Lookups remembered by name (found, missing) start over, so no test sees another's files.
    engine::FileUtils::instance().purgeCachedPaths();
    engine::registerAllLayoutTypes();
    engine::Director* d = engine::Director::getInstance();
    d->reset();
    engine::View* view = engine::View::createWithRect("test", engine::Rect(0, 0, designWidth, designHeight));
    view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::ExactFit);
    // Installed after the reset, so the view belongs to the fresh state.
    d->setOpenGLView(view);
}

void EngineTest::SetUp() {
    game::GameApplication::registerLaunchHooks();
    // The default arguments give the 720 x 1280 view, which has to be in place before a scene runs
    // in it.
    resetEngine();
    director()->runWithScene(engine::Scene::create());
}

void EngineTest::TearDown() { director()->reset(); }

engine::Scene* EngineTest::scene() const { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace test_support
