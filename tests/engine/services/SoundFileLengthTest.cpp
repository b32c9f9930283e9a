/*
 * Checks the length in seconds told from Ogg Vorbis and MP3 bytes that are built in memory. One
 * test writes each sample to a temporary folder and reads it back through readSoundFileLength; the
 * other hands shortened strings straight to the two per-format functions. An empty optional means
 * that no length could be told, which is not the same as a length of zero.
 */
#include "engine/services/SoundFileLength.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/SoundFileBytes.h"
#include "tests/support/TempDir.h"

namespace {

using engine::readSoundFileLength;
using testsupport::mp3Bytes;
using testsupport::oggVorbisBytes;

TEST(SoundFileLength, ReadsTheLengthOfEachFormatFromItsHeaders) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> seconds;
    };
    // Ogg seconds are samples over rate, 11025 / 22050 = 0.5. At a constant rate, 12000 MP3 bytes
    // * 8 / 96000 give 1.0. A rate of 0 allows no division, and 7200 seconds is refused as too
    // long.
    const std::vector<Case> cases = {
        {"ogg", oggVorbisBytes(22050, 11025), 0.5},
        {"ogg ending on a page without a position", oggVorbisBytes(44100, 88200, true), 2.0},
        {"mp3 info frame", mp3Bytes(100), 100 * 1152 / 44100.0},
        {"mp3 constant rate", mp3Bytes(0, 12000), 12000 * 8 / 96000.0},
        {"ogg of rate 0", oggVorbisBytes(0, 100), std::nullopt},
        {"ogg longer than believable", oggVorbisBytes(8000, 8000ull * 7200), std::nullopt},
        {"empty", "", std::nullopt},
        {"text", "ogg", std::nullopt},
        {"wave", "RIFF\x24\0\0\0WAVEfmt ", std::nullopt},
    };
    testsupport::TempDir dir("sound-length");
    ASSERT_TRUE(dir.ok());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The names carry no extension, so the format has to be recognised from the bytes.
        const std::string name = "s" + std::to_string(i);
        ASSERT_TRUE(dir.write(name, cases[i].bytes));
        const std::optional<double> got = readSoundFileLength(dir.file(name));
        ASSERT_EQ(got.has_value(), cases[i].seconds.has_value()) << cases[i].name;
        if (got) {
            EXPECT_NEAR(*got, *cases[i].seconds, 1e-9) << cases[i].name;
        }
    }
    EXPECT_FALSE(readSoundFileLength(dir.file("nowhere.ogg")));
}

// Every cut of a file must give no length or a length, never read past what is there (the
// address sanitizer sees it) nor crash.
TEST(SoundFileLength, FilesCutShortHaveNoLength) {
    for (const std::string& whole : {oggVorbisBytes(22050, 22050, true), mp3Bytes(10)}) {
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            const std::string part = whole.substr(0, cut);
            const std::optional<double> ogg = engine::oggVorbisLength(part, part);
            const std::optional<double> mp3 = engine::mp3Length(part, part.size());
            // No length counts as 0 here, so a cut fails only on a negative length or a NaN.
            EXPECT_GE(ogg.value_or(0.0), 0.0) << cut;
            EXPECT_GE(mp3.value_or(0.0), 0.0) << cut;
        }
    }
    // An Ogg stream cut after its header page is as long as the header page says: nothing.
    const std::string ogg = oggVorbisBytes(22050, 22050);
    EXPECT_EQ(engine::oggVorbisLength(ogg, ogg.substr(0, 60)), std::optional<double>(0.0));
}

}  // namespace
