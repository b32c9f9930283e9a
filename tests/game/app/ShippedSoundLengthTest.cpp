#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/SoundFileLength.h"

namespace {

using engine::readSoundFileLength;

// The shipped files: an effect is as long as its recipe says (0.14 s), the music sixteen bars
// of four beats at 112 a minute (the encoder's frames round it up by a few milliseconds).
TEST(SoundFileLength, ShippedFilesAreAsLongAsTheirRecipes) {
    const std::optional<double> effect = readSoundFileLength(std::string(GAME_RUNTIME_DIR) + "/take/kvx_inh_prize.ogg");
    ASSERT_TRUE(effect);
    EXPECT_NEAR(*effect, 0.14, 0.01);
    const std::optional<double> music = readSoundFileLength(std::string(GAME_RUNTIME_DIR) + "/take/kvx_dad_signal.mp3");
    ASSERT_TRUE(music);
    EXPECT_NEAR(*music, 16 * 4 * 60 / 112.0, 0.1);
}

}  // namespace
