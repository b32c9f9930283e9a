// Packs a plain level file into the scrambled form the game ships, or unpacks one.
//   level_pack pack   PLAIN  STORED
//   level_pack unpack STORED PLAIN
// Unpacking stops at the first zero byte, as the game's reader does.
#include <cstdio>
#include <cstring>
#include <string>

#include "game/level/LevelScrambler.h"

namespace {

bool readAll(const char* path, std::string& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool writeAll(const char* path, const std::string& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "pack") != 0 && std::strcmp(argv[1], "unpack") != 0)) {
        std::fprintf(stderr, "usage: level_pack pack|unpack INPUT OUTPUT\n");
        return 2;
    }
    std::string bytes;
    if (!readAll(argv[2], bytes)) {
        std::fprintf(stderr, "level_pack: cannot read %s\n", argv[2]);
        return 1;
    }
    if (std::strcmp(argv[1], "pack") == 0) game::LevelScrambler::apply(bytes);
    else bytes = game::LevelScrambler::descrambleToText(std::move(bytes));
    if (!writeAll(argv[3], bytes)) {
        std::fprintf(stderr, "level_pack: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
