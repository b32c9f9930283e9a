// Writes every level of the game into a runtime asset tree, scrambled as the game reads it:
//   levels 1-850     cairo/cool_<n>.data   keyword format
//   levels 851-2000  pen/deduction<n>      level text
//   levels 2001-3000 flash/milk<n>         XML
//   levels 1-10 and every tenth level   keep/scenery<n>   JSON (a reader the level number
//                                         never selects; a sample across the whole curve)
// Usage: level_generator --out DIR [--first N] [--last N]
// Deterministic: the same build writes the same bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"
#include "tools/levels/LevelDesign.h"
#include "tools/levels/LevelEncoders.h"

namespace {

using game::LevelDataStore;

bool writeFile(const std::filesystem::path& path, std::string bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return false;
    game::LevelScrambler::apply(bytes);
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: level_generator --out DIR [--first N] [--last N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    int first = LevelDataStore::kMinLevel, last = LevelDataStore::kMaxLevel;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (std::strcmp(argv[i], "--first") == 0 && i + 1 < argc) first = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--last") == 0 && i + 1 < argc) last = std::atoi(argv[++i]);
        else return usage();
    }
    if (out.empty() || first < 1 || last < first) return usage();

    int failures = 0;
    for (int level = first; level <= last; ++level) {
        const int format = LevelDataStore::formatForLevel(level);
        std::string text;
        if (format == LevelDataStore::kFormatKeyword)
            text = levelgen::encodeKeyword(levelgen::LevelDesigner::design(level, levelgen::Palette::Keyword, 12));
        else if (format == LevelDataStore::kFormatText)
            text = levelgen::encodeLevelText(levelgen::LevelDesigner::design(level, levelgen::Palette::Text, 12));
        else
            text = levelgen::encodeXml(levelgen::LevelDesigner::design(level, levelgen::Palette::Xml, 11));
        if (!writeFile(out / LevelDataStore::levelFileName(format, level), std::move(text))) ++failures;

        if (level > 10 && level % 10 != 0) continue;
        std::string json = levelgen::encodeJson(levelgen::LevelDesigner::design(level, levelgen::Palette::Json, 11));
        if (!writeFile(out / LevelDataStore::levelFileName(LevelDataStore::kFormatJson, level), std::move(json))) ++failures;
    }
    if (failures) {
        std::fprintf(stderr, "level_generator: %d files could not be written under %s\n", failures, out.string().c_str());
        return 1;
    }
    return 0;
}
