#include "tests/game/app/PopupFixture.h"

#include <algorithm>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioDevice.h"
#include "game/base/CommonHelpers.h"
#include "game/base/TicketChannel.h"
#include "game/popups/LayerRateUs.h"
#include "game/popups/LayerSettings.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/play/LayerOutOfBubbles.h"

namespace popuptest {

namespace {

void resetStatics() {
    game::LayerSettings::type = 0;
    game::LayerSettings::musicId = -1;
    game::LayerRateUs::hasShow = false;
    game::LayerOutOfBubbles::showReopen = false;
    game::NodeQuest::tempCount = 0;
    game::ScoreProgressBar::starsCount = 0;
    game::TicketChannel::clearLevel();
    game::setTallScreen(0);
}

}  // namespace

void PopupTest::SetUp() {
    EconomyTest::SetUp();
    resetStatics();
    game::LayerMailbox::setUnreadCount(0);
    engine::AudioEngine::instance().reset();
}

void PopupTest::TearDown() {
    EconomyTest::TearDown();
    resetStatics();
}

void PopupTest::expectFoundEveryChild() {
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

std::vector<std::string> PopupTest::sounds() {
    engine::RecordingAudioDevice* recorder = engine::AudioEngine::instance().recorder();
    return recorder ? recorder->playedFiles() : std::vector<std::string>();
}

int PopupTest::timesPlayed(const std::string& sound) {
    const std::vector<std::string> files = sounds();
    return static_cast<int>(std::count(files.begin(), files.end(), "take/" + sound + ".ogg"));
}

void PopupTest::clearSounds() {
    if (engine::RecordingAudioDevice* recorder = engine::AudioEngine::instance().recorder()) recorder->clearRequests();
}

}  // namespace popuptest
