/*
 * Prepares the engine and game singletons for one test at a time and puts them back afterwards,
 * with helpers that act on the running scene. Set-up first saves the file paths it is about to
 * change, then points files, settings and clock at test values, and only then resets the engine
 * and the game's statics. Tear-down resets the director while those services are still in place,
 * then restores the saved paths. The tap helpers send touches through the director's dispatcher,
 * and asset removal swaps the file paths for trimmed folders.
 */
#include "tests/game/app/EconomyFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "game/app/GameApplication.h"
#include "game/app/GameStatics.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/scene/SceneBase.h"
#include "tests/support/EngineFixture.h"

namespace economytest {

namespace {

unsigned fixedPoolSeed() { return 7u; }

// Searches depth first: a child is tested before its own subtree, and that subtree before the next
// sibling. The start node itself is not tested. A hidden or disabled button with the tag is passed
// over, but its children are still searched.
engine::Widget* findButton(const engine::Node* node, int tag) {
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        if (button && button->getTag() == tag && button->isVisibleInTree() && button->isEnabled()) return button;
        if (engine::Widget* found = findButton(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

NotificationLog::NotificationLog(std::vector<std::string> names) {
    for (const std::string& name : names) {
        // The callback keeps its own copy of the name, since the list ends with the constructor.
        // It also holds this object's address, so the destructor has to remove it.
        engine::NotificationCenter::instance().addObserver(this, name, [this, name] { order_.push_back(name); });
    }
}

NotificationLog::~NotificationLog() { engine::NotificationCenter::instance().removeAllObservers(this); }

int NotificationLog::count(const std::string& name) const {
    int n = 0;
    for (const std::string& seen : order_) n += seen == name ? 1 : 0;
    return n;
}

void NotificationLog::clear() { order_.clear(); }

void EconomyTest::SetUp() {
    ASSERT_TRUE(settings_.ok() && writable_.ok());
    auto& files = engine::FileUtils::instance();
    savedRoot_ = files.getDefaultResourceRoot();
    savedPaths_ = files.getSearchPaths();
    savedWritable_ = files.getWritablePath();
    // The game's own runtime tree (tables, fonts) and its layout sources.
    files.setDefaultResourceRoot(GAME_RUNTIME_DIR);
    files.setSearchPaths({std::string(GAME_SOURCE_DIR) + "/assets/layouts"});
    files.setWritablePath(writable_.path());
    engine::LayoutReader::purgeCache();
    engine::registerWidgetLayoutTypes();
    engine::LayoutDiagnostics::instance().clear();

    engine::SettingsStore::instance().open(settings_.path());
    engine::Clock::instance().setFixedUtcOffset(0);
    engine::Clock::instance().setFixed(kStartEpoch);
    host().reset();
    engine::JavaBridge::setHost(nullptr);
    engine::NotificationCenter::instance().clear();
    test_support::resetEngine();
    director()->runWithScene(engine::Scene::create());
    director()->applyPendingScene();
    game::loadStringTables();
    std::srand(1);

    game::resetGameStatics();
    // Set after the statics are reset, so the reset cannot replace the fixed seed.
    game::SceneBase::poolSeed = fixedPoolSeed;
    // As the launch does, after the statics are back to their launch values.
    game::GameApplication::registerLaunchHooks();
}

void EconomyTest::TearDown() {
    // Leaving the scene credits what was still flying: the store must still be open.
    director()->reset();
    engine::NotificationCenter::instance().clear();
    engine::SettingsStore::instance().close();
    engine::Clock::instance().useSystem();
    auto& files = engine::FileUtils::instance();
    files.setDefaultResourceRoot(savedRoot_);
    files.setSearchPaths(savedPaths_);
    files.setWritablePath(savedWritable_);
    // Purged once the old paths are back, so layouts read from this test's folders are not reused
    // by the next one.
    engine::LayoutReader::purgeCache();
    game::resetGameStatics();
}

void EconomyTest::run(engine::Scene* scene) {
    // A failed assertion leaves only this helper; the calling test body goes on.
    ASSERT_NE(scene, nullptr);
    director()->replaceScene(scene);
    director()->applyPendingScene();
}

void EconomyTest::advanceClock(double seconds) { engine::Clock::instance().advance(seconds); }

int EconomyTest::now() const { return game::localClockSeconds(); }

void EconomyTest::tap(engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    const engine::Size size = widget->getContentSize();
    // For a widget of 100 by 40 the local point is (50, 20). The dispatcher gets only the world
    // position, not the widget.
    const engine::Vec2 point = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::EventDispatcher& dispatcher = director()->getEventDispatcher();
    dispatcher.dispatchTouchBegan(0, point);
    dispatcher.dispatchTouchEnded(0, point);
}

engine::Widget* EconomyTest::buttonByTag(const engine::Node* root, int tag) {
    // A null root counts as a missing button, which the tap helpers report as a failure.
    return root ? findButton(root, tag) : nullptr;
}

void EconomyTest::tapTag(const engine::Node* root, int tag) {
    engine::Widget* button = buttonByTag(root, tag);
    ASSERT_NE(button, nullptr) << "no button with tag " << tag;
    tap(button);
}

void EconomyTest::doubleTapTag(const engine::Node* root, int tag) {
    engine::Widget* button = buttonByTag(root, tag);
    ASSERT_NE(button, nullptr) << "no button with tag " << tag;
    tap(button);
    // The button is not looked up again: if the first tap disabled it, a new search would skip it
    // and the second touch would never be sent.
    tap(button);
}

void EconomyTest::removeAsset(const std::string& relative) {
    auto& files = engine::FileUtils::instance();
    // Starts from the current root, so repeated calls add up: a second removal trims the first
    // one's copy.
    files.setDefaultResourceRoot(withoutFile(files.getDefaultResourceRoot(), relative));
    std::vector<std::string> paths;
    for (const std::string& path : files.getSearchPaths()) paths.push_back(withoutFile(path, relative));
    files.setSearchPaths(paths);
    files.purgeCachedPaths();
    engine::LayoutReader::purgeCache();
}

// `folder` itself when it lacks the file, else a new folder of links to all of it but the
// file (the folders on the way to it are real, so only the file goes).
std::string EconomyTest::withoutFile(const std::string& folder, const std::string& relative) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A relative folder is returned unchanged, because a link's relative target would be resolved
    // from the link's own place.
    if (folder.empty() || !fs::path(folder).is_absolute() || !fs::exists(fs::path(folder) / relative, error))
        return folder;
    const fs::path copy = fs::path(trimmed_.path()) / std::to_string(trimmedCount_++);
    fs::path from = folder;
    fs::path to = copy;
    // With "a/b.csv", the first pass links everything except "a"; the second makes a real "a" and
    // links everything in it except "b.csv".
    for (const fs::path& part : fs::path(relative)) {
        fs::create_directories(to, error);
        for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
            if (entry.path().filename() != part) fs::create_symlink(entry.path(), to / entry.path().filename(), error);
        }
        from /= part;
        to /= part;
    }
    return copy.string() + "/";
}

}  // namespace economytest
