// The SDL_mixer sound device on SDL's dummy audio driver (no sound card needed).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Mono 16-bit silence, long enough to still play when the test checks.
void writeWav(const fs::path& path, int seconds) {
    // Two bytes per sample on one channel: 5 seconds make 220500 bytes of sound data.
    const uint32_t rate = 22050, bytes = rate * 2 * static_cast<uint32_t>(seconds);
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, which makes
    // 36 plus the data.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Format block of 16 bytes: PCM, one channel, samples per second, bytes per second, bytes per
    // sample frame, bits per sample. These must agree with the size worked out above.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Gives each test a directory with one playable file and one that is no sound at all, and removes
// it afterwards.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when audio is initialised, so it has to be set before a test opens its
        // device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeWav(dir / "tone.wav", 5);
        std::ofstream(dir / "broken.wav") << "not a sound";
    }
    void TearDown() override {
        // With an error code remove_all reports failure without throwing, so a failed cleanup does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(SdlAudioDeviceTest, PlaysStopsAndTellsSoundsApart) {
    engine::SdlAudioDevice device;
    if (!device.open()) GTEST_SKIP() << "no SDL audio output";
    EXPECT_TRUE(device.play(1, "tone.wav", path("tone.wav"), false, 0.5f));
    // The same file under a second id is a sound of its own; the checks below stop one and expect
    // the other to go on.
    EXPECT_TRUE(device.play(2, "tone.wav", path("tone.wav"), true, 2.0f));
    EXPECT_FALSE(device.isFinished(1));
    EXPECT_FALSE(device.isFinished(2));
    device.pause(1);
    EXPECT_FALSE(device.isFinished(1)) << "a paused sound has not ended";
    device.resume(1);
    device.stop(1);
    EXPECT_TRUE(device.isFinished(1));
    EXPECT_FALSE(device.isFinished(2)) << "stopping one sound leaves the other";

    EXPECT_FALSE(device.play(3, "missing.wav", "", false, 1));
    // This file exists, so it is its content that makes play fail.
    EXPECT_FALSE(device.play(4, "broken.wav", path("broken.wav"), false, 1));
    // A failed play must leave its id finished, or a caller waiting for the end would wait
    // forever.
    EXPECT_TRUE(device.isFinished(3));
    EXPECT_TRUE(device.isFinished(4));
    EXPECT_TRUE(device.isFinished(99)) << "an id never played";
    device.stop(99);  // harmless
}

// The mixer ends a sound on its own (a halt of every channel stands for the end of its
// samples here, without waiting for them): the device reports it once, and not a sound the
// engine stopped itself.
TEST_F(SdlAudioDeviceTest, ReportsEachSoundThatEndedOnce) {
    engine::SdlAudioDevice device;
    if (!device.open()) GTEST_SKIP() << "no SDL audio output";
    ASSERT_TRUE(device.play(1, "tone.wav", path("tone.wav"), false, 1));
    ASSERT_TRUE(device.play(2, "tone.wav", path("tone.wav"), false, 1));
    std::vector<int> ended;
    device.takeFinished(ended);
    EXPECT_TRUE(ended.empty());
    // Stopped before the halt, so sound 1 is the only one left for the mixer to end.
    device.stop(2);
    Mix_HaltChannel(-1);
    device.takeFinished(ended);
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_TRUE(device.isFinished(1));
    // Emptied so that a 1 left from the first call cannot pass for a second report.
    ended.clear();
    device.takeFinished(ended);
    EXPECT_TRUE(ended.empty());
}

TEST_F(SdlAudioDeviceTest, ServesTheAudioEngine) {
    auto device = std::make_unique<engine::SdlAudioDevice>();
    // Opened before any shared state is touched, so a skip leaves nothing to put back.
    if (!device->open()) GTEST_SKIP() << "no SDL audio output";
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string oldRoot = files.getDefaultResourceRoot();
    // The engine is given bare file names, which are now looked up in the test's directory.
    files.setDefaultResourceRoot(dir.string());
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // The engine owns the device from here on; `device` is null after the move.
    audio.setDevice(std::move(device));
    int id = audio.play("tone.wav", true, 1);
    EXPECT_GT(id, 0);
    EXPECT_EQ(audio.getState(id), engine::AudioState::Playing);
    EXPECT_EQ(audio.play("nowhere.wav"), -1);
    audio.pauseAll();
    EXPECT_EQ(audio.getState(id), engine::AudioState::Paused);
    audio.resumeAll();
    audio.stop(id);
    EXPECT_EQ(audio.getState(id), engine::AudioState::None);
    // The audio engine and file lookup are shared by the whole process, so both are put back for
    // later tests. The checks above are EXPECTs, which do not return early, so a failed one still
    // gets here.
    audio.reset();
    files.setDefaultResourceRoot(oldRoot);
}

}  // namespace
