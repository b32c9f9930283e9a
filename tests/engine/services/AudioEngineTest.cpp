#include "engine/services/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioEngine;
using engine::AudioRequest;
using engine::AudioState;
using engine::FileUtils;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(dir.write("take/click.ogg", "ogg"));
        ASSERT_TRUE(dir.write("take/music.mp3", "mp3"));
        savedRoot = files.getDefaultResourceRoot();
        files.setDefaultResourceRoot(dir.path());
        audio.reset();
    }
    void TearDown() override {
        audio.reset();
        files.setDefaultResourceRoot(savedRoot);
    }

    testsupport::TempDir dir{"audio"};
    FileUtils& files = FileUtils::instance();
    AudioEngine& audio = AudioEngine::instance();
    std::string savedRoot;
};

TEST_F(AudioEngineTest, RecordsWhatWasAskedAndPlaysOnlyFilesThatExist) {
    const int music = audio.play("take/music.mp3", true);
    const int click = audio.play("take/click.ogg", false, 0.5f);
    const int missing = audio.play("take/missing.ogg");
    EXPECT_GT(music, 0);
    EXPECT_GT(click, music);
    EXPECT_EQ(missing, -1);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(click));
    EXPECT_EQ(audio.getState(missing), AudioState::None);

    const std::vector<AudioRequest>& log = audio.recorded();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].file, "take/music.mp3");
    EXPECT_EQ(log[0].path, dir.file("take/music.mp3"));
    EXPECT_TRUE(log[0].loop);
    EXPECT_FLOAT_EQ(log[0].volume, 1.0f);
    EXPECT_EQ(log[0].id, music);
    EXPECT_FALSE(log[1].loop);
    EXPECT_FLOAT_EQ(log[1].volume, 0.5f);
    EXPECT_EQ(log[2].path, "");
    EXPECT_EQ(log[2].id, -1);
    EXPECT_EQ(audio.recorder()->playedFiles(),
              (std::vector<std::string>{"take/music.mp3", "take/click.ogg", "take/missing.ogg"}));
}

TEST_F(AudioEngineTest, StopPauseAndResumeChangeTheStates) {
    const int a = audio.play("take/music.mp3", true);
    const int b = audio.play("take/click.ogg");
    const int c = audio.play("take/click.ogg");
    audio.stop(b);
    EXPECT_EQ(audio.getState(b), AudioState::None);
    audio.stop(b);      // twice: nothing more reaches the device
    audio.stop(12345);  // never played

    audio.pauseAll();
    EXPECT_EQ(audio.getState(a), AudioState::Paused);
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_EQ(audio.getState(c), AudioState::Paused);
    audio.resumeAll();
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(c));

    audio.stopAll();
    EXPECT_EQ(audio.getState(a), AudioState::None);
    EXPECT_EQ(audio.getState(c), AudioState::None);

    std::vector<std::pair<AudioRequest::Kind, int>> ops;
    for (const AudioRequest& r : audio.recorded()) {
        if (r.kind != AudioRequest::Kind::Play) ops.emplace_back(r.kind, r.id);
    }
    using K = AudioRequest::Kind;
    EXPECT_EQ(ops, (std::vector<std::pair<K, int>>{
                       {K::Stop, b}, {K::Pause, a}, {K::Pause, c}, {K::Resume, a}, {K::Resume, c}, {K::Stop, a}, {K::Stop, c}}));
}

TEST_F(AudioEngineTest, FinishedSoundIsNoLongerPlaying) {
    const int id = audio.play("take/click.ogg");
    audio.recorder()->finish(id);
    EXPECT_EQ(audio.getState(id), AudioState::None);
    audio.pauseAll();
    audio.stop(id);
    for (const AudioRequest& r : audio.recorded()) EXPECT_EQ(r.kind, AudioRequest::Kind::Play);
}

TEST_F(AudioEngineTest, VolumeIsClampedToTheUnitRange) {
    const std::vector<std::pair<float, float>> cases = {
        {2.0f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& [asked, played] : cases) audio.play("take/click.ogg", false, asked);
    ASSERT_EQ(audio.recorded().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FLOAT_EQ(audio.recorded()[i].volume, cases[i].second) << i;
}

TEST_F(AudioEngineTest, IdsAreNotReusedAcrossADeviceChange) {
    const int before = audio.play("take/music.mp3", true);
    audio.reset();
    EXPECT_EQ(audio.getState(before), AudioState::None);
    EXPECT_TRUE(audio.recorded().empty());
    const int after = audio.play("take/music.mp3", true);
    EXPECT_NE(after, before);
    EXPECT_TRUE(audio.isPlaying(after));
    EXPECT_FALSE(audio.isPlaying(before));
}

// A backend whose output could not be opened, or that refuses a file it cannot decode.
class RefusingDevice : public engine::AudioDevice {
public:
    explicit RefusingDevice(bool opens) : opens_(opens) {}
    bool open() override { return opens_; }
    bool play(int, const std::string&, const std::string&, bool, float) override {
        ++plays;
        return false;
    }
    void stop(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    bool isFinished(int) const override { return true; }
    int plays = 0;

private:
    bool opens_;
};

TEST_F(AudioEngineTest, DeviceThatCannotPlayGivesMinusOne) {
    for (bool opens : {false, true}) {
        auto device = std::make_unique<RefusingDevice>(opens);
        RefusingDevice* raw = device.get();
        audio.setDevice(std::move(device));
        EXPECT_EQ(audio.recorder(), nullptr);
        EXPECT_TRUE(audio.recorded().empty());
        EXPECT_EQ(audio.play("take/click.ogg"), -1);
        EXPECT_EQ(raw->plays, opens ? 1 : 0);
    }
}

}  // namespace
