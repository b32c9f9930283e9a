/*
 * Carries out one run from parsed options: it checks the script and the scene name, prepares
 * storage, assets and host values, opens a display, starts a scene and steps it frame by frame.
 * Bad arguments return 2 before anything is set up; later failures go through fail, which records
 * them in status_, and the frame loop stops on that. The store is opened before the game launches,
 * and outputs are written while the scene and the display still exist. Teardown follows, with the
 * store closed last.
 */
#include "host/desktop/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dev/bot/AimBot.h"
#include "dev/gallery/GalleryScenes.h"
#include "dev/gallery/SkeletonGallery.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutTypes.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApplication.h"
#include "game/base/HostBridge.h"
#include "game/base/Localization.h"
#include "game/play/ScenePlay.h"
#include "host/desktop/DemoScene.h"
#include "host/desktop/DisplayModule.h"
#include "host/desktop/HostLog.h"
#include "host/desktop/InputScript.h"
#include "host/desktop/KillSwitch.h"
#include "host/desktop/LayoutScene.h"
#include "host/desktop/RunSeed.h"
#include "host/desktop/SkeletonLog.h"
#include "host/desktop/SoundLog.h"
#include "host/desktop/StoreHost.h"
#include "host/desktop/StoreIntegrity.h"
#include "host/desktop/TreeDump.h"
#include "host/desktop/UndrawnDisplay.h"

#ifndef GAME_DEFAULT_ASSETS
#define GAME_DEFAULT_ASSETS "runtime"
#endif

namespace runner {

using bot::AimBot;

// An explicit count wins over everything else. A negative result means no limit, which a window
// gets even with a bot; its run ends on quit or when the bot has finished.
long Runner::plannedFrames(const RunnerOptions& options, long lastScriptFrame) {
    if (options.frames >= 0) return options.frames;
    if (!options.headless) return -1;
    // The bot ends the run itself; the limit only stops a bot that cannot win.
    if (options.botLevels > 0) return kHeadlessBotFrameLimit;
    // Frames count from 0, so a last event in frame 200 needs 201 frames. A last event in frame
    // 119, or an empty script with its -1, gives the default 120.
    return lastScriptFrame >= kHeadlessDefaultFrames ? lastScriptFrame + 1 : kHeadlessDefaultFrames;
}

namespace {

std::filesystem::path dataFolder(const RunnerOptions& options) {
    return options.dataDir.empty() ? std::filesystem::path(defaultDataDir()) : std::filesystem::path(options.dataDir);
}

}  // namespace

// Has to name every option that saves a picture: makeDisplay gives a run for which this is false
// the undrawn display.
bool Runner::drawsPictures(const RunnerOptions& options) {
    return !options.headless || !options.screenshot.empty() || !options.botScreens.empty();
}

std::unique_ptr<Display> Runner::makeDisplay(const RunnerOptions& options, std::string& error) {
    if (!drawsPictures(options)) return std::make_unique<UndrawnDisplay>();
    return loadDisplayModule(error);
}

// Records the failure but stops nothing by itself: the caller decides whether to return. The first
// failure is not overwritten by later success, because status_ is reset only at the start of run.
void Runner::fail(const std::string& message) {
    std::fprintf(stderr, "game_runner: %s\n", message.c_str());
    status_ = 1;
}

// Only an unusable data folder ends the run here. A store that cannot be opened or a missing
// assets folder gives a warning on stderr and the run goes on.
bool Runner::prepareServices(const RunnerOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path data = dataFolder(options);
    fs::create_directories(data, ec);
    // The error of the creation above is not looked at; what counts is that a folder is there
    // afterwards, whether new or old.
    if (!fs::is_directory(data, ec)) {
        fail("cannot create the data folder " + data.string());
        return false;
    }
    // An absolute path keeps naming the same folder if the working directory changes. When it
    // cannot be worked out, the path stays as given.
    fs::path absolute = fs::absolute(data, ec);
    if (!ec) data = absolute;
    engine::FileUtils::instance().setWritablePath(data.string());
    if (!engine::SettingsStore::instance().open(data.string()))
        std::fprintf(stderr, "game_runner: settings are kept in memory only (cannot use %s)\n", data.c_str());
    // Stored before the launch (and before the writes a kill counts), as a player's choice.
    if (options.language >= 0)
        engine::SettingsStore::instance().setInt(game::kLanguageKey, static_cast<int>(options.language));
    if (options.killAfterWrites > 0) killAfterStoreWrites(options.killAfterWrites);

    const std::string assets = options.assets.empty() ? std::string(GAME_DEFAULT_ASSETS) : options.assets;
    if (!fs::is_directory(assets, ec))
        std::fprintf(stderr, "game_runner: the assets folder %s does not exist\n", assets.c_str());
    fs::path assetsPath = fs::absolute(assets, ec);
    engine::FileUtils::instance().setDefaultResourceRoot(ec ? assets : assetsPath.string());

    engine::InProcessHost& host = engine::JavaBridge::inProcessHost();
    // The language is the device's as well, so a first launch, which takes the device's
    // language, keeps it too (unless --host-values says otherwise).
    if (options.language >= 0) host.setValue(game::kHostValueDeviceLanguage, static_cast<int>(options.language));
    for (const auto& [id, value] : options.hostValues) host.setValue(id, value);
    host.setLogEcho([](const std::string& line) { std::fprintf(stderr, "game: %s\n", line.c_str()); });
    return true;
}

// --level: the level becomes the stored current level and its board replaces the first
// scene, as when the player starts it.
void Runner::openLevel(long level) {
    engine::SettingsStore::instance().setInt("levelId", static_cast<int>(level));
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* play = game::ScenePlay::createScene()) director->replaceScene(play);
    else fail("the board of level " + std::to_string(level) + " could not be created");
    // Applied right away rather than left for the first frame, so that run's check of the running
    // scene comes after the change.
    director->applyPendingScene();
}

int Runner::run(const RunnerOptions& options) {
    status_ = 0;
    // A store check is a run of its own: it returns its exit code before any script, service or
    // display is touched.
    if (options.checkStore) return printStoreCheck(dataFolder(options).string());
    InputScript script;
    std::string error;
    // The script and the scene name are checked before prepareServices, so a mistyped argument
    // ends the run without creating a data folder or opening the store.
    if (!options.script.empty() && !script.load(options.script, error)) {
        std::fprintf(stderr, "game_runner: %s\n", error.c_str());
        return 2;
    }
    // Registration has to come before the list is fetched, since the list decides which scene
    // names are accepted.
    game::registerGalleryScenes();
    const std::vector<std::string> gallery = game::galleryScenes();
    bool known = options.scene == "demo" || options.scene == "game";
    for (const std::string& name : gallery) known = known || name == options.scene;
    if (!known) {
        std::string names = "game, demo";
        for (const std::string& name : gallery) names += ", " + name;
        std::fprintf(stderr, "game_runner: unknown scene '%s' (known: %s)\n", options.scene.c_str(), names.c_str());
        return 2;
    }
    if (!prepareServices(options)) return status_;
    // Before the launch: the launch itself draws and reads the clock.
    if (options.seeded) seedRun(options.seed);
    StoreHost storeHost(options.store, options.storeFrames, options.video, options.videoFrames);
    storeHost.start();

    std::string displayError;
    std::unique_ptr<Display> display = makeDisplay(options, displayError);
    engine::SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.width = options.width;
    backendOptions.height = options.height;
    backendOptions.title = "bubble-game";
    // There are two ways to fail: no display at all, with the reason in displayError, or one that
    // does not open and holds the reason itself. The store is closed here because this return
    // skips the teardown at the end.
    if (!display || !display->open(backendOptions)) {
        fail(display ? display->error() : displayError);
        engine::SettingsStore::instance().close();
        return status_;
    }

    if (!options.headless) display->quitOnBackKey();
    const std::string driver = display->videoDriver();
    if (driver == "offscreen" || driver == "dummy")
        std::fprintf(stderr, "game_runner: no display (SDL video driver '%s'): the window cannot be seen\n", driver.c_str());

    engine::Director* director = engine::Director::getInstance();
    // The game object lives for the whole run: its destructor pauses audio at the end.
    std::unique_ptr<game::GameApplication> app;
    // A layout wins over a skeleton, and a skeleton over the scene name. The layout and demo
    // branches start no game, so app stays null for them.
    if (!options.layout.empty()) {
        engine::registerAllLayoutTypes();
        director->runWithScene(createLayoutScene(options.layout));
    } else if (!options.skeleton.empty()) {
        // Inside the launched game, so the skeleton's pictures come from the game's atlases.
        app = std::make_unique<game::GameApplication>();
        if (app->launch())
            director->replaceScene(
                game::createSkeletonViewerScene(options.skeleton, options.animation, options.skin, options.skeletonScale));
        director->applyPendingScene();
    } else if (options.scene == "demo") {
        director->runWithScene(DemoScene::create());
    } else if (options.scene != "game") {
        // A gallery scene runs inside the launched game, with its services and tables loaded.
        app = std::make_unique<game::GameApplication>();
        if (app->launch()) director->replaceScene(game::createGalleryScene(options.scene));
        director->applyPendingScene();
    } else {
        app = std::make_unique<game::GameApplication>();
        if (!app->launch()) fail("the game did not start");
        else if (options.level > 0) openLevel(options.level);
    }
    if (!director->getRunningScene()) fail("the scene could not be created");
    else if (app) std::fprintf(stderr, "game_runner: first scene %s\n", director->getRunningScene()->getName().c_str());

    const long frames = plannedFrames(options, script.lastFrame());
    using Clock = std::chrono::steady_clock;
    // The cast drops fractions of a clock tick: an interval of 1/60 s on a nanosecond clock
    // becomes 16666666 ticks.
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(director->getAnimationInterval()));
    Clock::time_point due = Clock::now();
    std::unique_ptr<AimBot> bot;
    if (options.botLevels > 0) {
        if (!options.botScreens.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(options.botScreens, ec);
        }
        // The callback holds display by reference; bot is declared after display and is therefore
        // destroyed before it. A screenshot that cannot be saved sets status_, which ends the run
        // before the next frame.
        bot =
            std::make_unique<AimBot>(options.botLevels, options.botScreens, [this, &display](const std::string& file) {
                if (!display->saveScreenshot(file))
                    fail("cannot write the screenshot " + file);
                else
                    std::fprintf(stderr, "game_runner: saved %s\n", file.c_str());
            });
    }
    // status_ is tested before the first frame as well, so a game that did not start runs no
    // frames but still passes through the outputs and the teardown below.
    for (long frame = 0; status_ == 0 && (frames < 0 || frame < frames); ++frame) {
        if (!display->pollEvents() || director->isEndRequested() || display->backKeyPressed()) break;
        if (bot && bot->finished()) break;
        // Host answers, script input and bot input all come before mainLoop, so the game's step
        // for this frame already has them. The bot looks at the result only after the step and, in
        // a window, after the drawing.
        storeHost.beforeFrame(frame, engine::JavaBridge::inProcessHost().messages());
        script.dispatch(frame, director->getEventDispatcher());
        if (bot) bot->beforeFrame(director->getEventDispatcher());
        director->mainLoop();
        if (options.seeded) advanceSeededClock(director->getAnimationInterval());
        // Headless, only a saved picture needs pixels, and saving draws the frame itself: the
        // software rasteriser is most of a run's time, so the other frames are not drawn.
        if (!options.headless) display->render();
        if (bot) bot->afterFrame();
        // Tested after the step, so frame N has run in full when the process dies. killSelf does
        // not return: no output is written and no teardown happens.
        if (frame == options.killAtFrame) killSelf("at frame", frame);
        if (!options.headless) {
            // Keep to the frame rate without a vsync; after a stall start afresh rather than rush.
            due += frameTime;
            // due advances by a fixed step, so small delays do not add up. A frame 100 ms late is
            // made up by not sleeping in the next ones; one 400 ms late moves due to the present
            // instead.
            const Clock::time_point now = Clock::now();
            if (now < due)
                std::this_thread::sleep_for(due - now);
            else if (now - due > std::chrono::milliseconds(250))
                due = now;
        }
    }

    if (bot)
        std::fprintf(stderr, "game_runner: the bot continued %ld of %ld levels (%d shots on the board it left)\n",
                     bot->levelsContinued(), options.botLevels, bot->shots());
    writeOutputs(options, *display);
    // The scene is let go before the game object, and the store is closed last, so anything saved
    // during teardown still finds it open.
    director->reset();
    app.reset();
    display->close();
    engine::SettingsStore::instance().close();
    return status_;
}

// An empty path means that the output was not asked for. Each one is tried on its own: a failed
// write sets the exit code to 1 but does not keep the others from being written.
void Runner::writeOutputs(const RunnerOptions& options, Display& display) {
    engine::Director* director = engine::Director::getInstance();
    if (!options.screenshot.empty() && !display.saveScreenshot(options.screenshot))
        fail("cannot write the screenshot " + options.screenshot);
    if (!options.dumpTree.empty() && !writeTreeDump(director->getRunningScene(), options.dumpTree))
        fail("cannot write the tree dump " + options.dumpTree);
    if (!options.hostLog.empty() && !writeHostLog(engine::JavaBridge::inProcessHost(), options.hostLog))
        fail("cannot write the host log " + options.hostLog);
    if (!options.soundLog.empty() && !writeSoundLog(engine::AudioEngine::instance().recorded(), options.soundLog))
        fail("cannot write the sound log " + options.soundLog);
    if (!options.skeletonLog.empty() && !writeSkeletonLog(engine::SkeletonRequests::all(), options.skeletonLog))
        fail("cannot write the skeleton log " + options.skeletonLog);
}

}  // namespace runner
