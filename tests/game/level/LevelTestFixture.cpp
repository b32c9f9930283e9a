/*
 * Reads a file under the fixtures' levels folder in binary chunks of up to 4096 bytes; a file that
 * cannot be opened yields an empty string.
 */
#include "tests/game/level/LevelTestFixture.h"

#include <cstdio>

namespace leveltest {

std::string readFixture(const std::string& relative) {
    std::string path = std::string(GAME_TEST_FIXTURES) + "/levels/" + relative;
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

}  // namespace leveltest
