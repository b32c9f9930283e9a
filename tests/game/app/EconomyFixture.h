#pragma once
// A fresh economy per test: a temporary settings store, the clock fixed at a known local time,
// the recording host, the engine reset with an empty running scene, the game's own layouts
// and tables readable, a seeded C generator, and the statics the wallet, inventory, video
// watcher and purchase delivery keep put back to their start values, and helpers to press
// buttons by tag.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Widget.h"
#include "tests/support/TempDir.h"

namespace economytest {

// Counts the notifications of the names it was asked to watch, in order of arrival.
class NotificationLog {
public:
    explicit NotificationLog(std::vector<std::string> names);
    ~NotificationLog();
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    int count(const std::string& name) const;
    const std::vector<std::string>& order() const { return order_; }
    void clear();

private:
    std::vector<std::string> order_;
};

class EconomyTest : public ::testing::Test {
protected:
    // 2024-03-10 12:00:00 local time (the fixed clock's zone is UTC).
    static constexpr long long kStartEpoch = 1710072000;

    void SetUp() override;
    void TearDown() override;

    engine::Director* director() const { return engine::Director::getInstance(); }
    engine::Scene* runningScene() const { return director()->getRunningScene(); }
    // Runs `scene` as the running scene at once.
    void run(engine::Scene* scene);
    void step(double seconds) { director()->step(seconds); }
    // Moves the clock without running frames (long waits).
    void advanceClock(double seconds);
    int now() const;

    engine::SettingsStore& store() const { return engine::SettingsStore::instance(); }
    engine::InProcessHost& host() const { return engine::JavaBridge::inProcessHost(); }
    int stored(const std::string& key, int fallback = 0) const { return store().getInt(key, fallback); }
    void setStored(const std::string& key, int value) const { store().setInt(key, value); }
    void setLevel(int level) const { setStored("levelId", level); }
    // The rotating sale ended just now, so neither its panel nor its icon shows today: for
    // tests of what else the lobby shows from level 19 on.
    void restRotatingSale() const { store().setDouble("sales_endtime", static_cast<double>(now())); }

    // A touch on a widget's centre, pressed and released.
    void tap(engine::Node* widget);
    // The first button under `root` with the tag that can take a touch now (visible, enabled),
    // in tree order; null when there is none.
    static engine::Widget* buttonByTag(const engine::Node* root, int tag);
    // A tap on the button of that tag; fails the test when there is none.
    void tapTag(const engine::Node* root, int tag);
    // Two taps in the same frame, as a quick double tap arrives.
    void doubleTapTag(const engine::Node* root, int tag);

    // From now on the game's files lack `relative` (a path below the resource root or a
    // search path), as an install that lost it: each folder that holds it is replaced by a
    // copy of links to everything else. Undone after the test.
    void removeAsset(const std::string& relative);

    testsupport::TempDir settings_{"economy-settings"};
    testsupport::TempDir writable_{"economy-writable"};

private:
    std::string withoutFile(const std::string& folder, const std::string& relative);

    testsupport::TempDir trimmed_{"economy-trimmed"};
    int trimmedCount_ = 0;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
};

}  // namespace economytest
