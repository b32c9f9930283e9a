#include "engine/services/AudioEngine.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFileBytes.h"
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
        ASSERT_TRUE(dir.write("take/half.ogg", testsupport::oggVorbisBytes(22050, 11025)));
        ASSERT_TRUE(dir.write("take/tick.mp3", testsupport::mp3Bytes(100)));  // 2.61 s
        ASSERT_TRUE(dir.write("take/cut.ogg", testsupport::oggVorbisBytes(22050, 11025).substr(0, 50)));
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

TEST_F(AudioEngineTest, SoundEndsAfterItsLengthUnlessItLoops) {
    const int half = audio.play("take/half.ogg");
    const int looped = audio.play("take/half.ogg", true);
    const int tick = audio.play("take/tick.mp3");
    audio.advance(0.49);
    EXPECT_TRUE(audio.isPlaying(half));
    audio.advance(0.02);
    EXPECT_EQ(audio.getState(half), AudioState::None);
    EXPECT_TRUE(audio.isPlaying(tick));
    audio.advance(2.2);
    EXPECT_EQ(audio.getState(tick), AudioState::None);
    audio.advance(1000.0);
    EXPECT_TRUE(audio.isPlaying(looped));
    EXPECT_EQ(audio.liveSounds(), 1u);
    // Nothing reaches the device for a sound that ended on its own.
    audio.stop(half);
    EXPECT_EQ(audio.recorded().back().kind, AudioRequest::Kind::Play);
}

// The frame loop moves the sounds' time: 30 frames of 1/60 s are not yet half a second, 31 are.
TEST_F(AudioEngineTest, TheFrameLoopEndsSounds) {
    test_support::resetEngine();
    const int half = audio.play("take/half.ogg");
    engine::Director::getInstance()->stepFrames(29);
    EXPECT_TRUE(audio.isPlaying(half));
    engine::Director::getInstance()->stepFrames(2);
    EXPECT_EQ(audio.getState(half), AudioState::None);
    engine::Director::getInstance()->reset();
}

TEST_F(AudioEngineTest, PauseKeepsTheTimeLeft) {
    const int half = audio.play("take/half.ogg");
    audio.advance(0.3);
    audio.pauseAll();
    audio.advance(60.0);
    EXPECT_EQ(audio.getState(half), AudioState::Paused);
    audio.resumeAll();
    audio.advance(0.19);
    EXPECT_TRUE(audio.isPlaying(half));
    // Paused twice before the first resume: the time left is still what it was at the first.
    audio.pauseAll();
    audio.pauseAll();
    audio.advance(5.0);
    audio.resumeAll();
    audio.advance(0.02);
    EXPECT_EQ(audio.getState(half), AudioState::None);
}

// A long run: the engine's table holds what is audible, and the device's end times stay near
// the live sounds even when every sound is stopped before its end and no time passes.
TEST_F(AudioEngineTest, TablesStayBoundedOverManyPlays) {
    constexpr int kPlays = 20000;
    constexpr double kFrame = 1.0 / 60.0;
    size_t most = 0;
    for (int i = 0; i < kPlays; ++i) {
        audio.play("take/half.ogg");
        audio.advance(kFrame);
        most = std::max(most, audio.liveSounds());
    }
    EXPECT_LE(most, 31u);  // half a second of frames
    for (int i = 0; i < kPlays; ++i) audio.stop(audio.play("take/tick.mp3"));
    EXPECT_LE(audio.recorder()->timeline().keptEndTimes(), 2 * audio.recorder()->timeline().liveCount() + 64);
    // The request log keeps the newest requests only, so a long run's memory stays flat.
    EXPECT_LE(audio.recorded().size(), engine::RecordingAudioDevice::kMaxRequests);
    EXPECT_EQ(audio.recorded().back().kind, engine::AudioRequest::Kind::Stop);
    // Ids keep growing: none is given out again.
    const int first = audio.play("take/half.ogg");
    EXPECT_GT(first, 2 * kPlays);
    EXPECT_EQ(audio.recorded().back().id, first);
}

// The request log of a long headless session: past the cap, more requests take no memory, as
// each names its file through the device's one copy instead of strings of its own that would
// sit among the blocks the game's frames take and give back.
TEST(RecordingAudioDeviceTest, RequestsPastTheCapTakeNoMemory) {
    constexpr size_t kCap = engine::RecordingAudioDevice::kMaxRequests;
    engine::RecordingAudioDevice device;
    const std::vector<std::string> names = {"take/a_sound_with_a_long_name.ogg", "take/another_long_sound_name.mp3"};
    const auto playMany = [&](size_t plays) {
        for (size_t i = 0; i < plays; ++i) device.play(-1, names[i % names.size()], "", false, 1.0f);
    };
    playMany(kCap);
    const size_t held = mallinfo2().uordblks;
    playMany(kCap / 4 + 1);  // the oldest half dropped once
    EXPECT_EQ(mallinfo2().uordblks, held);
    const std::vector<engine::AudioRequest>& kept = device.requests();
    ASSERT_EQ(kept.size(), kCap / 2 + kCap / 4 + 1);
    EXPECT_EQ(kept.front().file, names[0]);
    EXPECT_EQ(kept.back().file, names[0]);
    EXPECT_EQ(kept[kept.size() - 2].file, names[1]);
    EXPECT_EQ(kept.back().path, "");
}

// Names the device has never seen before, every play: the names it holds stay bounded by what
// its kept requests use, and each kept request still reads its own.
TEST(RecordingAudioDeviceTest, NamesStayBoundedWhenEveryPlayIsNew) {
    constexpr size_t kCap = engine::RecordingAudioDevice::kMaxRequests;
    engine::RecordingAudioDevice device;
    const auto nameOf = [](size_t i) { return "take/sound_number_" + std::to_string(i) + ".ogg"; };
    size_t most = 0;
    for (size_t i = 0; i < 5 * kCap; ++i) {
        device.play(-1, nameOf(i), "", false, 1.0f);
        most = std::max(most, device.keptNames());
    }
    EXPECT_LE(most, 2 * kCap);
    const std::vector<engine::AudioRequest>& kept = device.requests();
    ASSERT_FALSE(kept.empty());
    const size_t first = 5 * kCap - kept.size();
    for (size_t i = 0; i < kept.size(); i += 997) EXPECT_EQ(kept[i].file, nameOf(first + i)) << i;
    EXPECT_EQ(kept.back().file, nameOf(5 * kCap - 1));
}

// A file whose length cannot be read plays a short while; one cut after its header ends at
// the next move of time; neither breaks the sounds around it.
TEST_F(AudioEngineTest, FilesWithoutALengthEndSoon) {
    const int unreadable = audio.play("take/click.ogg");
    const int cut = audio.play("take/cut.ogg");
    const int looped = audio.play("take/click.ogg", true);
    EXPECT_TRUE(audio.isPlaying(unreadable));
    EXPECT_TRUE(audio.isPlaying(cut));
    audio.advance(0.01);
    EXPECT_EQ(audio.getState(cut), AudioState::None);
    audio.advance(engine::RecordingAudioDevice::kUnknownLengthSeconds);
    EXPECT_EQ(audio.getState(unreadable), AudioState::None);
    EXPECT_TRUE(audio.isPlaying(looped));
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
