/*
 * Starts each popup test with a reset audio engine and answers questions about missing children
 * and played sounds from the engine's global records.
 */
#include "tests/game/app/PopupFixture.h"

#include <algorithm>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioDevice.h"

namespace popuptest {

void PopupTest::SetUp() {
    EconomyTest::SetUp();
    engine::AudioEngine::instance().reset();
}

void PopupTest::expectFoundEveryChild() {
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

std::vector<std::string> PopupTest::sounds() {
    engine::RecordingAudioDevice* recorder = engine::AudioEngine::instance().recorder();
    // Without a recorder the list is empty, so timesPlayed gives 0.
    return recorder ? recorder->playedFiles() : std::vector<std::string>();
}

int PopupTest::timesPlayed(const std::string& sound) {
    const std::vector<std::string> files = sounds();
    // Takes the bare name: "x" counts exact matches of "take/x.ogg", repeats included.
    return static_cast<int>(std::count(files.begin(), files.end(), "take/" + sound + ".ogg"));
}

void PopupTest::clearSounds() {
    if (engine::RecordingAudioDevice* recorder = engine::AudioEngine::instance().recorder()) recorder->clearRequests();
}

}  // namespace popuptest
