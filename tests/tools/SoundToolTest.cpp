// The sound tool: envelope and recipe shaping, reading the recipe table, the encoders' files
// decoded back, and the name gathering of the sound_names check.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound/Dsp.h"
#include "tools/sound/Encoders.h"
#include "tools/sound/Instruments.h"
#include "tools/sound/Music.h"
#include "tools/sound/Recipes.h"
#include "tools/sound/names/SoundNames.h"

namespace {

namespace fs = std::filesystem;

// Parses one table line. A bad line has already failed the test through EXPECT, so an empty recipe
// is returned rather than indexing an empty list.
sound::Recipe recipeFrom(const std::string& line) {
    const sound::RecipeTable table = sound::parseRecipes(line + "\n");
    EXPECT_TRUE(table.errors.empty()) << line << ": " << (table.errors.empty() ? "" : table.errors[0]);
    return table.recipes.empty() ? sound::Recipe{} : table.recipes[0];
}

// Largest absolute sample in the half-open range from..to, cut off at the end of the signal. An
// empty range gives 0.
float peakOf(const sound::Signal& s, size_t from, size_t to) {
    float p = 0.0f;
    for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// A scratch folder per test for the encoders' files.
class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sound_tool_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // The encoders do not create folders, as EncodersFailWithoutAFolderToWriteIn shows, so
        // this must exist before they write.
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST(SoundEnvelope, StartsAndEndsSilentAndStaysInRange) {
    struct Case {
        sound::Envelope e;
        float length;
    };
    const Case cases[] = {
        {{0.005f, 0.05f, 0.6f, 0.1f}, 0.5f},
        {{0.0f, 0.0f, 1.0f, 0.0f}, 0.2f},      // no attack or release asked: still no step at the ends
        {{0.01f, 0.02f, 0.3f, 2.0f}, 0.3f},    // a release longer than the sound
        {{0.5f, 0.5f, 0.5f, 0.5f}, 0.2f},      // an attack longer than the sound
    };
    for (const Case& c : cases) {
        // Exactly zero is asked at both ends, even with attack and release of 0, where a plain
        // envelope would jump straight to full level.
        EXPECT_EQ(c.e.level(0.0f, c.length), 0.0f);
        EXPECT_EQ(c.e.level(c.length, c.length), 0.0f);
        // A fifth of a millisecond from either end the level is still close to silence.
        EXPECT_LT(c.e.level(c.length - 0.0002f, c.length), 0.05f) << "release " << c.e.release;
        // The start may rise faster than the end falls: 0.2 is allowed here against 0.05 for the
        // release.
        EXPECT_LE(c.e.level(0.0002f, c.length), 0.2f) << "attack " << c.e.attack;
        for (float t = 0.0f; t <= c.length; t += 0.001f) {
            const float v = c.e.level(t, c.length);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
        }
    }
    // With length 1 the attack ends at 0.01, the decay at 0.11, and the release begins at 0.9, so
    // 0.5 lies well inside the sustain.
    const sound::Envelope e{0.01f, 0.1f, 0.5f, 0.1f};
    EXPECT_NEAR(e.level(0.01f, 1.0f), 1.0f, 0.01f);  // the top at the end of the attack
    EXPECT_NEAR(e.level(0.5f, 1.0f), 0.5f, 1e-4f);   // then the sustain level
}

// One recipe of every instrument, as the table writes them.
const char* const kEveryKind[] = {
    "a_click\tclick\tpitch=1500 count=3 step=0.05",
    "a_pop\tpop\tpitch=600 sweep=2",
    "a_gulp\tpop\tpitch=500 sweep=0.4",
    "a_bounce\tbounce\tpitch=400 count=2 step=0.1",
    "a_whoosh\twhoosh\tfrom=400 to=3000 len=0.4 q=3",
    "a_chime\tchime\tpitch=1046 notes=0,4,7,12",
    "a_coin\tcoin\tpitch=1568 notes=0,5",
    "a_thud\tthud\tpitch=120 ring=0.5",
    "a_boom\texplosion\tpitch=60 len=1.1 echo=0.3",
    "a_magic\tmagic\tpitch=500 sweep=3",
    "a_zap\tzap\tpitch=900 echo=0.3",
    "a_crack\tcrack\tpitch=2500 count=3",
    "a_fanfare\tfanfare\tpitch=523 notes=0,4,7,12 len=2.6",
    "a_sad\tsad\tpitch=392 notes=0,-1,-2,-4 len=2.2",
};

TEST(SoundInstruments, EveryKindIsAShortNormalisedSoundWithoutClicksAtItsEnds) {
    for (const char* line : kEveryKind) {
        const sound::Recipe r = recipeFrom(line);
        const sound::Signal s = sound::renderEffect(r);
        SCOPED_TRACE(r.name);
        const float seconds = static_cast<float>(s.size()) / sound::kEffectRate;
        EXPECT_GT(seconds, 0.04f);
        EXPECT_LT(seconds, 3.2f);
        // Checked before the peak, because std::max in peakOf keeps its old value when compared
        // with a NaN and would pass over it.
        for (float x : s) ASSERT_TRUE(std::isfinite(x));
        // Each effect is scaled to the same peak, whatever its kind, so a quiet recipe is raised
        // as well as a loud one lowered.
        EXPECT_NEAR(peakOf(s, 0, s.size()), sound::kEffectPeak, 1e-4f);
        // The first and last millisecond rise from and fall to silence.
        const size_t ms = sound::kEffectRate / 1000;
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        // The window is a quarter of a millisecond at each end. The first and last samples alone
        // could be near zero while the next ones already jump.
        EXPECT_LT(peakOf(s, s.size() - ms / 4, s.size()), 0.1f);
        EXPECT_LT(peakOf(s, 0, ms / 4), 0.1f);
    }
}

TEST(SoundInstruments, RenderingIsDeterministicAndNamesVaryTheNoise) {
    const sound::Recipe a = recipeFrom("one\twhoosh\tlen=0.3");
    const sound::Recipe b = recipeFrom("two\twhoosh\tlen=0.3");
    // Holds only if the noise comes from a fixed seed; a clock or a shared generator would make
    // the second rendering differ.
    EXPECT_EQ(sound::renderEffect(a), sound::renderEffect(a));
    const sound::Signal sa = sound::renderEffect(a), sb = sound::renderEffect(b);
    // Equal lengths are required first, so that the difference below must lie in the samples and
    // not in their number.
    ASSERT_EQ(sa.size(), sb.size());
    EXPECT_NE(sa, sb);
}

TEST(SoundInstruments, ParametersChangeWhatTheyName) {
    // Length in seconds of the finished effect, found from its sample count.
    const auto seconds = [](const std::string& line) {
        return static_cast<float>(sound::renderEffect(recipeFrom(line)).size()) / sound::kEffectRate;
    };
    // Half a hundredth of a second is left for rounding and for what the ends need; the coin
    // below, built from several notes, gets twice that.
    EXPECT_NEAR(seconds("p\tpop\tlen=0.1"), 0.1f, 0.005f);
    EXPECT_NEAR(seconds("p\tpop\tlen=0.4"), 0.4f, 0.005f);
    EXPECT_NEAR(seconds("w\twhoosh\tlen=0.9"), 0.9f, 0.005f);
    // Notes follow each other `step` apart and the last rings to `len`.
    EXPECT_NEAR(seconds("c\tcoin\tnotes=0,4,7 step=0.1 len=0.5"), 0.5f, 0.01f);
    // A higher pitch crosses zero more often.
    const auto crossings = [](const std::string& line) {
        // Uses the instrument's own output instead of the finished effect.
        const sound::Signal s = sound::renderInstrument(recipeFrom(line), sound::kEffectRate);
        int n = 0;
        // Adds one for each change of sign between neighbours; zero counts as positive, so -0.1,
        // 0, 0.1 is one crossing and not two.
        for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    // The two lines differ in pitch alone. 400 over 150 is about 2.7, so asking for more than
    // twice the crossings leaves some room.
    EXPECT_GT(crossings("t\tthud\tpitch=400 sweep=1 noise=0"), 2 * crossings("t\tthud\tpitch=150 sweep=1 noise=0"));
}

// The seam of a loop: the step from the last sample to the first is no bigger than the
// signal's ordinary steps.
float seamStep(const sound::Signal& s) { return std::fabs(s.front() - s.back()); }
// The biggest jump between neighbouring samples, used as the limit for the seam. A signal of one
// sample gives 0.
float largestStep(const sound::Signal& s) {
    float m = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

TEST(SoundInstruments, LoopingSoundsRepeatWithoutASeam) {
    const sound::Signal effect = sound::renderEffect(recipeFrom("hum\tzap\tpitch=160 sweep=1 len=1.2 loop=1"));
    EXPECT_GT(std::fabs(effect.front()), 0.0f);  // not faded: a loop has no ends to fade
    EXPECT_LE(seamStep(effect), largestStep(effect));

    const sound::Recipe music = recipeFrom("tune\tmusic\ttempo=120 bars=4");
    const sound::Signal track = sound::renderMusic(music);
    // Four bars of four beats at 120 a minute, half a second each, make 8 seconds of samples. A
    // tail added past the last bar would delay the repeat.
    EXPECT_EQ(track.size(), static_cast<size_t>(4 * 4 * 0.5 * sound::kMusicRate));  // whole bars, nothing cut
    EXPECT_NEAR(peakOf(track, 0, track.size()), sound::kMusicPeak, 1e-4f);
    // Note tails that ran past the end and were simply cut off would show here as a jump.
    EXPECT_LE(seamStep(track), largestStep(track));
    EXPECT_EQ(track, sound::renderMusic(music));
}

TEST(SoundRecipes, BadLinesAreReportedWithTheirLineAndLeftOut) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // inf is refused although number parsers commonly accept it. The empty item in notes=0,,7 is
    // an error and is not read as 0.
    const Case cases[] = {
        {"x\tsquish\tpitch=1", "unknown kind 'squish'"},
        {"x\tpop\tpitch=high", "'pitch=high' is not a number"},
        {"x\tpop\tpich=440", "unknown parameter 'pich'"},
        {"x\tpop\tpitch", "'pitch' is not key=value"},
        {"x\tchime\tnotes=0,,7", "'notes=0,,7' is not a list of numbers"},
        {"x", "expected name<TAB>kind"},
        {"take/x.ogg\tpop", "is not a plain sound name"},
        {"x\tpop\tpitch=inf", "is not a number"},
    };
    for (const Case& c : cases) {
        // The bad line is always the third, after a comment and a good recipe, so the reported
        // number shows that comments are counted and the good recipe shows that parsing carries
        // on.
        const std::string text = "# header\ngood\tpop\tpitch=500\t  a comment\n" + std::string(c.line) + "\n";
        const sound::RecipeTable table = sound::parseRecipes(text);
        ASSERT_EQ(table.errors.size(), 1u) << c.line;
        EXPECT_NE(table.errors[0].find("line 3: "), std::string::npos) << table.errors[0];
        EXPECT_NE(table.errors[0].find(c.problem), std::string::npos) << table.errors[0];
        ASSERT_EQ(table.recipes.size(), 1u);
        EXPECT_EQ(table.recipes[0].name, "good");
    }
    // The second line ends in \r\n, and its kind must still be read as click. The third repeats
    // the name a with another kind.
    const sound::RecipeTable twice = sound::parseRecipes("a\tpop\nb\tclick\r\na\tclick\n");
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_NE(twice.errors[0].find("line 3: 'a' has a recipe already"), std::string::npos);
    ASSERT_EQ(twice.recipes.size(), 2u);
    EXPECT_EQ(twice.recipes[0].kind, sound::Kind::kPop);  // the first recipe stands
    EXPECT_EQ(twice.recipes[1].fileName(), "take/b.ogg");
    // Music recipes get .mp3 where effects get .ogg, in the same folder.
    EXPECT_EQ(recipeFrom("m\tmusic\ttempo=100").fileName(), "take/m.mp3");
}

TEST_F(SoundFiles, AnOggDecodesBackToTheSignalItWasMadeFrom) {
    const sound::Signal s = sound::renderEffect(recipeFrom("c\tchime\tpitch=880 notes=0,7 len=0.5"));
    const std::string path = (dir_ / "c.ogg").string();
    // Stops here on failure, since the decoder below needs the file.
    ASSERT_TRUE(sound::writeOgg(path, s, sound::kEffectRate, 0.3f));
    OggVorbis_File file;
    ASSERT_EQ(ov_fopen(path.c_str(), &file), 0);
    const vorbis_info* info = ov_info(&file, -1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->rate, sound::kEffectRate);
    // Vorbis codes in blocks, so the exact count shows that the end was trimmed to the signal and
    // not padded to a whole block.
    EXPECT_EQ(ov_pcm_total(&file, -1), static_cast<ogg_int64_t>(s.size()));
    std::vector<float> decoded;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 1024, &section);
        // Zero is the end of the stream and a negative value an error. Both leave the loop, and
        // the size check below catches a stream that broke off early.
        if (n <= 0) break;
        // The samples sit in the decoder's own buffer, which the next read may reuse, so they are
        // copied at once. The file is mono, hence pcm[0].
        decoded.insert(decoded.end(), pcm[0], pcm[0] + n);
    }
    // Closes the file as well, before TearDown removes the folder.
    ov_clear(&file);
    // The loop below reads decoded by the index of s, so the sizes must agree.
    ASSERT_EQ(decoded.size(), s.size());
    double error = 0.0, energy = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        error += (decoded[i] - s[i]) * (decoded[i] - s[i]);
        energy += s[i] * s[i];
    }
    // Squared error is held to 5% of the signal's energy. A copy at half the loudness would
    // already reach 25%, so a wrong scale fails as well as a wrong sound.
    EXPECT_LT(error, energy * 0.05);  // the same sound, give or take the codec
}

TEST_F(SoundFiles, EncodersFailWithoutAFolderToWriteIn) {
    // An ordinary signal, so the missing folder is what makes the calls fail.
    const sound::Signal s(1000, 0.1f);
    EXPECT_FALSE(sound::writeOgg((dir_ / "none" / "x.ogg").string(), s, sound::kEffectRate, 0.3f));
    EXPECT_FALSE(sound::writeMp3((dir_ / "none" / "x.mp3").string(), s, sound::kMusicRate, 96));
}

TEST(SoundNames, GathersCallLiteralsSoundConstantsAndTheMusicFile) {
    // The rocket names are never passed to a call, so the constant alone is enough to gather them.
    // kSoundOffKey has Sound in the middle of its name and does not count, and kSoundTag is a
    // number. The literal given to log() is no sound.
    const std::string source = R"(
        constexpr const char* kClickSound = "click_a";
        static const char* const kSounds[3] = {"rocket_1", "rocket_2",
                                               "rocket_3"};
        inline constexpr const char* kSoundOffKey = "not_a_sound";
        enum Tag { kSoundTag = 2 };
        static constexpr const char* kMusicFile = "take/the_tune.mp3";
        void f(bool up) {
            playSoundEffect("plain");
            playSoundEffect(up ? "up_one" : "down_one");
            throwId = playSoundEffect("looped", true);
            playSoundEffect(kClickSound);
            log("not_played");
        }
    )";
    sound::GatheredNames names;
    sound::gatherSoundNames(source, names);
    // Both branches of the conditional are taken, and a second argument, as in the looped call,
    // does no harm.
    EXPECT_EQ(names.effects, (std::set<std::string>{"click_a", "rocket_1", "rocket_2", "rocket_3", "plain", "up_one",
                                                    "down_one", "looped"}));
    // The music name loses its folder and extension: take/the_tune.mp3 becomes the_tune, the form
    // a recipe name has.
    EXPECT_EQ(names.music, (std::set<std::string>{"the_tune"}));
}

}  // namespace
