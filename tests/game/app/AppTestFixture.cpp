/*
 * Gives each test its own application state around process-wide engine services. SetUp points
 * those services at the fixture's temporary folders, host and fixed clock before it resets the
 * game and loads the main table, so that load looks in the empty resource root. Tests then lay
 * down files and move the clock through the helpers. TearDown puts the saved folders back,
 * detaches the host and returns to the system clock.
 */
#include "tests/game/app/AppTestFixture.h"

#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/app/GameApplication.h"
#include "game/app/GameStatics.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "tests/support/EngineFixture.h"

namespace app_test {

int64_t epochSeconds(int year, int month, int day, int hour, int minute, int second) {
    // Days from 1970-01-01 of a proleptic Gregorian date.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Years are counted from March, so a leap day falls at the end of one and needs no special
    // case. For 2024-03-10: era 5, yoe 24, doy 9, doe 8760 + 6 - 0 + 9 = 8775, days 730485 + 8775
    // - 719468 = 19792.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = static_cast<int64_t>(era) * 146097 + doe - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

void AppTest::SetUp() {
    game::GameApplication::registerLaunchHooks();
    ASSERT_TRUE(storeDir.ok());
    ASSERT_TRUE(resources.ok());
    engine::SettingsStore::instance().open(storeDir.path());
    engine::JavaBridge::setHost(&host);
    engine::Clock::instance().setFixedUtcOffset(0);
    setClock(2024, 3, 10, 12, 30, 0);
    engine::FileUtils& files = engine::FileUtils::instance();
    savedRoot_ = files.getDefaultResourceRoot();
    savedSearchPaths_ = files.getSearchPaths();
    files.setDefaultResourceRoot(resources.path());
    files.setSearchPaths({});
    test_support::resetEngine();
    engine::NotificationCenter::instance().clear();
    engine::AudioEngine::instance().reset();
    game::resetGameStatics();
    game::loadMainTable();  // no file yet: an empty table
}

void AppTest::TearDown() {
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::instance().clear();
    engine::AudioEngine::instance().reset();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setDefaultResourceRoot(savedRoot_);
    files.setSearchPaths(savedSearchPaths_);
    // The host is a member of this fixture, so the bridge must let go of its pointer before the
    // fixture is destroyed.
    engine::JavaBridge::setHost(nullptr);
    engine::Clock::instance().useSystem();
    engine::SettingsStore::instance().close();
    // Comes after the root is restored, so the reload no longer looks in this test's temporary
    // folder.
    game::loadMainTable();
    game::resetGameStatics();
}

void AppTest::writeResource(const std::string& relative, const std::string& bytes) {
    ASSERT_TRUE(resources.write(relative, bytes)) << relative;
    // Laid down behind FileUtils' back, as an install would: remembered lookups start over.
    engine::FileUtils::instance().purgeCachedPaths();
}

void AppTest::writeTable(const std::string& relative, const std::vector<game::TableRow>& rows) {
    writeResource(relative, game::scrambleTable(rows, game::tableKey()));
}

void AppTest::setClock(int year, int month, int day, int hour, int minute, int second) {
    engine::Clock::instance().setFixed(epochSeconds(year, month, day, hour, minute, second));
}

}  // namespace app_test

namespace app_test {

void AppTest::step(double seconds) { engine::Director::getInstance()->step(seconds); }

}  // namespace app_test
